// A host of the library: registers it, builds some formats and report objects by name as a script would,
// saves them to a file, reads the file back, and lets the library unload.
//
// usage: example_host LIBRARY FOLDER     The registry and the document are written to FOLDER.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/host/late_binding.h"
#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "platform/os/last_error.h"
#include "platform/os/library.h"
#include "platform/os/unicode.h"

namespace {

using Objects = std::vector<CComPtr<IUnknown>>;

void Check(HRESULT status, const std::string& step) {
    if (SUCCEEDED(status)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", uint32_t(status));
    throw std::runtime_error(step + " failed with status " + code);
}

CComPtr<IDispatch> Create(const OLECHAR* progId) {
    CLSID clsid;
    CComPtr<IDispatch> object;
    Check(CLSIDFromProgID(progId, &clsid), "looking up " + ToUtf8(progId));
    Check(object.CoCreateInstance(clsid), "creating " + ToUtf8(progId));
    return object;
}

CComVariant Get(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {}) {
    CComVariant value;
    Check(GetProperty(object, name, value.Out(), std::move(indexes)), "getting " + ToUtf8(name));
    return value;
}

void Put(IDispatch* object, const OLECHAR* name, CComVariant value) {
    Check(PutProperty(object, name, std::move(value)), "putting " + ToUtf8(name));
}

void ShowLocking(const std::u16string& library) {
    CComPtr<IClassFactory> factory;
    Check(CoGetClassObject(coclass::Border::clsid, CLSCTX_INPROC_SERVER, iid_of<IClassFactory>,
                           reinterpret_cast<void**>(factory.Out())),
          "getting a class factory");
    auto* canUnloadNow = GetExport<HRESULT()>(GetModuleHandle(library.c_str()), "DllCanUnloadNow");
    std::printf("Holding a class factory; can the library unload? %s\n",
                canUnloadNow() == S_OK ? "yes" : "no");
    factory.Release();
    std::printf("Released it; can the library unload? %s\n", canUnloadNow() == S_OK ? "yes" : "no");
}

// A field format's value formats are created when first asked for; the others stay unwritten.
CComPtr<IDispatch> BuildFieldFormat() {
    const auto fieldFormat = Create(u"TarvelReports.FieldFormat");
    const CComVariant numeric = Get(fieldFormat, u"NumericFormat");
    Put(numeric.pdispVal, u"NDecimalPlaces", 0);
    Put(numeric.pdispVal, u"CurrencySymbolFormat", int32_t(qzCurrencySymbolTypeFixedSymbol));
    Put(numeric.pdispVal, u"CurrencySymbol", u"€ ");
    Put(numeric.pdispVal, u"NegativeFormat", int32_t(qzNegativeTypeBracketed));

    const CComVariant date = Get(fieldFormat, u"DateFormat");
    Put(date.pdispVal, u"DateOrder", int32_t(qzDateOrderDayMonthYear));
    Put(date.pdispVal, u"MonthFormat", int32_t(qzMonthFormatLongMonth));
    Put(date.pdispVal, u"DateFirstSeparator", u" ");
    Put(date.pdispVal, u"DateSecondSeparator", u", ");
    return fieldFormat;
}

Objects BuildFormats() {
    const auto heading = Create(u"TarvelReports.FontColor");
    Put(heading, u"Color", 0x800000);
    const CComVariant font = Get(heading, u"Font");
    Put(font.pdispVal, u"Name", u"Georgia");
    Put(font.pdispVal, u"Size", 14.5);
    Put(font.pdispVal, u"Bold", true);

    const auto border = Create(u"TarvelReports.Border");
    Put(border, u"BottomLineStyle", int32_t(qzLineStyleDouble));
    Put(border, u"HasDropShadow", true);
    const CComVariant formulas = Get(border, u"ConditionFormulas");
    const CComVariant colour =
        Get(formulas.pdispVal, u"Formula", {int32_t(qzBorderConditionFormulaTypeBorderColor)});
    Put(colour.pdispVal, u"Text", u"if {Orders.Amount} < 0 then Red else Black");

    const auto format = Create(u"TarvelReports.ObjectFormat");
    Put(format, u"EnableCanGrow", true);
    Put(format, u"HorizontalAlignment", int32_t(qzAlignmentRight));
    Put(format, u"ToolTipText", u"Total in €");

    return {heading.Get(), border.Get(), format.Get(), BuildFieldFormat().Get()};
}

// Report objects of several classes in one list, as a section holds them.
CComPtr<IDispatch> BuildReportObjects() {
    const auto map = Create(u"TarvelReports.MapObject");
    Put(map, u"Name", u"SalesByRegion");
    Put(map, u"Top", 240);
    Put(map, u"Width", 5760);
    Put(map, u"Height", 2880);
    Put(Get(map, u"Border").pdispVal, u"BottomLineStyle", int32_t(qzLineStyleSingle));

    const auto amount = Create(u"TarvelReports.FieldObject");
    Put(amount, u"Name", u"Amount");
    Put(amount, u"DataSource", u"{Orders.Amount}");
    Put(amount, u"FieldValueType", int32_t(qzFieldValueTypeCurrency));
    const CComVariant fieldFormat = Get(amount, u"FieldFormat");
    const CComVariant number = Get(fieldFormat.pdispVal, u"NumericFormat");
    Put(number.pdispVal, u"NDecimalPlaces", 0);
    Put(number.pdispVal, u"CurrencySymbol", u"€");

    const auto objects = Create(u"TarvelReports.ReportObjects");
    for (const auto& object : {amount, map})
        Check(CallMethod(objects, u"Add", {object.Get()}), "adding a report object");
    return objects;
}

// A layout: a band of each kind, each with a section holding report objects, searched by name as a host does.
CComPtr<IDispatch> BuildReportDefinition() {
    const auto definition = Create(u"TarvelReports.ReportDefinition");
    Put(definition, u"ReportStyle", int32_t(qzReportStyleTable | qzReportStyleWithChart));
    const CComVariant areas = Get(definition, u"Areas");
    const struct {
        QzAreaSectionKindEnum kind;
        const OLECHAR* section;
        const OLECHAR* object;
    } bands[] = {
        {qzAreaSectionKindReportHeader, u"Title", u"ReportTitle"},
        {qzAreaSectionKindPageHeader, u"Headings", u"AmountHeading"},
        {qzAreaSectionKindGroupHeader, u"Region", u"RegionName"},
        {qzAreaSectionKindDetail, u"Order", u"Amount"},
        {qzAreaSectionKindGroupFooter, u"RegionTotal", u"RegionAmount"},
        {qzAreaSectionKindReportFooter, u"GrandTotal", u"TotalAmount"},
    };
    for (const auto& [kind, sectionName, objectName] : bands) {
        const auto area = Create(u"TarvelReports.Area");
        Put(area, u"Kind", int32_t(kind));
        if (kind == qzAreaSectionKindGroupHeader) {
            const auto format = Create(u"TarvelReports.GroupAreaFormat");
            Put(format, u"EnableKeepGroupTogether", true);
            Put(area, u"Format", format.Get());
        }
        const auto section = Create(u"TarvelReports.Section");
        Put(section, u"Kind", int32_t(kind));
        Put(section, u"Name", sectionName);
        Put(section, u"Height", 300);
        const auto object = Create(kind == qzAreaSectionKindDetail ? u"TarvelReports.FieldObject"
                                                                   : u"TarvelReports.ReportObject");
        Put(object, u"Name", objectName);
        Put(object, u"SectionName", sectionName);
        Put(object, u"Width", 1440);
        Check(CallMethod(Get(section, u"ReportObjects").pdispVal, u"Add", {object.Get()}),
              "adding an object");
        Check(CallMethod(Get(area, u"Sections").pdispVal, u"Add", {section.Get()}), "adding a section");
        Check(CallMethod(areas.pdispVal, u"Add", {area.Get()}), "adding an area");
    }

    CComVariant section, object;
    Check(CallMethod(definition, u"FindSectionByName", {u"regiontotal"}, section.Out()), "finding a section");
    Check(CallMethod(definition, u"FindObjectByName", {u"AMOUNT"}, object.Out()), "finding an object");
    std::printf("Found the section %s and the object %s in the %s\n",
                ToUtf8(Get(section.pdispVal, u"Name").bstrVal).c_str(),
                ToUtf8(Get(object.pdispVal, u"Name").bstrVal).c_str(),
                ToUtf8(Get(object.pdispVal, u"SectionName").bstrVal).c_str());
    return definition;
}

// A text object of two paragraphs, a line, a box and a picture with its image, in the report's title.
void AddTextAndDrawings(IDispatch* definition) {
    const auto add = [](IDispatch* owner, const OLECHAR* collection, IDispatch* item) {
        Check(CallMethod(Get(owner, collection).pdispVal, u"Add", {item}), "adding to " + ToUtf8(collection));
    };
    const auto run = Create(u"TarvelReports.ParagraphTextElement");
    Put(run, u"Text", u"Statement of account");
    const auto title = Create(u"TarvelReports.Paragraph");
    Put(title, u"Alignment", int32_t(qzAlignmentHorizontalCenter));
    add(title, u"ParagraphElements", run);

    const auto field = Create(u"TarvelReports.ParagraphFieldElement");
    Put(field, u"DataSource", u"{Customer.Name}");
    Put(Get(Get(field, u"FieldFormat").pdispVal, u"StringFormat").pdispVal, u"CharacterSpacing", 2);
    const auto tabStop = Create(u"TarvelReports.TabStop");
    Put(tabStop, u"XOffset", 2880);
    Put(tabStop, u"Alignment", int32_t(qzAlignmentRight));
    const auto customer = Create(u"TarvelReports.Paragraph");
    add(customer, u"ParagraphElements", field);
    add(customer, u"TabStops", tabStop);

    const auto text = Create(u"TarvelReports.TextObject");
    Put(text, u"Name", u"Heading");
    add(text, u"Paragraphs", title);
    add(text, u"Paragraphs", customer);
    std::printf("The text object reads \"%s\"\n", ToUtf8(Get(text, u"Text").bstrVal).c_str());

    const auto line = Create(u"TarvelReports.LineObject");
    Put(line, u"Top", 600);
    Put(line, u"Right", 10080);
    Put(line, u"LineStyle", int32_t(qzLineStyleDouble));
    Put(line, u"LineColor", 0x404040);

    const auto box = Create(u"TarvelReports.BoxObject");
    Put(box, u"Width", 4320);
    Put(box, u"Height", 1440);
    Put(box, u"FillColor", 0xF0F0F0);
    Put(box, u"CornerEllipseWidth", 120);
    Put(box, u"CornerEllipseHeight", 120);

    const auto image = Create(u"TarvelReports.ByteArray");
    const uint8_t bytes[] = {'B', 'M', 0x3A, 0, 0, 0};
    Put(image, u"Count", int32_t(std::size(bytes)));
    for (int32_t i = 0; i < int32_t(std::size(bytes)); ++i)
        Check(PutProperty(image, u"Item", bytes[i], {i}), "putting a byte");
    const auto picture = Create(u"TarvelReports.PictureObject");
    Put(picture, u"PictureType", int32_t(qzPictureTypeBitmap));
    Put(picture, u"PictureData", image.Get());
    Put(picture, u"Width", 2880);
    Put(picture, u"OriginalWidth", 1440);
    Put(Get(picture, u"PictureFormat").pdispVal, u"LeftCropping", -720);

    CComVariant section;
    Check(CallMethod(definition, u"FindSectionByName", {u"Title"}, section.Out()), "finding the title");
    for (const auto& object : {text, line, box, picture}) add(section.pdispVal, u"ReportObjects", object);
}

// A chart, a cross-tab and a subreport, placed in the group header section of a layout. What only the chart
// style's internal interface offers, the template among it, is set through that interface, as no script
// could.
void AddChartsTo(IDispatch* layout) {
    const auto chart = Create(u"TarvelReports.ChartObject");
    Put(chart, u"Name", u"SalesChart");
    Put(chart, u"ChartReportArea", int32_t(qzAreaSectionKindGroupHeader));
    Put(chart, u"ChartGroupIndex", 1);
    const CComVariant definition = Get(chart, u"ChartDefinition");
    Put(definition.pdispVal, u"ChartType", int32_t(qzChartTypeGroup));
    const auto amount = Create(u"TarvelReports.DatabaseField");
    Put(amount, u"Name", u"Amount");
    Put(amount, u"TableName", u"Orders");
    Check(CallMethod(Get(definition.pdispVal, u"DataFields").pdispVal, u"Add", {amount.Get()}),
          "adding a field");

    const CComVariant style = Get(chart, u"ChartStyle");
    Put(style.pdispVal, u"Type", int32_t(qzChartStyleTypePie));
    const CComVariant options = Get(style.pdispVal, u"TextOptions");
    Put(options.pdispVal, u"Title", u"Sales by region");
    Put(options.pdispVal, u"Footnote", u"In thousands of €");
    Put(Get(options.pdispVal, u"TitleFont").pdispVal, u"Color", 0x000080);
    const auto internal = QueryAs<IQORChartStyleInternal>(style.pdispVal);
    CComPtr<IQORFontColor> legend;
    Check(internal->put_AxisYTitle(CComBSTR(u"Amount")), "putting AxisYTitle");
    Check(internal->get_LegendFont(legend.Out()), "getting LegendFont");
    Put(Get(legend, u"Font").pdispVal, u"Name", u"Georgia");
    const auto bytes = Create(u"TarvelReports.ByteArray");
    Put(bytes, u"Count", 3);
    for (const int32_t i : {0, 1, 2})
        Check(PutProperty(bytes, u"Item", uint8_t(0xC0 + i), {i}), "putting a template byte");
    Check(internal->put_Template(QueryAs<IQORByteArray>(bytes)), "putting Template");

    const auto crossTab = Create(u"TarvelReports.CrossTabObject");
    Put(crossTab, u"Name", u"SalesGrid");
    Put(crossTab, u"Top", 2880);
    const CComVariant grid = Get(crossTab, u"GridFormat");
    Put(grid.pdispVal, u"EnableShowGrid", true);
    Put(grid.pdispVal, u"RowGrandTotalColor", 0xE0E0E0);

    const auto subreport = Create(u"TarvelReports.SubreportObject");
    Put(subreport, u"SubreportName", u"Orders of the customer");
    Put(subreport, u"EnableOnDemand", true);
    const CComVariant links = Get(subreport, u"SubreportLinks");
    for (const auto& [main, sub] :
         {std::pair{u"{Orders.Customer}", u"?Customer"}, {u"{Orders.Year}", u"?Year"}}) {
        const auto link = Create(u"TarvelReports.SubreportLink");
        Put(link, u"MainReportFieldName", main);
        Put(link, u"SubreportFieldName", sub);
        Check(CallMethod(links.pdispVal, u"Add", {link.Get()}), "adding a link");
    }

    CComVariant section;
    Check(CallMethod(layout, u"FindSectionByName", {u"Region"}, section.Out()), "finding a section");
    const CComVariant objects = Get(section.pdispVal, u"ReportObjects");
    for (const auto& object : {chart, crossTab, subreport})
        Check(CallMethod(objects.pdispVal, u"Add", {object.Get()}), "adding a report object");
}

void Save(const Objects& objects, const std::filesystem::path& file) {
    CComPtr<IXMLDOMDocument> document;
    Check(
        SaveObjects(objects, MakeObject<XmlContext>(pxcSkipEmptyValues | pxcVersionOnChange), document.Out()),
        "saving");
    Check(SaveXmlFile(document, file), "writing " + file.string());
}

Objects Load(const std::filesystem::path& file) {
    CComPtr<IXMLDOMDocument> document;
    Objects objects;
    Check(LoadXmlFile(file, document.Out()), "reading " + file.string());
    Check(LoadObjects(document, MakeObject<XmlContext>(0), objects), "loading");
    return objects;
}

bool SaveAndReload(const std::filesystem::path& file) {
    Objects built = BuildFormats();
    built.emplace_back(BuildReportObjects().Get());
    const auto definition = BuildReportDefinition();
    AddChartsTo(definition);
    AddTextAndDrawings(definition);
    built.emplace_back(definition.Get());
    Save(built, file);
    std::printf("Saved %zu objects to %s\n", built.size(), file.c_str());

    const Objects loaded = Load(file);
    bool allEqual = true;
    for (size_t i = 0; i < built.size(); ++i) {
        const auto original = QueryAs<IDispatch>(built[i]);
        CComVariant equal;
        Check(CallMethod(original, u"Equals", {loaded.at(i).Get()}, equal.Out()), "comparing");
        std::printf("  %s read back %s\n", ToUtf8(Get(original, u"ClassName").bstrVal).c_str(),
                    equal.boolVal ? "equal" : "DIFFERENT");
        allEqual = allEqual && equal.boolVal;
    }
    return allEqual;
}

bool Run(const std::u16string& library, const std::filesystem::path& folder) {
    const auto registry = folder / "registry.reg";
    setenv("LAMIDOR_REGISTRY", registry.c_str(), 1);
    if (const HRESULT status = RegisterServerModule(library.c_str()); FAILED(status)) {
        Check(status, "registering (" + GetLastErrorText() + ")");
    }
    // Charts hold fields of the data side, and pictures and chart templates keep their bytes in byte arrays
    // of the common-objects library: both libraries are installed next to this one.
    for (const char* sibling : {"halvorn.so", "ostrel.so"}) {
        const auto path = std::filesystem::path(library).replace_filename(sibling);
        Check(RegisterServerModule(path.u16string().c_str()), "registering " + path.string());
    }
    std::printf("Registered the library in %s\n", registry.c_str());

    ShowLocking(library);
    const bool allEqual = SaveAndReload(folder / "formats.xml");

    // No other thread can be inside the library, so it need not stay unused for a while first.
    CoFreeUnusedLibrariesEx(0, 0);
    const bool unloaded = !GetModuleHandle(library.c_str());
    std::printf("Released everything; the library %s\n", unloaded ? "has unloaded" : "is STILL LOADED");
    return allEqual && unloaded;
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
