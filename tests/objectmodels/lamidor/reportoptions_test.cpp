// The report options: what a partial element set leaves, and the report style in their single element.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

using ReportOptionsTest = ModelTest;

TEST_F(ReportOptionsTest, AMissingElementGivesZeroOrNoneButLeavesAnEnumerationWithoutADefault) {
    const auto options = Create<coclass::ReportOptions>();
    // 3 differs from the 255 expected after the load, so a load that skipped the missing element
    // would show.
    Put(options, u"ReportStyle", 3);
    Put(options, u"PreferredView", 7);
    // No text exists for 7, yet the put takes it and the save writes an empty element instead of
    // failing.
    EXPECT_THAT(SaveXml(options), HasSubstr("<PreferredView/>"));
    Put(options, u"ConvertDateTimeType", 2);

    // The missing style goes to 255 and the missing numbers to 0, while the empty PreferredView
    // keeps the 7 put before.
    Require(LoadXml(options, "<PreferredView/><ConvertDateTimeType>todate</ConvertDateTimeType>"));
    EXPECT_EQ(GetText(options, u"ReportStyle"), "255");
    EXPECT_EQ(GetText(options, u"MaxNumOfRecords"), "0");
    EXPECT_EQ(GetText(options, u"NumOfCachedBatches"), "0");
    EXPECT_EQ(GetText(options, u"EnableAsyncQuery"), "0");
    EXPECT_EQ(GetText(options, u"PreferredView"), "7");
    EXPECT_EQ(GetText(options, u"ConvertDateTimeType"), "2");

    // The same empty element leaves a new object at 1, so the 7 above was the earlier value and
    // not a result of reading.
    const auto fresh = Create<coclass::ReportOptions>();
    Require(LoadXml(fresh, "<PreferredView/>"));
    EXPECT_EQ(GetText(fresh, u"PreferredView"), "1");
}

// Through a whole document, whose save no style that a put took or a load gave may fail.
TEST_F(ReportOptionsTest, AStyleIsWrittenAsItsOwnTextOrAsTheDefinitionWritesIt) {
    // The low byte selects the style, 0x100 adds the chart and 0x200 is dropped. A low byte
    // without a name is written as None, which loads as 255: 0x10A has the low byte 10, so it
    // comes back as 0x100 + 0xFF = 0x1FF.
    const struct {
        int32_t style;
        const char* text;
        int32_t reloaded;
    } cases[] = {
        {255, "None", 255},
        {0, "Standard", 0},
        {9, "MaroonTealBox", 9},
        {0x100, "WithChart", 0x100},
        {0x105, "ExecutiveLeadingBreak,WithChart", 0x105},
        {0x1FF, "None,WithChart", 0x1FF},
        {10, "None", 255},
        {0x10A, "None,WithChart", 0x1FF},
        {0x205, "ExecutiveLeadingBreak", 5},
        {-1, "None,WithChart", 0x1FF},
    };
    for (const auto& [style, text, reloaded] : cases) {
        SCOPED_TRACE(style);
        const auto document = Make<coclass::ReportDocument>();
        Put(At(document, {u"ReportOptions"}), u"ReportStyle", style);
        EXPECT_THAT(SaveXml(document), HasSubstr("<ReportStyle>" + std::string(text) + "</ReportStyle>"));
        EXPECT_EQ(GetText(At(Reloaded(document), {u"ReportOptions"}), u"ReportStyle"),
                  std::to_string(reloaded));
    }
}

TEST_F(ReportOptionsTest, AStoredStyleIsReadAsTheDefinitionReadsItsOwnAndSavesAgain) {
    // Names are trimmed, matched by case and combined: Shade is 7 and WithChart 0x100, which gives
    // 0x107. An unknown or empty text gives 255.
    const struct {
        const char* text;
        int32_t style;
        const char* saved;
    } cases[] = {
        {"Table", 3, "Table"},
        {"WithChart", 0x100, "WithChart"},
        {" Shade , WithChart ", 0x107, "Shade,WithChart"},
        {"MaroonTealBox,ExecutiveTrailingBreak", 15, "None"},
        {"standard", 255, "None"},
        {"", 255, "None"},
    };
    for (const auto& [text, style, saved] : cases) {
        SCOPED_TRACE(text);
        const auto document = Make<coclass::ReportDocument>();
        Require(LoadXml(document,
                        std::string("<ReportOptions xsi:type='TarvelReports.ReportOptions'><ReportStyle>") +
                            text + "</ReportStyle></ReportOptions>"));
        // Number and text are checked apart, since they can differ: 15 stays in the object but has
        // no name, so it is saved as None.
        EXPECT_EQ(GetText(At(document, {u"ReportOptions"}), u"ReportStyle"), std::to_string(style));
        EXPECT_THAT(SaveXml(document), HasSubstr("<ReportStyle>" + std::string(saved) + "</ReportStyle>"));
    }
}

}  // namespace
