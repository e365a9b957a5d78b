// The report definition: its lookups over every shape of layout, its report style, and a whole layout saved,
// loaded, cloned and compared.

#include <sstream>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

// Areas from a list of words: a kind, "m" and a kind for a multi-column area, or "-" for an empty slot.
// Each area is named by its position.
CComPtr<IQORReportDefinition> DefinitionOf(const std::string& layout) {
    const auto definition = Create<coclass::ReportDefinition>();
    const auto areas = GetObject(definition, u"Areas");
    std::istringstream words(layout);
    int position = 0;
    for (std::string word; words >> word; ++position) {
        if (word == "-") {
            Require(QueryAs<IQORAreas>(areas)->Add(nullptr));
            continue;
        }
        const bool columns = word.starts_with('m');
        const auto area = columns ? QueryAs<IDispatch>(Create<coclass::MultiColumnArea>())
                                  : QueryAs<IDispatch>(Create<coclass::Area>());
        Put(area, u"Kind", std::stoi(word.substr(columns)));
        Put(area, u"Name", ToUtf16(std::to_string(position)).c_str());
        Add(areas, area);
    }
    return definition;
}

// The name of what a lookup found, "-" for nothing; a failure fails the test.
std::string Found(HRESULT status, IQORArea* area) {
    EXPECT_EQ(status, area ? S_OK : S_FALSE);
    return area ? GetText(area, u"Name") : "-";
}

using ReportDefinitionTest = ModelTest;

TEST_F(ReportDefinitionTest, EachAreaLookupFindsItsKindFromItsEnd) {
    const struct {
        std::string layout;
        // report header, page header, group headers 0 and 1, details, group footers 0 and 1, page footer,
        // report footer
        std::string found;
    } cases[] = {
        {"", "- - - - - - - - -"},
        {"1 2 3 4 5 7 8", "0 1 2 - 3 4 - 5 6"},
        {"1 4 4 8", "0 - - - 1 - - - 3"},
        {"3 3 5 5", "- - 0 1 - 3 2 - -"},
        {"1 3 3 4 5 5 8", "0 - 1 2 3 5 4 - 6"},
        {"1 1 8 8 7 7 2 2", "0 6 - - - - - 5 3"},
        {"4 1 4 8 4", "1 - - - 2 - - - 3"},
        {"4 1 8", "1 - - - 0 - - - 2"},
        {"- 1 - m4 -", "1 - - - 3 - - - -"},
        {"- - -", "- - - - - - - - -"},
        {"0 6 255 99", "- - - - - - - - -"},
    };
    for (const auto& [layout, found] : cases) {
        SCOPED_TRACE(layout);
        const auto definition = DefinitionOf(layout);
        std::string got;
        const auto look = [&](auto&& lookup) {
            CComPtr<IQORArea> area;
            const HRESULT status = lookup(area.Out());
            got += (got.empty() ? "" : " ") + Found(status, area);
        };
        look([&](IQORArea** area) { return definition->get_ReportHeaderArea(area); });
        look([&](IQORArea** area) { return definition->get_PageHeaderArea(area); });
        look([&](IQORArea** area) { return definition->get_GroupHeaderArea(0, area); });
        look([&](IQORArea** area) { return definition->get_GroupHeaderArea(1, area); });
        look([&](IQORArea** area) { return definition->get_DetailArea(area); });
        look([&](IQORArea** area) { return definition->get_GroupFooterArea(0, area); });
        look([&](IQORArea** area) { return definition->get_GroupFooterArea(1, area); });
        look([&](IQORArea** area) { return definition->get_PageFooterArea(area); });
        look([&](IQORArea** area) { return definition->get_ReportFooterArea(area); });
        EXPECT_EQ(got, found);
    }
}

TEST_F(ReportDefinitionTest, ALookupWithNowhereToPutItsResultOrANegativeIndexFindsNothing) {
    const auto definition = DefinitionOf("3 5");
    CComPtr<IQORArea> area = Create<coclass::Area>();
    EXPECT_EQ(definition->get_GroupHeaderArea(-1, area.Out()), S_FALSE);
    EXPECT_EQ(area, nullptr);
    EXPECT_EQ(definition->get_GroupFooterArea(INT32_MIN, area.Out()), S_FALSE);
    EXPECT_EQ(definition->get_DetailArea(nullptr), E_POINTER);
    EXPECT_EQ(definition->get_GroupFooterArea(0, nullptr), E_POINTER);
    CComPtr<IQORSection> section;
    EXPECT_EQ(definition->FindSectionByName(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(definition->FindSectionByName(nullptr, section.Out()), E_INVALIDARG);
    CComPtr<IQORReportObject> object;
    EXPECT_EQ(definition->FindObjectByName(nullptr, object.Out()), E_INVALIDARG);
    for (const auto& reserved : {&IQORReportDefinition::reserved4, &IQORReportDefinition::reserved3,
                                 &IQORReportDefinition::reserved2, &IQORReportDefinition::reserved1})
        EXPECT_EQ((definition.Get()->*reserved)(), E_NOTIMPL);
}

TEST_F(ReportDefinitionTest, ANewDefinitionFindsNothingAndCreatesNothingWhileLooking) {
    const auto definition = Create<coclass::ReportDefinition>();
    EXPECT_EQ(GetText(definition, u"ReportStyle"), "255");
    CComPtr<IQORArea> area;
    CComPtr<IQORSection> section;
    CComPtr<IQORReportObject> object;
    EXPECT_EQ(definition->get_ReportHeaderArea(area.Out()), S_FALSE);
    EXPECT_EQ(definition->get_DetailArea(area.Out()), S_FALSE);
    EXPECT_EQ(definition->get_GroupHeaderArea(0, area.Out()), S_FALSE);
    EXPECT_EQ(definition->FindSectionByName(CComBSTR(u""), section.Out()), S_FALSE);
    EXPECT_EQ(definition->FindObjectByName(CComBSTR(u"Total"), object.Out()), S_FALSE);
    EXPECT_TRUE(!area && !section && !object);
    EXPECT_THAT(SaveXml(definition), HasSubstr("<Areas/>"));
}

// Sections and objects by name: "area: section(object object) section(...)", areas apart by "|". An empty
// name is "-" and stands for an empty slot.
CComPtr<IQORReportDefinition> LayoutOf(
    const std::vector<std::vector<std::pair<std::string, std::string>>>& areas) {
    const auto definition = Create<coclass::ReportDefinition>();
    const auto areaList = GetObject(definition, u"Areas");
    for (const auto& sections : areas) {
        const auto area = Create<coclass::Area>();
        Add(areaList, area);
        for (const auto& [sectionName, objectNames] : sections) {
            if (sectionName == "-") {
                Require(QueryAs<IQORSections>(GetObject(area, u"Sections"))->Add(nullptr));
                continue;
            }
            const auto section = Create<coclass::Section>();
            Put(section, u"Name", ToUtf16(sectionName).c_str());
            Add(GetObject(area, u"Sections"), section);
            std::istringstream words(objectNames);
            for (std::string name; words >> name;) {
                const auto objects = QueryAs<IQORReportObjects>(GetObject(section, u"ReportObjects"));
                if (name == "-") {
                    Require(objects->Add(nullptr));
                    continue;
                }
                const auto object = Create<coclass::ReportObject>();
                Put(object, u"Name", ToUtf16(name).c_str());
                Put(object, u"SectionName", ToUtf16(sectionName).c_str());
                Require(objects->Add(object));
            }
        }
    }
    Require(QueryAs<IQORAreas>(areaList)->Add(nullptr));
    return definition;
}

TEST_F(ReportDefinitionTest, NamesAreFoundInAnyCaseInTheOrderOfTheLayoutPastEmptySlots) {
    const auto definition = LayoutOf({{{"-", ""}, {"Header", "Title - Logo"}},
                                      {{"Body", "- total"}, {"body", "Total"}},
                                      {},
                                      {{"Footer", "TOTAL Page"}}});
    const std::pair<const OLECHAR*, std::string> sections[] = {
        {u"BODY", "Body"}, {u"footer", "Footer"}, {u"Foot", "-"}, {u"", "-"}, {u"Header ", "-"}};
    for (const auto& [name, found] : sections) {
        CComPtr<IQORSection> section;
        const HRESULT status = definition->FindSectionByName(CComBSTR(name), section.Out());
        EXPECT_EQ(status, section ? S_OK : S_FALSE);
        EXPECT_EQ(section ? GetText(section, u"Name") : "-", found) << ToUtf8(name);
    }
    const std::pair<const OLECHAR*, std::string> objects[] = {
        {u"Total", "total in Body"}, {u"logo", "Logo in Header"}, {u"page", "Page in Footer"}, {u"x", "-"}};
    for (const auto& [name, found] : objects) {
        CComPtr<IQORReportObject> object;
        const HRESULT status = definition->FindObjectByName(CComBSTR(name), object.Out());
        EXPECT_EQ(status, object ? S_OK : S_FALSE);
        EXPECT_EQ(object ? GetText(object, u"Name") + " in " + GetText(object, u"SectionName") : "-", found)
            << ToUtf8(name);
    }
}

TEST_F(ReportDefinitionTest, AFailureToReadTheLayoutIsAStatusWithItsErrorAndNotNothingFound) {
    const auto definition = LayoutOf({{{"Header", ""}}});
    Require(QueryAs<IQORAreas>(GetObject(definition, u"Areas"))->Add(Create<coclass::Area>()));
    UnregisterClass(coclass::Sections::clsid);

    CComPtr<IQORSection> section = Create<coclass::Section>();
    EXPECT_EQ(definition->FindSectionByName(CComBSTR(u"Footer"), section.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(section, nullptr);
    EXPECT_THAT(ThreadErrorDescription(), testing::EndsWith(" - Sections"));
    CComPtr<IQORReportObject> object;
    EXPECT_EQ(definition->FindObjectByName(CComBSTR(u"Total"), object.Out()), REGDB_E_CLASSNOTREG);
    // What comes before the failure is still found.
    EXPECT_EQ(definition->FindSectionByName(CComBSTR(u"header"), section.Out()), S_OK);
}

TEST_F(ReportDefinitionTest, TheReportStyleKeepsItsChartAndDropsWhatHasNoText) {
    const std::tuple<int32_t, const char*, int32_t> saved[] = {
        {255, "None", 255},
        {0, "Standard", 0},
        {0x105, "ExecutiveLeadingBreak,WithChart", 0x105},
        {0x100, "Standard,WithChart", 0x100},
        {0x1FF, "None,WithChart", 0x1FF},
        {10, "None", 255},
        {0x10A, "None,WithChart", 0x1FF},
        {0x205, "ExecutiveLeadingBreak", 5},
        {-1, "None,WithChart", 0x1FF},
    };
    for (const auto& [style, text, reloaded] : saved) {
        SCOPED_TRACE(style);
        const auto definition = Create<coclass::ReportDefinition>();
        Require(definition->put_ReportStyle(QzReportStyleEnum(style)));
        EXPECT_EQ(GetText(definition, u"ReportStyle"), std::to_string(style));
        EXPECT_THAT(SaveXml(definition), HasSubstr(std::string("<ReportStyle>") + text + "</ReportStyle>"));
        EXPECT_EQ(GetText(Reloaded(definition), u"ReportStyle"), std::to_string(reloaded));
    }

    const std::pair<const char*, int32_t> loaded[] = {
        {"<ReportStyle>Standard</ReportStyle>", 0},
        {"<ReportStyle>Standard,Sideways</ReportStyle>", 0},
        {"<ReportStyle>Sideways</ReportStyle>", 255},
        {"<ReportStyle>standard</ReportStyle>", 255},
        {"<ReportStyle> Table ,WithChart</ReportStyle>", 0x103},
        {"", 255},
    };
    for (const auto& [xml, style] : loaded) {
        const auto definition = Create<coclass::ReportDefinition>();
        Require(definition->put_ReportStyle(qzReportStyleShade));
        Require(LoadXml(definition, xml));
        EXPECT_EQ(GetText(definition, u"ReportStyle"), std::to_string(style)) << xml;
    }
}

TEST_F(ReportDefinitionTest, AWholeLayoutIsClonedSavedAndLoadedEqual) {
    const auto definition =
        LayoutOf({{{"Header", "Title"}}, {{"Body", "Amount Name"}}, {{"Footer", "Page"}}});
    Require(definition->put_ReportStyle(QzReportStyleEnum(0x103)));
    const auto areas = GetObject(definition, u"Areas");

    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(definition, VARIANT_FALSE), u"Areas"), areas));
    const auto deep = CloneOf(definition);
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"Areas"), areas));
    for (const auto& copy :
         {QueryAs<IDispatch>(deep), Reloaded(definition), Reloaded(definition, pxcShareContent)})
        EXPECT_TRUE(AreEqual(copy, definition));

    CComPtr<IQORReportObject> object;
    Require(deep->FindObjectByName(CComBSTR(u"name"), object.Out()));
    Put(object, u"Left", 10);
    EXPECT_FALSE(AreEqual(deep, definition));
    EXPECT_FALSE(AreEqual(Create<coclass::ReportDefinition>(), definition));
}

}  // namespace
