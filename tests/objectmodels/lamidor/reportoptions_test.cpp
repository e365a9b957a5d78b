// The report options: what a partial element set leaves, and the report style in their single element.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

using ReportOptionsTest = ModelTest;

TEST_F(ReportOptionsTest, AMissingElementGivesZeroOrNoneButLeavesAnEnumerationWithoutADefault) {
    const auto options = Create<coclass::ReportOptions>();
    Put(options, u"ReportStyle", 3);
    Put(options, u"PreferredView", 7);
    EXPECT_THAT(SaveXml(options), HasSubstr("<PreferredView/>"));
    Put(options, u"ConvertDateTimeType", 2);

    Require(LoadXml(options, "<PreferredView/><ConvertDateTimeType>todate</ConvertDateTimeType>"));
    EXPECT_EQ(GetText(options, u"ReportStyle"), "255");
    EXPECT_EQ(GetText(options, u"MaxNumOfRecords"), "0");
    EXPECT_EQ(GetText(options, u"NumOfCachedBatches"), "0");
    EXPECT_EQ(GetText(options, u"EnableAsyncQuery"), "0");
    EXPECT_EQ(GetText(options, u"PreferredView"), "7");
    EXPECT_EQ(GetText(options, u"ConvertDateTimeType"), "2");

    const auto fresh = Create<coclass::ReportOptions>();
    Require(LoadXml(fresh, "<PreferredView/>"));
    EXPECT_EQ(GetText(fresh, u"PreferredView"), "1");
}

TEST_F(ReportOptionsTest, AStyleIsWrittenAsItsOwnTextOrWithTheChartAfterItAndNeverLostUnsaid) {
    const struct {
        int32_t style;
        const char* text;  // null: the value cannot be written
    } cases[] = {
        {255, "None"},
        {0, "Standard"},
        {9, "MaroonTealBox"},
        {0x100, "WithChart"},
        {0x105, "ExecutiveLeadingBreak,WithChart"},
        {0x1FF, "None,WithChart"},
        {10, nullptr},
        {0x10A, nullptr},
        {0x205, nullptr},
        {-1, nullptr},
    };
    for (const auto& [style, text] : cases) {
        SCOPED_TRACE(style);
        const auto options = Create<coclass::ReportOptions>();
        Put(options, u"ReportStyle", style);
        if (!text) {
            EXPECT_EQ(QueryAs<ISPersistXml>(options)->Save(ElementWith(), 1, nullptr), E_INVALIDARG);
            continue;
        }
        EXPECT_THAT(SaveXml(options), HasSubstr("<ReportStyle>" + std::string(text) + "</ReportStyle>"));
        EXPECT_EQ(GetText(Reloaded(options), u"ReportStyle"), std::to_string(style));
    }
}

TEST_F(ReportOptionsTest, AStoredStyleIsReadAsTheDefinitionReadsItsOwn) {
    const std::pair<const char*, int32_t> cases[] = {
        {"Table", 3}, {"WithChart", 0x100}, {" Shade , WithChart ", 0x107}, {"standard", 255}, {"", 255},
    };
    for (const auto& [text, style] : cases) {
        SCOPED_TRACE(text);
        const auto options = Create<coclass::ReportOptions>();
        Require(LoadXml(options, std::string("<ReportStyle>") + text + "</ReportStyle>"));
        EXPECT_EQ(GetText(options, u"ReportStyle"), std::to_string(style));
    }
}

}  // namespace
