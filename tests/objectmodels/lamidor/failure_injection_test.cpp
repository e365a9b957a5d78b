// Fails each allocation, each DOM call and each context call of an operation in turn, for a nested object of
// every class family. Each run must end with the status of the failure that struck it (or, where the format
// counts a failure as no answer, as if none had), leave no object behind, and leave its source as it was.
// Allocations fail on the host kit's direct way through its DOM, DOM calls on the standard interfaces. This
// program replaces the allocator, so it stands alone.
//
// A family is one row of kFamilies: a name and a function that builds the object. Keep the object small: each
// of its DOM calls fails in turn, and through the standard interfaces an object's load makes a number of
// calls that grows with the square of its property count.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/failing_context.h"
#include "tests/support/model.h"
#include "tests/support/standard_dom.h"

namespace {

// The families

CComPtr<IDispatch> BorderWithFormulas() {
    const auto border = Make<coclass::Border>({{u"BottomLineStyle", int32_t(qzLineStyleDouble)},
                                               {u"HasDropShadow", true},
                                               {u"BackgroundColor", 0x123456}});
    const auto formulas = GetObject(border, u"ConditionFormulas");
    Put(GetObject(formulas, u"Formula", {int32_t(qzBorderConditionFormulaTypeBorderColor)}), u"Text",
        u"if {Orders.Amount} < 0 then Red else Black");
    Put(GetObject(formulas, u"Formula", {int32_t(qzBorderConditionFormulaTypeLeftLineStyle)}), u"Text",
        u"Single");
    return border;
}

CComPtr<IDispatch> FontColorWithFont() {
    const auto fontColor = Make<coclass::FontColor>({{u"Color", 0x800000}});
    const auto font = GetObject(fontColor, u"Font");
    Put(font, u"Name", u"Georgia");
    Put(font, u"Size", 14.5);
    Put(font, u"Bold", true);
    Put(GetObject(GetObject(fontColor, u"ConditionFormulas"), u"Formula", {1}), u"Text", u"Red");
    return fontColor;
}

CComPtr<IDispatch> FieldFormatWithValueFormats() {
    const auto format = Make<coclass::FieldFormat>();
    const auto common = GetObject(format, u"CommonFormat");
    Put(common, u"EnableSuppressIfDuplicated", true);
    Put(GetObject(GetObject(common, u"ConditionFormulas"), u"Formula", {0}), u"Text", u"{Orders.Amount} = 0");
    const auto numeric = GetObject(format, u"NumericFormat");
    Put(numeric, u"NDecimalPlaces", 0);
    Put(numeric, u"CurrencySymbol", u"€ ");
    Put(GetObject(format, u"DateFormat"), u"DateOrder", int32_t(qzDateOrderDayMonthYear));
    return format;
}

void AddTo(IDispatch* collection, std::initializer_list<IDispatch*> items) {
    for (IDispatch* item : items) Require(CallMethod(collection, u"Add", {item}));
}

void AddTo(IDispatch* owner, const OLECHAR* collection, std::initializer_list<IDispatch*> items) {
    AddTo(GetObject(owner, collection), items);
}

// Two objects with equal borders, which a document that shares content holds once.
CComPtr<IDispatch> ReportObjectsSharingABorder() {
    const auto field =
        Make<coclass::FieldObject>({{u"Name", u"Amount"}, {u"DataSource", u"{Orders.Amount}"}});
    Put(GetObject(GetObject(field, u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces", 2);
    const auto map = Make<coclass::MapObject>({{u"Name", u"Regions"}, {u"Width", 5760}});
    for (const auto& object : {field, map}) {
        Put(GetObject(object, u"Border"), u"BottomLineStyle", int32_t(qzLineStyleSingle));
    }
    const auto objects = Make<coclass::ReportObjects>();
    AddTo(objects, {field, nullptr, map});
    return objects;
}

// One report object with a part of every kind that report objects hold.
CComPtr<IDispatch> FieldObjectWithItsParts() {
    const auto field = Make<coclass::FieldObject>({{u"Name", u"Total"},
                                                   {u"DataSource", u"Sum({Orders.Amount})"},
                                                   {u"FieldValueType", int32_t(qzFieldValueTypeCurrency)}});
    Put(GetObject(field, u"Border"), u"HasDropShadow", true);
    Put(GetObject(field, u"Format"), u"EnableCanGrow", true);
    Put(GetObject(GetObject(field, u"FieldFormat"), u"NumericFormat"), u"CurrencySymbol", u"€");
    Put(field, u"FontColor", Make<coclass::FontColor>({{u"Color", 0xFF}}).Get());
    const auto bookmark = Make<coclass::ReportPartBookmark>({{u"ReportURI", u"repository://sales"}});
    Put(GetObject(bookmark, u"ReportPartID"), u"Name", u"Total");
    Put(field, u"ReportPartBookmark", bookmark.Get());
    return field;
}

CComPtr<IDispatch> ReportDefinitionWithAGroup() {
    const auto definition = Make<coclass::ReportDefinition>({{u"ReportStyle", int32_t(qzReportStyleTable)}});
    const auto area = Make<coclass::Area>({{u"Kind", int32_t(qzAreaSectionKindGroupHeader)}});
    Put(area, u"Format", Make<coclass::GroupAreaFormat>({{u"EnableKeepGroupTogether", true}}).Get());
    const auto section = Make<coclass::Section>(
        {{u"Kind", int32_t(qzAreaSectionKindGroupHeader)}, {u"Name", u"GroupHeader1"}, {u"Height", 300}});
    AddTo(section, u"ReportObjects",
          {Make<coclass::BoxObject>({{u"Width", 4320}, {u"FillColor", 0xF0F0F0}})});
    AddTo(area, u"Sections", {section});
    AddTo(definition, u"Areas", {area});
    return definition;
}

// The details in columns, with the formats of the area and of its section, each with a condition formula.
CComPtr<IDispatch> ReportDefinitionWithFormats() {
    const auto definition = Make<coclass::ReportDefinition>(
        {{u"ReportStyle", int32_t(qzReportStyleShade | qzReportStyleWithChart)}});
    const auto area = Make<coclass::MultiColumnArea>(
        {{u"Kind", int32_t(qzAreaSectionKindDetail)}, {u"Name", u"Details"}, {u"DetailWidth", 2880}});
    const auto areaFormat = GetObject(area, u"Format");
    Put(areaFormat, u"EnableKeepTogether", true);
    Put(GetObject(GetObject(areaFormat, u"ConditionFormulas"), u"Formula",
                  {int32_t(qzSectionAreaConditionFormulaTypeEnableSuppress)}),
        u"Text", u"{Orders.Amount} = 0");
    const auto section = Make<coclass::Section>(
        {{u"Kind", int32_t(qzAreaSectionKindDetail)}, {u"Name", u"Order"}, {u"Width", 2880}});
    const auto sectionFormat = GetObject(section, u"Format");
    Put(sectionFormat, u"CssClass", u"order");
    Put(sectionFormat, u"BackgroundColor", 0xF0F0F0);
    Put(GetObject(GetObject(sectionFormat, u"ConditionFormulas"), u"Formula",
                  {int32_t(qzSectionAreaConditionFormulaTypeBackgroundColor)}),
        u"Text", u"if {Orders.Late} then Red else White");
    AddTo(section, u"ReportObjects", {Make<coclass::ReportObject>({{u"Name", u"Amount"}})});
    AddTo(area, u"Sections", {section});
    AddTo(definition, u"Areas",
          {Make<coclass::Area>({{u"Kind", int32_t(qzAreaSectionKindReportHeader)}}), area});
    return definition;
}

CComPtr<IDispatch> ReportOptions() {
    return Make<coclass::ReportOptions>({{u"EnableSaveDataWithReport", true}, {u"EnableAsyncQuery", true}});
}

CComPtr<IDispatch> TextObjectWithParagraphs() {
    const auto field = Make<coclass::ParagraphFieldElement>({{u"DataSource", u"{Customer.Name}"}});
    Put(GetObject(GetObject(field, u"FieldFormat"), u"StringFormat"), u"CharacterSpacing", 2);
    const auto paragraph = Make<coclass::Paragraph>({{u"Alignment", int32_t(qzAlignmentHorizontalCenter)}});
    AddTo(paragraph, u"ParagraphElements",
          {Make<coclass::ParagraphTextElement>({{u"Text", u"Dear "}}), field});
    AddTo(paragraph, u"TabStops", {Make<coclass::TabStop>({{u"XOffset", 2880}})});
    const auto text = Make<coclass::TextObject>({{u"Name", u"Salutation"}});
    AddTo(text, u"Paragraphs", {paragraph});
    return text;
}

// A field heading whose paragraph holds an empty slot among its elements, and a font colour of its own.
CComPtr<IDispatch> FieldHeadingWithAnEmptySlot() {
    const auto paragraph = Make<coclass::Paragraph>();
    const auto elements = GetObject(paragraph, u"ParagraphElements");
    AddTo(elements, {Make<coclass::ParagraphTextElement>({{u"Text", u"Amount"}, {u"CharacterSpacing", 1}})});
    Require(QueryAs<IQORParagraphElements>(elements)->Add(nullptr));
    AddTo(elements, {Make<coclass::ParagraphElement>()});
    Put(GetObject(paragraph, u"FontColor"), u"Color", 255);
    const auto heading = Make<coclass::FieldHeadingObject>({{u"FieldObjectName", u"Amount1"}});
    AddTo(heading, u"Paragraphs", {paragraph});
    return heading;
}

// A line whose border was changed after its line settings had set it.
CComPtr<IDispatch> LineWithItsBorder() {
    const auto line = Make<coclass::LineObject>(
        {{u"LineColor", 0x404040}, {u"LineStyle", int32_t(qzLineStyleDouble)}, {u"Right", 7200}});
    const auto border = GetObject(line, u"Border");
    Put(border, u"BorderColor", 0xFF);
    Put(border, u"TopLineStyle", int32_t(qzLineStyleDotted));
    return line;
}

CComPtr<IDispatch> ChartWithDefinitionAndStyle() {
    const auto chart = Make<coclass::ChartObject>({{u"Name", u"SalesChart"}});
    const auto definition = GetObject(chart, u"ChartDefinition");
    Put(definition, u"ChartType", int32_t(qzChartTypeGroup));
    AddTo(definition, u"DataFields", {Make<coclass::DatabaseField>({{u"Name", u"Amount"}})});
    const auto style = GetObject(chart, u"ChartStyle");
    Put(style, u"Type", int32_t(qzChartStyleTypePie));
    Put(GetObject(style, u"TextOptions"), u"Title", u"Sales by region");
    return chart;
}

CComPtr<IDispatch> SectionWithCrossTabAndSubreport() {
    const auto crossTab = Make<coclass::CrossTabObject>({{u"Name", u"SalesGrid"}});
    Put(GetObject(crossTab, u"GridFormat"), u"EnableShowGrid", true);
    const auto subreport = Make<coclass::SubreportObject>({{u"SubreportName", u"Orders"}});
    AddTo(subreport, u"SubreportLinks",
          {Make<coclass::SubreportLink>(
              {{u"MainReportFieldName", u"{Customer.Id}"}, {u"SubreportFieldName", u"{Orders.Customer}"}})});
    const auto section = Make<coclass::Section>({{u"Name", u"Details"}});
    AddTo(section, u"ReportObjects", {crossTab, subreport});
    return section;
}

// A chart in a group header whose style holds fonts of its own, fonts of its texts and a template.
CComPtr<IDispatch> ChartStyleWithFontsAndTemplate() {
    const auto chart = Make<coclass::ChartObject>(
        {{u"ChartReportArea", int32_t(qzAreaSectionKindGroupHeader)}, {u"ChartGroupIndex", 2}});
    const auto style = GetObject(chart, u"ChartStyle");
    const auto internal = QueryAs<IQORChartStyleInternal>(style);
    Require(internal->put_Type(qzChartStyleTypeLine));
    Require(internal->put_Subtype(12));
    Require(internal->put_AxisYTitle(CComBSTR(u"Amount")));
    Require(internal->put_YMaxValue(1e6));
    CComPtr<IQORFontColor> legend, footnote;
    Require(internal->get_LegendFont(legend.Out()));
    Put(GetObject(legend, u"Font"), u"Name", u"Georgia");
    Require(internal->get_FootnoteFont(footnote.Out()));
    Put(footnote, u"Color", 0x808080);
    Require(internal->put_Template(QueryAs<IQORByteArray>(Make<coclass::ByteArray>({{u"Count", 4}}))));
    return chart;
}

// A subreport whose links hold an empty slot between two links.
CComPtr<IDispatch> SubreportWithLinks() {
    const auto subreport =
        Make<coclass::SubreportObject>({{u"SubreportName", u"Orders"}, {u"EnableOnDemand", true}});
    AddTo(subreport, u"SubreportLinks",
          {Make<coclass::SubreportLink>(
               {{u"MainReportFieldName", u"{Customer.Id}"}, {u"SubreportFieldName", u"?Customer"}}),
           nullptr,
           Make<coclass::SubreportLink>(
               {{u"MainReportFieldName", u"{Orders.Year}"}, {u"SubreportFieldName", u"?Year"}})});
    return subreport;
}

CComPtr<IDispatch> PictureWithItsData() {
    const auto bytes = Make<coclass::ByteArray>({{u"Count", 3}});
    const auto picture = Make<coclass::PictureObject>(
        {{u"PictureType", int32_t(qzPictureTypeBitmap)}, {u"PictureData", bytes.Get()}});
    Put(GetObject(picture, u"PictureFormat"), u"LeftCropping", -720);
    return picture;
}

CComPtr<IDispatch> ExcelViewDocumentWithAView() {
    const auto fields = Make<coclass::Fields>();
    AddTo(fields, {Make<coclass::DatabaseField>({{u"Name", u"Country"}})});
    const auto view =
        Make<coclass::ExcelViewInfo>({{u"SearchFilter", Make<coclass::Filter>({{u"Name", u"Top ten"}}).Get()},
                                      {u"SearchFields", fields.Get()},
                                      {u"LinkedData", true}});
    const auto document = Make<coclass::ExcelViewDocument>(
        {{u"ExcelStorage", Make<coclass::ByteArray>({{u"Count", 2}}).Get()}});
    AddTo(document, u"ExcelViewInfos", {view});
    return document;
}

// Its data definition refers to fields of its database, which a deep copy finds again in the copy's own. The
// copy reads the definition's parts through their getters, which would make those that are missing on the
// source: here none is.
CComPtr<IDispatch> ReportDocumentWithItsDataSide() {
    const auto document = Make<coclass::ReportDocument>({{u"Name", u"Sales"}, {u"MajorVersion", 9}});
    const auto country = Make<coclass::DatabaseField>({{u"Name", u"Country"}, {u"TableName", u"Orders"}});
    const auto amount = Make<coclass::DatabaseField>({{u"Name", u"Amount"}, {u"TableName", u"Orders"}});
    const auto orders = Make<coclass::Table>({{u"Name", u"Orders"}});
    AddTo(orders, u"Fields", {country, amount});
    AddTo(GetObject(document, u"Database"), u"Tables", {orders});

    const auto home = Make<coclass::NamedGroup>({{u"Name", u"Home"}});
    AddTo(home, u"FilterItems", {Make<coclass::FilterItem>({{u"Field", country.Get()}, {u"Value", u"UK"}})});
    const auto options = Make<coclass::NamedGroupOptions>();
    AddTo(options, u"NamedGroups", {home});
    const auto group =
        Make<coclass::Group>({{u"ConditionField", country.Get()}, {u"GroupOptions", options.Get()}});
    const auto sum = Make<coclass::SummaryField>(
        {{u"FormulaForm", u"Sum (Amount)"}, {u"SummarizedField", amount.Get()}, {u"Group", group.Get()}});
    const auto region = Make<coclass::ParameterField>({{u"Name", u"Region"}, {u"Field", country.Get()}});

    const auto definition = GetObject(document, u"DataDefinition");
    AddTo(definition, u"FormulaFields", {Make<coclass::FormulaField>({{u"Name", u"Margin"}})});
    AddTo(definition, u"ParameterFields", {region});
    AddTo(definition, u"Groups", {group});
    AddTo(definition, u"SummaryFields", {sum});
    AddTo(definition, u"Sorts", {Make<coclass::Sort>({{u"Field", sum.Get()}})});
    AddTo(GetObject(definition, u"FirstFilter"), u"FilterItems",
          {Make<coclass::FilterItem>({{u"Field", amount.Get()}})});
    AddTo(GetObject(definition, u"SecondFilter"), u"FilterItems",
          {Make<coclass::FilterItem>({{u"Field", region.Get()}})});
    Put(GetObject(document, u"SummaryInfo"), u"Title", u"Monthly sales");
    return document;
}

CComPtr<IDispatch> RepositoryLogon() {
    return Make<coclass::RepositoryLogonInfo>({{u"UserName", u"reports"}, {u"Password", u"not a secret"}});
}

CComPtr<IDispatch> ReportPartIds() {
    const auto ids = Make<coclass::ReportPartIDs>();
    AddTo(ids, {Make<coclass::ReportPartID>({{u"Name", u"Chart"}}),
                Make<coclass::ReportPartID>({{u"Name", u"Total"}})});
    return ids;
}

struct Family {
    const char* name;
    CComPtr<IDispatch> (*build)();
};
void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

const Family kFamilies[] = {
    {"BorderWithConditionFormulas", BorderWithFormulas},
    {"FontColorWithItsFont", FontColorWithFont},
    {"FieldFormatWithValueFormats", FieldFormatWithValueFormats},
    {"ReportObjectsSharingABorder", ReportObjectsSharingABorder},
    {"FieldObjectWithItsParts", FieldObjectWithItsParts},
    {"ReportDefinitionWithAGroup", ReportDefinitionWithAGroup},
    {"ReportDefinitionWithFormats", ReportDefinitionWithFormats},
    {"ReportOptions", ReportOptions},
    {"TextObjectWithParagraphs", TextObjectWithParagraphs},
    {"FieldHeadingWithAnEmptySlot", FieldHeadingWithAnEmptySlot},
    {"LineWithItsBorder", LineWithItsBorder},
    {"ChartWithDefinitionAndStyle", ChartWithDefinitionAndStyle},
    {"SectionWithCrossTabAndSubreport", SectionWithCrossTabAndSubreport},
    {"ChartStyleWithFontsAndTemplate", ChartStyleWithFontsAndTemplate},
    {"SubreportWithLinks", SubreportWithLinks},
    {"PictureWithItsData", PictureWithItsData},
    {"ExcelViewDocumentWithAView", ExcelViewDocumentWithAView},
    {"ReportDocumentWithItsDataSide", ReportDocumentWithItsDataSide},
    {"RepositoryLogon", RepositoryLogon},
    {"ReportPartIds", ReportPartIds},
};

// The failures

constexpr int32_t kFlags = pxcSkipEmptyValues | pxcShareContent | pxcVersionOnChange;
// Any status will do for the DOM's: the library passes it on.
constexpr HRESULT kDomFailure = kXmlWriteFault;

enum class Failing { Allocation, DomCall, ContextCall };
constexpr const char* kFailingNames[] = {"the allocation", "the DOM call", "the context call"};

// The failure of one run, and the context and elements through which it strikes.
class Injection {
public:
    Injection(Failing kind, size_t number)
        : m_kind(kind),
          m_number(number),
          m_calls(std::make_shared<CallFailure>(number,
                                                kind == Failing::DomCall ? kDomFailure : E_OUTOFMEMORY)) {}

    CComPtr<IXMLDOMElement> Element(IXMLDOMElement* element) const {
        return m_kind == Failing::DomCall ? WithStandardInterfacesOnly(element, m_calls)
                                          : CComPtr<IXMLDOMElement>(element);
    }
    CComPtr<IUnknown> Context() const {
        if (m_kind == Failing::ContextCall) return MakeObject<FailingContext>(m_calls, kFlags).Get();
        return MakeObject<XmlContext>(kFlags).Get();
    }

    template <class Operation>
    HRESULT Run(Operation operation) {
        if (m_kind != Failing::Allocation) return operation();
        const ScopedAllocationFailure failure(m_number);
        const HRESULT status = operation();
        m_allocationStruck = failure.HasStruck();
        return status;
    }

    bool HasStruck() const { return m_allocationStruck || m_calls->HasStruck(); }

    // What the run has to have given, which the caller checks. The host kit does without what it cannot
    // allocate where that costs nothing but bytes (content that it cannot find shared is written again), so
    // a run that went through despite a lack of memory may give its objects another way.
    enum Result { kNone, kExact, kEquivalent };
    Result Expected(HRESULT status) const {
        if (HasStruck() && status == m_calls->Status()) return kNone;
        EXPECT_EQ(status, S_OK) << (HasStruck() ? "a failure struck" : "none struck");
        if (FAILED(status)) return kNone;
        return m_allocationStruck ? kEquivalent : kExact;
    }

private:
    Failing m_kind;
    size_t m_number;
    std::shared_ptr<CallFailure> m_calls;
    bool m_allocationStruck = false;
};

// The operations, each from new objects. Each checks its source first, which comparing would change.

struct Subject {
    CComPtr<IDispatch> (*build)();
    CLSID clsid;
    std::string saved;  // the content of the element that the object is saved into

    CComPtr<IQORObject> Build() const { return QueryAs<IQORObject>(build()); }
    CComPtr<IQORObject> New() const {
        CComPtr<IQORObject> object;
        Require(object.CoCreateInstance(clsid));
        return object;
    }
};

std::string Saved(IUnknown* object) { return SaveXml(object, MakeObject<XmlContext>(kFlags)); }

// The object's exact result is the document that it saves; an equivalent one is equal.
void ExpectResult(Injection::Result expected, IUnknown* result, const Subject& subject, IUnknown* equal) {
    if (expected == Injection::kExact) {
        EXPECT_EQ(Saved(result), subject.saved);
    }
    if (expected != Injection::kNone) {
        EXPECT_TRUE(AreEqual(result, equal));
    }
}

void Save(const Subject& subject, Injection& injection) {
    const auto source = subject.Build();
    const auto root = ElementWith();
    const auto element = injection.Element(root);
    const auto context = injection.Context();
    const HRESULT status =
        injection.Run([&] { return QueryAs<ISPersistXml>(source)->Save(element, 1, context); });
    EXPECT_EQ(Saved(source), subject.saved);

    const auto expected = injection.Expected(status);
    if (expected == Injection::kExact) {
        EXPECT_EQ(ContentOf(root), subject.saved);
    }
    if (expected == Injection::kNone) return;
    const auto loaded = subject.New();
    Require(QueryAs<ISPersistXml>(loaded)->Load(root, MakeObject<XmlContext>(kFlags)));
    EXPECT_TRUE(AreEqual(loaded, source));
}

// Into a new object, or into one that holds the same content already.
void Load(const Subject& subject, Injection& injection, CComPtr<IQORObject> target) {
    const auto root = ElementWith(subject.saved);
    const auto element = injection.Element(root);
    const auto context = injection.Context();
    const HRESULT status =
        injection.Run([&] { return QueryAs<ISPersistXml>(target)->Load(element, context); });
    EXPECT_EQ(ContentOf(root), subject.saved);
    ExpectResult(injection.Expected(status), target, subject, subject.Build());
}

void Clone(const Subject& subject, Injection& injection) {
    const auto source = subject.Build();
    CComPtr<IQORObject> clone;
    const HRESULT status = injection.Run([&] { return source->Clone(VARIANT_TRUE, clone.Out()); });
    EXPECT_EQ(Saved(source), subject.saved);
    ExpectResult(injection.Expected(status), clone, subject, source);
}

void Copy(const Subject& subject, Injection& injection) {
    const auto source = subject.Build(), target = subject.New();
    const HRESULT status = injection.Run([&] { return source->CopyTo(target, VARIANT_TRUE); });
    EXPECT_EQ(Saved(source), subject.saved);
    ExpectResult(injection.Expected(status), target, subject, source);
}

// Comparing creates sub-objects on both sides, which changes what they save, but not what they equal.
void Compare(const Subject& subject, Injection& injection) {
    const auto source = subject.Build(), other = subject.Build();
    VARIANT_BOOL equal = VARIANT_FALSE;
    const HRESULT status = injection.Run([&] { return source->Equals(other, &equal); });
    EXPECT_TRUE(AreEqual(source, subject.Build()));
    EXPECT_TRUE(AreEqual(other, subject.Build()));
    if (injection.Expected(status) != Injection::kNone) {
        EXPECT_EQ(equal, VARIANT_TRUE);
    }
}

struct Operation {
    const char* name;
    void (*run)(const Subject&, Injection&);
};
void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

const Operation kOperations[] = {
    {"Save", Save},
    {"Load", [](const Subject& subject, Injection& injection) { Load(subject, injection, subject.New()); }},
    {"LoadOverContent",
     [](const Subject& subject, Injection& injection) { Load(subject, injection, subject.Build()); }},
    {"Clone", Clone},
    {"Copy", Copy},
    {"Compare", Compare},
};

// The object's class, and what it saves.
Subject SubjectOf(const Family& family) {
    const auto sample = family.build();
    CComBSTR typeName;
    CLSID clsid{};
    Require(QueryAs<ISPersistXml>(sample)->GetTypeName(typeName.Out()));
    Require(CLSIDFromProgID((std::u16string(typeName.View()) + u".2").c_str(), &clsid));
    return {family.build, clsid, Saved(sample)};
}

// Each family with each operation, which make cases of their own, to run side by side.
class FailureInjectionTest : public ModelTest,
                             public testing::WithParamInterface<std::tuple<Family, Operation>> {};

// Asking whether the modules could unload lets them free their resource libraries, which the next run would
// look for again; so that is asked once for all the runs of one kind of failure.
TEST_P(FailureInjectionTest, EveryFailureEndsWithItsStatusLeavesNothingBehindAndTheSourceAsItWas) {
    const auto& [family, operation] = GetParam();
    const Subject subject = SubjectOf(family);
    for (const auto kind : {Failing::Allocation, Failing::DomCall, Failing::ContextCall}) {
        bool struck = true;
        for (size_t number = 0; struck; ++number) {
            SCOPED_TRACE(testing::Message() << "failing " << kFailingNames[int(kind)] << " #" << number);
            Injection injection(kind, number);
            operation.run(subject, injection);
            struck = injection.HasStruck();
            SetErrorInfo(0, nullptr);
        }
        ASSERT_EQ(ModulesInUse(), "") << "failing " << kFailingNames[int(kind)];
    }
}

std::string NameOf(const testing::TestParamInfo<FailureInjectionTest::ParamType>& info) {
    return std::string(std::get<Family>(info.param).name) + "_" + std::get<Operation>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Families, FailureInjectionTest,
                         testing::Combine(testing::ValuesIn(kFamilies), testing::ValuesIn(kOperations)),
                         NameOf);

}  // namespace
