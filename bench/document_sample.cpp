// A whole report document: a small data side, and a layout of a band of each kind whose sections hold report
// objects of six sorts in turn, half of them with condition formulas in their formats. The size is the number
// of report objects. Loading is measured with the parse and without it, on a document parsed before.

#include "bench/benchkit.h"

#include <map>

#include "shared/lib/iqorobject.h"

namespace {

using namespace bench;

// 1,000 objects fill 40 sections of 25. Dealt out over the seven bands in turn, that makes six
// sections in each of the first five bands and five in each of the last two.
constexpr int32_t kObjectsPerSection = 25;
constexpr QzAreaSectionKindEnum kBands[] = {qzAreaSectionKindReportHeader, qzAreaSectionKindPageHeader,
                                            qzAreaSectionKindGroupHeader,  qzAreaSectionKindDetail,
                                            qzAreaSectionKindGroupFooter,  qzAreaSectionKindPageFooter,
                                            qzAreaSectionKindReportFooter};

// Widens the decimal digits one by one, which works because they are ASCII: the name
// "{Orders.Amount", the number 3 and the ending "}" give "{Orders.Amount3}".
CComBSTR Numbered(std::u16string_view name, int32_t i, std::u16string_view after = {}) {
    std::u16string text(name);
    for (const char digit : std::to_string(i)) text += char16_t(digit);
    return CComBSTR(text.append(after).c_str());
}

// A template because the formulas of a format and those of a border are separate interfaces that
// share only the shape of put_InternalItem. The key is one of the formula type constants of the
// owner.
template <class Formulas>
void AddFormula(Formulas* formulas, int32_t key, int32_t i) {
    const auto formula = Create<coclass::ConditionFormula>();
    Check(formula->put_Text(Numbered(u"{Orders.Amount} > ", i)));
    Check(formulas->put_InternalItem(key, formula));
}

CComPtr<IQORObjectFormat> FormatWithFormula(int32_t i) {
    const auto format = Create<coclass::ObjectFormat>();
    CComPtr<IQORObjectFormatConditionFormulas> formulas;
    Check(format->put_HorizontalAlignment(qzAlignmentRight));
    // The formula goes into the collection that the getter hands out, and only the format is
    // returned. This depends on the getter giving the format's own collection, not a detached one.
    Check(format->get_ConditionFormulas(formulas.Out()));
    AddFormula(formulas.Get(), qzObjectFormatConditionFormulaTypeEnableSuppress, i);
    return format;
}

CComPtr<IQORBorder> BorderWithFormula(int32_t i) {
    const auto border = Create<coclass::Border>();
    CComPtr<IQORBorderConditionFormulas> formulas;
    Check(border->put_BottomLineStyle(qzLineStyleSingle));
    Check(border->get_ConditionFormulas(formulas.Out()));
    AddFormula(formulas.Get(), qzBorderConditionFormulaTypeBorderColor, i);
    return border;
}

// Builds from the inside out: a text element in a paragraph, and the paragraph in a list of one.
// The element is added through the general element interface, which is what the collection takes.
CComPtr<IQORParagraphs> OneParagraph(BSTR text) {
    const auto element = Create<coclass::ParagraphTextElement>();
    Check(element->put_Text(text));
    const auto paragraph = Create<coclass::Paragraph>();
    CComPtr<IQORParagraphElements> elements;
    Check(paragraph->get_ParagraphElements(elements.Out()));
    Check(elements->Add(QueryAs<IQORParagraphElement>(element)));
    const auto paragraphs = Create<coclass::Paragraphs>();
    Check(paragraphs->Add(paragraph));
    return paragraphs;
}

// The report object of sort i % 6.
CComPtr<IQORReportObject> MakeReportObject(int32_t i) {
    // Every case leaves its object here through the common interface, so that the name and the
    // position can be set once, after the switch.
    CComPtr<IQORReportObject> object;
    // Remainders 0 and 5 make fields, 1 a text, 2 a simple text, 3 a line, and 4, the only one
    // left for the default, a box. Fields and boxes carry a formula, which makes three in every
    // six.
    switch (i % 6) {
        case 0:
        case 5: {
            const auto field = Create<coclass::FieldObject>();
            Check(field->put_DataSource(Numbered(u"{Orders.Amount", i % 7, u"}")));
            // Remainder 0 gives a currency field and remainder 5 a date field. Object 12 is a
            // currency field on "{Orders.Amount5}", since 12 % 7 is 5.
            Check(field->put_FieldValueType(i % 6 ? qzFieldValueTypeDate : qzFieldValueTypeCurrency));
            CComPtr<IQORFieldFormat> format;
            CComPtr<IQORNumericFieldFormat> numeric;
            // The decimal places are set on the format nested in the field, reached through two
            // getters. As 6 is a multiple of 3, a currency field always gets 0 places and a date
            // field always 2.
            Check(field->get_FieldFormat(format.Out()));
            Check(format->get_NumericFormat(numeric.Out()));
            Check(numeric->put_NDecimalPlaces(i % 3));
            const auto colour = Create<coclass::FontColor>();
            // Adding the number gives each field a colour of its own, so the colours in one
            // document do not repeat.
            Check(colour->put_Color(0x102030 + i));
            Check(field->put_FontColor(colour));
            Check(field->put_Format(FormatWithFormula(i)));
            object = QueryAs<IQORReportObject>(field);
            break;
        }
        case 1: {
            const auto text = Create<coclass::TextObject>();
            Check(text->put_Paragraphs(OneParagraph(Numbered(u"Heading ", i))));
            object = QueryAs<IQORReportObject>(text);
            break;
        }
        case 2: {
            const auto text = Create<coclass::SimpleTextObject>();
            Check(text->put_Text(Numbered(u"Label ", i)));
            object = QueryAs<IQORReportObject>(text);
            break;
        }
        case 3: {
            const auto line = Create<coclass::LineObject>();
            Check(line->put_LineStyle(qzLineStyleDashed));
            Check(line->put_Right(i % 10'000));
            object = QueryAs<IQORReportObject>(line);
            break;
        }
        default: {
            const auto box = Create<coclass::BoxObject>();
            Check(box->put_FillColor(0xF0F0F0));
            Check(box->put_Border(BorderWithFormula(i)));
            object = QueryAs<IQORReportObject>(box);
            break;
        }
    }
    // The number makes the name unique in the document. The positions repeat: object 27 gets Left
    // 7 * 360 = 2520 and Top 6 * 240 = 1440.
    Check(object->put_Name(Numbered(u"Object", i)));
    Check(object->put_Left(i % 20 * 360));
    Check(object->put_Top(i % 7 * 240));
    Check(object->put_Width(1440));
    Check(object->put_Height(240));
    return object;
}

// Orders with a country and an amount, grouped by the country.
void AddDataSide(IQORReportDocument* document) {
    CComPtr<IQORDatabase> database;
    CComPtr<IQORTables> tables;
    CComPtr<IQORFields> fields;
    Check(document->get_Database(database.Out()));
    Check(database->get_Tables(tables.Out()));
    const auto orders = Create<coclass::Table>();
    Check(orders->put_Name(CComBSTR(u"Orders")));
    Check(orders->get_Fields(fields.Out()));
    // The order matters: the group below takes item 0 of these fields as its condition, and that
    // has to be the country.
    for (const OLECHAR* name : {u"Country", u"Amount"}) {
        const auto field = Create<coclass::DatabaseField>();
        Check(field->put_Name(CComBSTR(name)));
        Check(field->put_TableName(CComBSTR(u"Orders")));
        Check(fields->Add(QueryAs<IQORField>(field)));
    }
    Check(tables->Add(orders));

    CComPtr<IQORDataDefinition> data;
    CComPtr<IQORGroups> groups;
    CComPtr<IQORField> country;
    Check(document->get_DataDefinition(data.Out()));
    Check(data->get_Groups(groups.Out()));
    Check(fields->get_Item(0, country.Out()));
    const auto group = Create<coclass::Group>();
    Check(group->put_ConditionField(country));
    Check(groups->Add(group));
}

CComPtr<IQORReportDocument> MakeDocument(int32_t objects) {
    const auto document = Create<coclass::ReportDocument>();
    AddDataSide(document);
    CComPtr<IQORReportDefinition> definition;
    CComPtr<IQORAreas> areas;
    Check(document->get_ReportDefinition(definition.Out()));
    Check(definition->get_Areas(areas.Out()));
    // Entry n holds the sections of the area for kBands[n]. The loop over the sections depends on
    // the two orders being the same.
    std::vector<CComPtr<IQORSections>> sections;
    for (const QzAreaSectionKindEnum kind : kBands) {
        const auto area = Create<coclass::Area>();
        Check(area->put_Kind(kind));
        sections.emplace_back();
        Check(area->get_Sections(sections.back().Out()));
        Check(areas->Add(area));
    }

    // `first` is the number of the section's first object and `number` that of the section. Object
    // 180 falls in section 7, which starts at 175 and, as 7 % 7 is 0, goes to the report header.
    for (int32_t first = 0, number = 0; first < objects; first += kObjectsPerSection, ++number) {
        const QzAreaSectionKindEnum kind = kBands[size_t(number) % std::size(kBands)];
        const auto section = Create<coclass::Section>();
        // One string serves as the section's name and as the SectionName of every object in it, so
        // the two cannot differ.
        const CComBSTR name = Numbered(u"Section", number);
        CComPtr<IQORReportObjects> held;
        Check(section->put_Kind(kind));
        Check(section->put_Name(name));
        Check(section->put_Height(1440));
        Check(section->get_ReportObjects(held.Out()));
        Check(held->EnsureCapacity(kObjectsPerSection));
        // The minimum cuts the last section short when the count is not a multiple of 25. All of
        // kSizes are multiples, so there every section is full.
        for (int32_t i = first; i < std::min(objects, first + kObjectsPerSection); ++i) {
            const auto object = MakeReportObject(i);
            Check(object->put_SectionName(name));
            Check(held->Add(object));
        }
        Check(sections[size_t(number) % std::size(kBands)]->Add(section));
    }
    return document;
}

// The documents of one size, made once for all the benchmarks.
struct Sample {
    // A list of one document, because the shared helpers work on lists.
    Objects document;
    Objects clone;
    // From the save made before the first compare. The parse and the loads work on this text.
    std::string text;
    // Kept for DocumentLoadAlone, which loads from this same parsed document in each iteration.
    CComPtr<IXMLDOMDocument> parsed;
    pugi::xml_document tree;  // of what a save writes
    // The length of the later text, from which `tree` was made, not that of `text`.
    size_t savedBytes = 0;
};

const Sample& SampleOf(int64_t objects) {
    // References into a std::map stay valid when other sizes are added, so a benchmark can keep
    // what it gets. The benchmarks call this before they start to measure, so whichever comes
    // first builds the sample outside its timed loop.
    static std::map<int64_t, Sample> samples;
    Sample& sample = samples[objects];
    // A filled document list marks a sample that is already built; operator[] has just made an
    // empty one for a new size.
    if (!sample.document.empty()) return sample;
    sample.document = {MakeDocument(int32_t(objects)).Get()};
    sample.clone = DeepClones(sample.document);
    // The order of the steps counts: the clone and this text are taken before the compare below
    // adds to the document, and the tree after it.
    sample.text = SaveToText(sample.document);
    sample.parsed = Parsed(sample.text);
    // Comparing creates what the getters create; after the first time it changes nothing. A save writes what
    // it created as well, so pugixml builds and writes the tree of the text that a save gives from here on.
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The answer is not looked at here, as the call is made for its effect on the objects;
    // DocumentCompare ends the program if the two differ.
    Check(QueryAs<IQORObject>(sample.document[0])->Equals(QueryAs<IQORObject>(sample.clone[0]), &equal));
    const std::string saved = SaveToText(sample.document);
    // load_buffer parses a copy of its own, so `saved` may go when this function returns.
    sample.tree.load_buffer(saved.data(), saved.size());
    sample.savedBytes = saved.size();
    return sample;
}

void DocumentPlainParse(benchmark::State& state) {
    const std::string& text = SampleOf(state.range()).text;
    Measure(state, [&] {
        // The document is made and destroyed inside the operation, so the baseline pays for
        // freeing its tree, just as a load pays for releasing the host's document.
        pugi::xml_document document;
        return bool(document.load_buffer(text.data(), text.size()));
    });
    state.counters["XML bytes per top-level object"] = double(text.size()) / double(state.range());
}

void DocumentLoad(benchmark::State& state) {
    const std::string& text = SampleOf(state.range()).text;
    Measure(state, [&] { return LoadFromText(text); });
}

void DocumentLoadAlone(benchmark::State& state) {
    // A bare pointer is enough, because the static sample keeps the document alive. Without the
    // parse in it, the time is that of LoadObjects, a new context and the release of the objects.
    IXMLDOMDocument* parsed = SampleOf(state.range()).parsed;
    Measure(state, [&] { return LoadFrom(parsed); });
}

void DocumentPlainBuildAndWrite(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    // Walks the tree from the second save, which holds what the compare created, so that pugixml
    // writes the same content as DocumentSave does.
    Measure(state, [&] { return PugixmlBuildAndWrite(sample.tree); });
    state.counters["XML bytes per top-level object"] = double(sample.savedBytes) / double(state.range());
}

void DocumentSave(benchmark::State& state) {
    const Objects& document = SampleOf(state.range()).document;
    // Each iteration saves the same document into a new host document and writes that out as text;
    // both steps are in the time.
    Measure(state, [&] { return SaveToText(document); });
}

void DocumentDeepClone(benchmark::State& state) {
    const Objects& document = SampleOf(state.range()).document;
    Measure(state, [&] { return DeepClones(document); });
}

void DocumentCompare(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    Measure(state, [&] {
        // Both sides have been through one compare in SampleOf, so this is the cost of a repeated
        // compare; DocumentFirstCompare has that of the first.
        if (!AllEqual(sample.document, sample.clone)) Check(E_FAIL);
        return true;
    });
}

// Right after a document has been read: its first compare with the one it was saved from, deep clone and deep
// copy onto a new document.
void DocumentFirstCompare(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    MeasureFirstCompare(state, sample.text, sample.document);
}

void DocumentFirstClone(benchmark::State& state) { MeasureFirstClone(state, SampleOf(state.range()).text); }

void DocumentFirstCopy(benchmark::State& state) { MeasureFirstCopy(state, SampleOf(state.range()).text); }

void DocumentHeap(benchmark::State& state) {
    const std::string& text = SampleOf(state.range()).text;
    // The counter is overwritten in each iteration, so one is enough, and the registration below
    // asks for just one.
    for (auto _ : state) state.counters["per_xml_byte"] = HeapPerXmlByte(text);
}

// Initialised before main, so the benchmarks are known when the library starts. The chain goes on
// only because AtEverySize returns true; a false would leave out all that follow it.
const bool kRegistered =
    AtEverySize("DocumentPlainParse", DocumentPlainParse) && AtEverySize("DocumentLoad", DocumentLoad) &&
    AtEverySize("DocumentLoadAlone", DocumentLoadAlone) &&
    AtEverySize("DocumentPlainBuildAndWrite", DocumentPlainBuildAndWrite) &&
    AtEverySize("DocumentSave", DocumentSave) && AtEverySize("DocumentDeepClone", DocumentDeepClone) &&
    AtEverySize("DocumentCompare", DocumentCompare) &&
    AtEverySize("DocumentFirstCompare", DocumentFirstCompare) &&
    AtEverySize("DocumentFirstClone", DocumentFirstClone) &&
    AtEverySize("DocumentFirstCopy", DocumentFirstCopy);
// Registered without AtEverySize, as the result is a counter and not a time. One repetition, set
// here, takes precedence over the number on the command line, so the reporter gets a plain run
// with no median.
BENCHMARK(DocumentHeap)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Iterations(1)->Repetitions(1);

// The names have to match the registered ones letter for letter, or the table shows a dash. A null
// baseline asks for the heap counter, and an empty target leaves the column blank.
const bool kRows = AddRatioRows({
    {"document load / pugixml parse", "DocumentLoad", "DocumentPlainParse", "4"},
    {"document load alone / pugixml parse", "DocumentLoadAlone", "DocumentPlainParse", ""},
    {"document save / pugixml build and write", "DocumentSave", "DocumentPlainBuildAndWrite", "2.5"},
    {"document deep clone / load", "DocumentDeepClone", "DocumentLoad", ""},
    {"document compare / load", "DocumentCompare", "DocumentLoad", ""},
    {"document first compare after a load / load", "DocumentFirstCompare", "DocumentLoad", "1"},
    {"document first deep clone after a load / load", "DocumentFirstClone", "DocumentLoad", "1"},
    {"document first deep copy after a load / load", "DocumentFirstCopy", "DocumentLoad", "1"},
    {"document heap / XML bytes", "DocumentHeap", nullptr, "0.8"},
});

}  // namespace
