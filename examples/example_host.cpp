// A host of the library, doing what a host does: it registers the library, builds a whole report by name as a
// script would, saves it to a file, loads the file into a new document, compares the two, deep-clones the
// document, and lets the library unload. It prints what it did, and exits with 1 when any step fails.
//
// usage: example_host LIBRARY FOLDER     The registry and the report are written to FOLDER.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "platform/host/late_binding.h"
#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "platform/os/last_error.h"
#include "platform/os/library.h"
#include "platform/os/unicode.h"

namespace {

using Object = CComPtr<IDispatch>;

// Every call returns a status; a failed one ends the run with what it was doing, and with the description
// that the failure left on the thread, if it left one.
void Check(HRESULT status, const std::string& step) {
    if (SUCCEEDED(status)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", uint32_t(status));
    CComPtr<IErrorInfo> info;
    CComBSTR description;
    const bool described =
        GetErrorInfo(0, info.Out()) == S_OK && SUCCEEDED(info->GetDescription(description.Out()));
    throw std::runtime_error(step + " failed with status " + code +
                             (described ? ": " + ToUtf8(description.View()) : std::string()));
}

// Through the registry, by program identifier.
Object Create(const OLECHAR* progId) {
    CLSID clsid;
    Object object;
    Check(CLSIDFromProgID(progId, &clsid), "looking up " + ToUtf8(progId));
    Check(object.CoCreateInstance(clsid), "creating " + ToUtf8(progId));
    return object;
}

CComVariant Get(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {}) {
    CComVariant value;
    Check(GetProperty(object, name, value.Out(), std::move(indexes)), "getting " + ToUtf8(name));
    return value;
}

// A property that holds an object, which the library creates when it is first asked for.
Object Child(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {}) {
    const CComVariant value = Get(object, name, std::move(indexes));
    if (value.vt != VT_DISPATCH || !value.pdispVal) Check(E_UNEXPECTED, "getting the object " + ToUtf8(name));
    return value.pdispVal;
}

void Put(IDispatch* object, const OLECHAR* name, CComVariant value) {
    Check(PutProperty(object, name, std::move(value)), "putting " + ToUtf8(name));
}

// A new object with the given properties.
Object Make(const OLECHAR* progId, std::initializer_list<std::pair<const OLECHAR*, CComVariant>> properties) {
    const Object object = Create(progId);
    for (const auto& [name, value] : properties) Put(object, name, value);
    return object;
}

void Add(IDispatch* owner, const OLECHAR* collection, IDispatch* item) {
    Check(CallMethod(Child(owner, collection), u"Add", {item}), "adding to " + ToUtf8(collection));
}

int32_t Count(IDispatch* collection) { return Get(collection, u"Count").lVal; }

// A condition formula that overrides one property of a format.
void SetFormula(IDispatch* format, int32_t property, const OLECHAR* text) {
    Put(Child(Child(format, u"ConditionFormulas"), u"Formula", {property}), u"Text", text);
}

bool Equal(IDispatch* a, IDispatch* b) {
    CComVariant equal;
    Check(CallMethod(a, u"Equals", {b}, equal.Out()), "comparing");
    return equal.boolVal == VARIANT_TRUE;
}

// The data side

// Orders with their country and amount, grouped by country, the amounts summed for each, the countries
// sorted, the groups filtered on their sum, and the country asked for when the report runs.
void BuildDataSide(IDispatch* document) {
    const Object orders = Make(u"TarvelReports.Table", {{u"Name", u"Orders"}});
    for (const auto& [name, type] : {std::pair{u"Country", qzFieldValueTypeString},
                                     {u"Amount", qzFieldValueTypeCurrency},
                                     {u"OrderDate", qzFieldValueTypeDate}}) {
        Add(orders, u"Fields",
            Make(u"TarvelReports.DatabaseField",
                 {{u"Name", name}, {u"TableName", u"Orders"}, {u"ValueType", int32_t(type)}}));
    }
    Add(Child(document, u"Database"), u"Tables", orders);
    const Object country = Child(Child(orders, u"Fields"), u"Item", {0});
    const Object amount = Child(Child(orders, u"Fields"), u"Item", {1});

    const Object data = Child(document, u"DataDefinition");
    const Object group = Make(u"TarvelReports.Group", {{u"ConditionField", country.Get()}});
    Add(data, u"Groups", group);
    const Object sum = Make(u"TarvelReports.SummaryField", {{u"Name", u"CountryTotal"},
                                                            {u"FormulaForm", u"Sum ({Orders.Amount})"},
                                                            {u"SummarizedField", amount.Get()},
                                                            {u"Group", group.Get()},
                                                            {u"Operation", int32_t(qzSummaryOperationSum)}});
    Add(data, u"SummaryFields", sum);
    Add(data, u"Sorts",
        Make(u"TarvelReports.Sort",
             {{u"Field", country.Get()}, {u"Direction", int32_t(qzSortDirectionAscendingOrder)}}));
    Add(data, u"FormulaFields",
        Make(u"TarvelReports.FormulaField", {{u"Name", u"Margin"}, {u"Text", u"{Orders.Amount} * 0.2"}}));
    Add(data, u"ParameterFields",
        Make(u"TarvelReports.ParameterField", {{u"Name", u"Country"}, {u"Field", country.Get()}}));
    const Object filter = Child(data, u"FirstFilter");
    Put(filter, u"Name", u"Large countries");
    Add(filter, u"FilterItems",
        Make(u"TarvelReports.FilterItem", {{u"Field", sum.Get()},
                                           {u"Operation", int32_t(qzSelectionOperationGreaterThan)},
                                           {u"Value", 10000}}));

    const Object summary = Child(document, u"SummaryInfo");
    Put(summary, u"Title", u"Sales by country");
    Put(summary, u"Author", u"Accounts");
}

// Where each field reference of the document's data definition has to point: into its own database.
std::vector<std::pair<Object, Object>> FieldReferences(IDispatch* document) {
    const Object fields =
        Child(Child(Child(Child(document, u"Database"), u"Tables"), u"Item", {0}), u"Fields");
    const Object country = Child(fields, u"Item", {0}), amount = Child(fields, u"Item", {1});
    const Object data = Child(document, u"DataDefinition");
    const Object group = Child(Child(data, u"Groups"), u"Item", {0});
    const Object sum = Child(Child(data, u"SummaryFields"), u"Item", {0});
    return {
        {Child(group, u"ConditionField"), country},
        {Child(sum, u"SummarizedField"), amount},
        {Child(sum, u"Group"), group},
        {Child(Child(Child(data, u"Sorts"), u"Item", {0}), u"Field"), country},
        {Child(Child(Child(data, u"ParameterFields"), u"Item", {0}), u"Field"), country},
        {Child(Child(Child(Child(data, u"FirstFilter"), u"FilterItems"), u"Item", {0}), u"Field"), sum},
    };
}

// The layout

// A text object of two paragraphs, a line under it, a box around it and a picture with its image.
std::vector<Object> TitleObjects() {
    const Object title =
        Make(u"TarvelReports.Paragraph", {{u"Alignment", int32_t(qzAlignmentHorizontalCenter)}});
    Add(title, u"ParagraphElements", Make(u"TarvelReports.ParagraphTextElement", {{u"Text", u"Sales of "}}));
    const Object year =
        Make(u"TarvelReports.ParagraphFieldElement", {{u"DataSource", u"Year ({Orders.OrderDate})"}});
    Put(Child(Child(year, u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces", 0);
    Add(title, u"ParagraphElements", year);
    const Object note = Make(u"TarvelReports.Paragraph", {});
    Add(note, u"ParagraphElements",
        Make(u"TarvelReports.ParagraphTextElement", {{u"Text", u"In €, by country"}}));
    Add(note, u"TabStops",
        Make(u"TarvelReports.TabStop", {{u"XOffset", 2880}, {u"Alignment", int32_t(qzAlignmentRight)}}));
    const Object text = Make(u"TarvelReports.TextObject", {{u"Name", u"Title"}, {u"Width", 7200}});
    Add(text, u"Paragraphs", title);
    Add(text, u"Paragraphs", note);
    Put(Child(Child(text, u"FontColor"), u"Font"), u"Size", 18.0);

    const Object line = Make(u"TarvelReports.LineObject", {{u"Name", u"Rule"},
                                                           {u"Top", 600},
                                                           {u"Right", 10080},
                                                           {u"LineStyle", int32_t(qzLineStyleDouble)},
                                                           {u"LineColor", 0x404040}});
    const Object box = Make(u"TarvelReports.BoxObject", {{u"Name", u"Frame"},
                                                         {u"Width", 7400},
                                                         {u"Height", 900},
                                                         {u"FillColor", 0xF0F0F0},
                                                         {u"CornerEllipseWidth", 120},
                                                         {u"CornerEllipseHeight", 120}});

    const uint8_t bytes[] = {'B', 'M', 0x3A, 0, 0, 0};
    const Object image = Make(u"TarvelReports.ByteArray", {{u"Count", int32_t(std::size(bytes))}});
    for (int32_t i = 0; i < int32_t(std::size(bytes)); ++i)
        Check(PutProperty(image, u"Item", bytes[i], {i}), "putting a byte");
    const Object logo = Make(u"TarvelReports.PictureObject", {{u"Name", u"Logo"},
                                                              {u"Left", 8640},
                                                              {u"PictureType", int32_t(qzPictureTypeBitmap)},
                                                              {u"PictureData", image.Get()},
                                                              {u"Width", 1440},
                                                              {u"OriginalWidth", 1440}});
    Put(Child(logo, u"PictureFormat"), u"LeftCropping", -120);
    return {text, line, box, logo};
}

// A pie of the amounts of each country, with its titles. The template, which only the chart style's internal
// interface offers, is set through that interface, as no script could.
Object SalesChart() {
    const Object chart =
        Make(u"TarvelReports.ChartObject", {{u"Name", u"SalesChart"},
                                            {u"ChartReportArea", int32_t(qzAreaSectionKindGroupHeader)},
                                            {u"ChartGroupIndex", 1}});
    const Object definition = Child(chart, u"ChartDefinition");
    Put(definition, u"ChartType", int32_t(qzChartTypeGroup));
    Add(definition, u"DataFields",
        Make(u"TarvelReports.DatabaseField", {{u"Name", u"Amount"}, {u"TableName", u"Orders"}}));

    const Object style = Child(chart, u"ChartStyle");
    Put(style, u"Type", int32_t(qzChartStyleTypePie));
    const Object options = Child(style, u"TextOptions");
    Put(options, u"Title", u"Sales by country");
    Put(options, u"Footnote", u"In thousands of €");
    Put(Child(options, u"TitleFont"), u"Color", 0x000080);
    const auto internal = QueryAs<IQORChartStyleInternal>(style);
    Check(internal->put_AxisYTitle(CComBSTR(u"Amount")), "putting AxisYTitle");
    const Object bytes = Make(u"TarvelReports.ByteArray", {{u"Count", 3}});
    Check(internal->put_Template(QueryAs<IQORByteArray>(bytes)), "putting Template");
    return chart;
}

// The amount of an order: a currency without decimals, red when negative, hidden when zero.
Object AmountField() {
    const Object amount =
        Make(u"TarvelReports.FieldObject", {{u"Name", u"Amount"},
                                            {u"Left", 5760},
                                            {u"Width", 1440},
                                            {u"DataSource", u"{Orders.Amount}"},
                                            {u"FieldValueType", int32_t(qzFieldValueTypeCurrency)}});
    const Object number = Child(Child(amount, u"FieldFormat"), u"NumericFormat");
    Put(number, u"NDecimalPlaces", 0);
    Put(number, u"CurrencySymbolFormat", int32_t(qzCurrencySymbolTypeFixedSymbol));
    Put(number, u"CurrencySymbol", u"€ ");
    Put(number, u"NegativeFormat", int32_t(qzNegativeTypeBracketed));
    const Object format = Child(amount, u"Format");
    Put(format, u"HorizontalAlignment", int32_t(qzAlignmentRight));
    SetFormula(format, qzObjectFormatConditionFormulaTypeEnableSuppress, u"{Orders.Amount} = 0");
    // A field object has no font colour until it is given one.
    const Object colour = Create(u"TarvelReports.FontColor");
    SetFormula(colour, qzFontColorConditionFormulaTypeColor, u"if {Orders.Amount} < 0 then Red else Black");
    Put(amount, u"FontColor", colour.Get());
    const Object border = Child(amount, u"Border");
    Put(border, u"BottomLineStyle", int32_t(qzLineStyleDotted));
    SetFormula(border, qzBorderConditionFormulaTypeHasDropShadow, u"{Orders.Amount} > 10000");
    return amount;
}

Object TotalField(const OLECHAR* name, const OLECHAR* source) {
    const Object total =
        Make(u"TarvelReports.FieldObject", {{u"Name", name},
                                            {u"Left", 5760},
                                            {u"Width", 1440},
                                            {u"DataSource", source},
                                            {u"FieldValueType", int32_t(qzFieldValueTypeCurrency)}});
    const Object colour = Create(u"TarvelReports.FontColor");
    Put(Child(colour, u"Font"), u"Bold", true);
    Put(total, u"FontColor", colour.Get());
    return total;
}

Object Label(const OLECHAR* name, const OLECHAR* text) {
    return Make(u"TarvelReports.SimpleTextObject", {{u"Name", name}, {u"Text", text}, {u"Width", 1440}});
}

// The orders of the country, from a report of their own.
Object OrdersSubreport() {
    const Object subreport =
        Make(u"TarvelReports.SubreportObject",
             {{u"Name", u"Orders"}, {u"SubreportName", u"Orders of the country"}, {u"EnableOnDemand", true}});
    Add(subreport, u"SubreportLinks",
        Make(u"TarvelReports.SubreportLink",
             {{u"MainReportFieldName", u"{Orders.Country}"}, {u"SubreportFieldName", u"?Country"}}));
    return subreport;
}

Object CountryGrid() {
    const Object grid = Make(u"TarvelReports.CrossTabObject", {{u"Name", u"CountryGrid"}, {u"Top", 300}});
    const Object options = Child(grid, u"GridFormat");
    Put(options, u"EnableShowGrid", true);
    Put(options, u"RowGrandTotalColor", 0xE0E0E0);
    return grid;
}

// One band of the layout: an area of the kind, with one section that holds the objects.
void AddBand(IDispatch* definition, QzAreaSectionKindEnum kind, const OLECHAR* name,
             const std::vector<Object>& objects, IDispatch* areaFormat = nullptr) {
    const Object area = Make(u"TarvelReports.Area", {{u"Kind", int32_t(kind)}});
    if (areaFormat) Put(area, u"Format", areaFormat);
    const Object section =
        Make(u"TarvelReports.Section", {{u"Kind", int32_t(kind)}, {u"Name", name}, {u"Height", 300}});
    for (const Object& object : objects) {
        Put(object, u"SectionName", name);
        Add(section, u"ReportObjects", object);
    }
    Add(area, u"Sections", section);
    Add(definition, u"Areas", area);
}

// A band of each kind. The details alternate their background, and a country starts a new page when it does
// not fit on the rest of one.
void BuildLayout(IDispatch* document) {
    const Object definition = Child(document, u"ReportDefinition");
    Put(definition, u"ReportStyle", int32_t(qzReportStyleTable | qzReportStyleWithChart));
    const Object countryFormat = Make(u"TarvelReports.GroupAreaFormat", {{u"EnableKeepGroupTogether", true}});
    SetFormula(countryFormat, qzSectionAreaConditionFormulaTypeEnableNewPageBefore, u"GroupNumber > 1");

    AddBand(definition, qzAreaSectionKindReportHeader, u"Title", TitleObjects());
    AddBand(definition, qzAreaSectionKindPageHeader, u"Headings",
            {Label(u"CountryHeading", u"Country"), Label(u"AmountHeading", u"Amount")});
    AddBand(definition, qzAreaSectionKindGroupHeader, u"Country",
            {Make(u"TarvelReports.FieldObject",
                  {{u"Name", u"CountryName"}, {u"DataSource", u"{Orders.Country}"}}),
             SalesChart()},
            countryFormat);
    AddBand(definition, qzAreaSectionKindDetail, u"Order", {AmountField(), OrdersSubreport()});
    AddBand(definition, qzAreaSectionKindGroupFooter, u"CountryTotal",
            {TotalField(u"CountryAmount", u"Sum ({Orders.Amount}, {Orders.Country})"), CountryGrid()});
    AddBand(definition, qzAreaSectionKindPageFooter, u"PageFooter", {Label(u"PageNumber", u"Page")});
    AddBand(definition, qzAreaSectionKindReportFooter, u"GrandTotal",
            {TotalField(u"TotalAmount", u"Sum ({Orders.Amount})")});

    CComVariant details;
    Check(CallMethod(definition, u"FindSectionByName", {u"order"}, details.Out()), "finding a section");
    SetFormula(Child(details.pdispVal, u"Format"), qzSectionAreaConditionFormulaTypeBackgroundColor,
               u"if RecordNumber mod 2 = 0 then Silver else NoColor");
}

// The rest of the document

void SetOptionsAndViews(IDispatch* document) {
    Put(document, u"Name", u"Sales");
    Put(document, u"MajorVersion", 2);
    const Object options = Child(document, u"ReportOptions");
    Put(options, u"EnableSaveDataWithReport", true);
    Put(options, u"MaxNumOfRecords", 100000);
    Put(options, u"InitialReportPartName", u"SalesChart");

    const Object searched = Create(u"TarvelReports.Fields");
    const Object country =
        Make(u"TarvelReports.DatabaseField", {{u"Name", u"Country"}, {u"TableName", u"Orders"}});
    Check(CallMethod(searched, u"Add", {country.Get()}), "adding a searched field");
    Add(Child(document, u"ExcelViewDocument"), u"ExcelViewInfos",
        Make(u"TarvelReports.ExcelViewInfo", {{u"DestinationSheet", u"Sales"},
                                              {u"DestinationRange", u"A1:D40"},
                                              {u"LinkedData", true},
                                              {u"SearchFields", searched.Get()}}));
}

// The report's repository logon. Its password is made up for the run: it must not be in the saved file.
Object Logon(std::u16string& password) {
    std::random_device random;
    for (int i = 0; i < 16; ++i) password += char16_t(u'a' + random() % 26);
    return Make(u"TarvelReports.RepositoryLogonInfo",
                {{u"UserName", u"reports"}, {u"Password", password.c_str()}});
}

// What a host does with it

struct Shape {
    int32_t areas = 0, sections = 0, objects = 0;
};

Shape ShapeOf(IDispatch* document) {
    Shape shape;
    const Object areas = Child(Child(document, u"ReportDefinition"), u"Areas");
    shape.areas = Count(areas);
    for (int32_t a = 0; a < shape.areas; ++a) {
        const Object sections = Child(Child(areas, u"Item", {a}), u"Sections");
        shape.sections += Count(sections);
        for (int32_t s = 0; s < Count(sections); ++s)
            shape.objects += Count(Child(Child(sections, u"Item", {s}), u"ReportObjects"));
    }
    return shape;
}

constexpr int32_t kContextFlags = pxcSkipEmptyValues | pxcVersionOnChange;

void Save(const std::vector<Object>& objects, const std::filesystem::path& file) {
    const std::vector<CComPtr<IUnknown>> list(objects.begin(), objects.end());
    CComPtr<IXMLDOMDocument> document;
    Check(SaveObjects(list, MakeObject<XmlContext>(kContextFlags), document.Out()), "saving");
    Check(SaveXmlFile(document, file), "writing " + file.string());
}

// Each object comes back as a new one, created through the registry by the type that the file names.
std::vector<Object> Load(const std::filesystem::path& file) {
    CComPtr<IXMLDOMDocument> document;
    std::vector<CComPtr<IUnknown>> list;
    Check(LoadXmlFile(file, document.Out()), "reading " + file.string());
    Check(LoadObjects(document, MakeObject<XmlContext>(kContextFlags), list), "loading");
    std::vector<Object> objects;
    for (const auto& object : list) objects.push_back(QueryAs<IDispatch>(object));
    return objects;
}

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

bool RunReport(const std::filesystem::path& file) {
    const Object document = Create(u"TarvelReports.ReportDocument");
    BuildDataSide(document);
    BuildLayout(document);
    SetOptionsAndViews(document);
    std::u16string password;
    const Object logon = Logon(password);
    const Shape shape = ShapeOf(document);
    std::printf("Built a report document of %d areas, %d sections and %d report objects\n", shape.areas,
                shape.sections, shape.objects);

    Save({document, logon}, file);
    const bool isSecret = TextOf(file).find(ToUtf8(password)) == std::string::npos;
    std::printf("Saved it and its repository logon to %s (%zu bytes); the password is %s\n", file.c_str(),
                size_t(std::filesystem::file_size(file)), isSecret ? "not in the file" : "IN THE FILE");

    const std::vector<Object> loaded = Load(file);
    const bool loadedEqual = loaded.size() == 2 && Equal(loaded[0], document) && Equal(loaded[1], logon);
    std::printf("Loaded it into a new document, which is %s\n", loadedEqual ? "equal" : "DIFFERENT");

    CComVariant clone;
    Check(CallMethod(document, u"Clone", {}, clone.Out()), "cloning");
    const bool cloneEqual = Equal(clone.pdispVal, document);
    const auto references = FieldReferences(clone.pdispVal), originals = FieldReferences(document);
    size_t own = 0;
    for (size_t i = 0; i < references.size(); ++i) {
        const auto& [reference, target] = references[i];
        own += IsSameObject(reference, target) && !IsSameObject(reference, originals[i].first);
    }
    std::printf(
        "Deep-cloned it: the clone is %s, and %zu of its %zu field references point into its own "
        "database\n",
        cloneEqual ? "equal" : "DIFFERENT", own, references.size());
    return isSecret && loadedEqual && cloneEqual && own == references.size();
}

bool Run(const std::u16string& library, const std::filesystem::path& folder) {
    const auto registry = folder / "registry.reg";
    setenv("LAMIDOR_REGISTRY", registry.c_str(), 1);
    if (const HRESULT status = RegisterServerModule(library.c_str()); FAILED(status)) {
        Check(status, "registering (" + GetLastErrorText() + ")");
    }
    // The data side, the byte arrays of pictures and chart templates, the cube view and the rich error object
    // come from the sibling libraries, which are installed next to this one.
    for (const char* sibling : {"halvorn.so", "ostrel.so", "quillet.so", "errorinfo.so"}) {
        const auto path = std::filesystem::path(library).replace_filename(sibling);
        Check(RegisterServerModule(path.u16string().c_str()), "registering " + path.string());
    }
    std::printf("Registered the library and its siblings in %s\n", registry.c_str());

    const bool done = RunReport(folder / "report.xml");

    // No other thread can be inside the library, so it need not stay unused for a while first.
    CoFreeUnusedLibrariesEx(0, 0);
    const bool unloaded = !GetModuleHandle(library.c_str());
    std::printf("Released everything; the library %s\n", unloaded ? "has unloaded" : "is STILL LOADED");
    return done && unloaded;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: example_host LIBRARY FOLDER\n", stderr);
        return 2;
    }
    return Run(ToUtf16(argv[1]), argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "example_host: %s\n", error.what());
    return 1;
}
