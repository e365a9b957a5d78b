// The classes that are a table of properties.

#include <latch>
#include <thread>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "platform/font/standard_font.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

// In the order of the elements. A row without a name is an element that the table does not set.
struct PropertyCase {
    const OLECHAR* name;
    std::string initial;
    const OLECHAR* put;
    std::string xml;
};

struct ClassCase {
    const char* label;
    CLSID clsid;
    std::vector<PropertyCase> properties;
};

const PropertyCase kNoFormulas{nullptr, "", nullptr, "<ConditionFormulas/>"};

std::vector<PropertyCase> operator+(std::vector<PropertyCase> first,
                                    const std::vector<PropertyCase>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<PropertyCase> kAreaFormatSwitches{
    {u"EnableSuppress", "-1", u"0", "<Suppress>false</Suppress>"},
    {u"EnableNewPageAfter", "0", u"-1", "<NewPageAfter>true</NewPageAfter>"},
    {u"EnableNewPageBefore", "0", u"-1", "<NewPageBefore>true</NewPageBefore>"},
    {u"EnableKeepTogether", "0", u"-1", "<KeepTogether>true</KeepTogether>"},
    {u"EnableResetPageNumberAfter", "0", u"-1", "<ResetPageNumberAfter>true</ResetPageNumberAfter>"},
    {u"EnablePrintAtBottomOfPage", "0", u"-1", "<PrintAtBottomOfPage>true</PrintAtBottomOfPage>"},
    {u"EnableHideForDrillDown", "0", u"-1", "<Hide>true</Hide>"},
    kNoFormulas};

const std::vector<PropertyCase> kAreaProperties{
    {nullptr, "", nullptr, "<Sections/>"},
    {u"Name", "", u"Details", "<Name>Details</Name>"},
    {u"Kind", "0", u"5", "<AreaPairType>qzs:Group</AreaPairType><AreaType>qzs:Footer</AreaType>"},
    {nullptr, "", nullptr, "<Format/>"}};

const ClassCase kClasses[] = {
    {"Border",
     coclass::Border::clsid,
     {{u"LeftLineStyle", "0", u"1", "<LeftLineStyle>Single</LeftLineStyle>"},
      {u"RightLineStyle", "0", u"2", "<RightLineStyle>Double</RightLineStyle>"},
      {u"TopLineStyle", "0", u"3", "<TopLineStyle>Dashed</TopLineStyle>"},
      {u"BottomLineStyle", "0", u"4", "<BottomLineStyle>Dotted</BottomLineStyle>"},
      {u"HasDropShadow", "0", u"-1", "<HasDropShadow>true</HasDropShadow>"},
      {u"BackgroundColor", "4294967295", u"2147483663", "<BackColor>-2147483633</BackColor>"},
      {u"BorderColor", "0", u"255", "<BorderColor>255</BorderColor>"},
      {u"EnableTightHorizontal", "0", u"-1", "<TightHorizontal>true</TightHorizontal>"},
      kNoFormulas}},
    {"ObjectFormat",
     coclass::ObjectFormat::clsid,
     {{u"EnableCanGrow", "0", u"-1", "<CanGrow>true</CanGrow>"},
      {u"EnableSuppress", "0", u"-1", "<Suppress>true</Suppress>"},
      {u"EnableCloseAtPageBreak", "-1", u"0", "<CloseAtPageBreak>false</CloseAtPageBreak>"},
      {u"EnableKeepTogether", "-1", u"0", "<KeepTogether>false</KeepTogether>"},
      {u"HorizontalAlignment", "0", u"2", "<HorizontalAlignment>HorizontalCenter</HorizontalAlignment>"},
      {u"ToolTipText", "", u" a<b & 😀 ", "<ToolTipText> a&lt;b &amp; 😀 </ToolTipText>"},
      {u"CssClass", "", u" ", "<CssClass>&#32;</CssClass>"},
      kNoFormulas,
      {u"HyperlinkText", "", u"mailto:me", "<HyperlinkText>mailto:me</HyperlinkText>"},
      {u"HyperlinkType", "6", u"1", "<HyperlinkType>Email</HyperlinkType>"},
      {u"TextRotationAngle", "0", u"2", "<TextRotationAngle>Rotate270</TextRotationAngle>"}}},
    {"PictureFormat",
     coclass::PictureFormat::clsid,
     {{u"LeftCropping", "0", u"-200", "<LeftCropping>-200</LeftCropping>"},
      {u"TopCropping", "0", u"2", "<TopCropping>2</TopCropping>"},
      {u"RightCropping", "0", u"2147483647", "<RightCropping>2147483647</RightCropping>"},
      {u"BottomCropping", "0", u"4", "<BottomCropping>4</BottomCropping>"}}},
    {"Font",
     coclass::Font::clsid,
     {{u"Name", ToUtf8(GetDefaultGuiFontFace()), u"Georgia", "<Name>Georgia</Name>"},
      {u"Size", "10", u"-0.5", "<Size.Low>-5000</Size.Low><Size.High>-1</Size.High>"},
      {u"Bold", "0", u"-1", "<Bold>true</Bold>"},
      {u"Italic", "0", u"-1", "<Italic>true</Italic>"},
      {u"Underline", "0", u"-1", "<Underline>true</Underline>"},
      {u"Strikethrough", "0", u"-1", "<Strikethrough>true</Strikethrough>"},
      {u"Weight", "400", u"800", "<Weight>800</Weight>"},
      {u"Charset", "1", u"-2", "<Charset>-2</Charset>"}}},
    {"ConditionFormula",
     coclass::ConditionFormula::clsid,
     {{u"Syntax", "1", u"-1", "<Syntax>SQL</Syntax>"}, {u"Text", "", u"x", "<Text>x</Text>"}}},
    {"TabStop",
     coclass::TabStop::clsid,
     {{u"Alignment", "0", u"3", "<Alignment>Right</Alignment>"},
      {u"XOffset", "0", u"720", "<XOffset>720</XOffset>"}}},
    {"NumericFieldFormat",
     coclass::NumericFieldFormat::clsid,
     {{u"CurrencySymbolFormat", "0", u"2", "<CurrencySymbolFormat>FloatingSymbol</CurrencySymbolFormat>"},
      {u"RoundingFormat", "9", u"17", "<RoundingFormat>Million</RoundingFormat>"},
      {u"NegativeFormat", "1", u"3", "<NegativeFormat>Bracketed</NegativeFormat>"},
      {u"NDecimalPlaces", "2", u"-3", "<NDecimalPlaces>-3</NDecimalPlaces>"},
      {u"EnableUseLeadZero", "0", u"-1", "<UseLeadZero>true</UseLeadZero>"},
      {u"EnableSuppressIfZero", "0", u"-1", "<SuppressIfZero>true</SuppressIfZero>"},
      {u"ThousandsSeparator", "-1", u"0", "<ThousandsSeparator>false</ThousandsSeparator>"},
      {u"ThousandSymbol", "", u" ", "<ThousandSymbol>&#32;</ThousandSymbol>"},
      {u"DecimalSymbol", "", u",", "<DecimalSymbol>,</DecimalSymbol>"},
      {u"CurrencySymbol", "", u"€ ", "<CurrencySymbol>€ </CurrencySymbol>"},
      {u"OneCurrencySymbolPerPage", "0", u"-1", "<OneCurrencySymbolPerPage>true</OneCurrencySymbolPerPage>"},
      {u"DisplayReverseSign", "0", u"-1", "<DisplayReverseSign>true</DisplayReverseSign>"},
      {u"ZeroValueString", "", u" - ", "<ZeroValueString> - </ZeroValueString>"},
      {u"CurrencyPosition", "0", u"3",
       "<CurrencyPosition>TrailingCurrencyOutsideNegative</CurrencyPosition>"},
      kNoFormulas}},
    {"DateFieldFormat",
     coclass::DateFieldFormat::clsid,
     {{u"YearFormat", "0", u"1", "<YearFormat>LongYear</YearFormat>"},
      {u"MonthFormat", "1", u"3", "<MonthFormat>LongMonth</MonthFormat>"},
      {u"DayFormat", "1", u"0", "<DayFormat>NumericDay</DayFormat>"},
      {u"SystemDefaultType", "1", u"2", "<SystemDefaultType>NotUsingDefaults</SystemDefaultType>"},
      {u"DateOrder", "2", u"1", "<DateOrder>DayMonthYear</DateOrder>"},
      {u"DayOfWeekType", "2", u"1", "<DayOfWeekType>LongType</DayOfWeekType>"},
      {u"DayOfWeekPosition", "0", u"1", "<DayOfWeekPosition>TrailingPosition</DayOfWeekPosition>"},
      {u"EraType", "2", u"0", "<EraType>ShortEra</EraType>"},
      {u"CalendarType", "1", u"3", "<CalendarType>JapaneseCalendar</CalendarType>"},
      {u"DayOfWeekSeparator", "", u", ", "<DayOfWeekSeparator>, </DayOfWeekSeparator>"},
      {u"DateFirstSeparator", "/", u".", "<DateFirstSeparator>.</DateFirstSeparator>"},
      {u"DateSecondSeparator", "/", u" - ", "<DateSecondSeparator> - </DateSecondSeparator>"},
      {u"DatePrefixSeparator", "", u" (", "<DatePrefixSeparator> (</DatePrefixSeparator>"},
      {u"DateSuffixSeparator", "", u") ", "<DateSuffixSeparator>) </DateSuffixSeparator>"},
      kNoFormulas}},
    {"TimeFieldFormat",
     coclass::TimeFieldFormat::clsid,
     {{u"HourMinuteSeparator", ":", u"h", "<HourMinuteSeparator>h</HourMinuteSeparator>"},
      {u"MinuteSecondSeparator", ":", u"' ", "<MinuteSecondSeparator>' </MinuteSecondSeparator>"},
      {u"AMString", " AM", u" a.m.", "<AMString> a.m.</AMString>"},
      {u"PMString", " PM", u"pm ", "<PMString>pm </PMString>"},
      {u"SecondFormat", "0", u"2", "<SecondFormat>NoSecond</SecondFormat>"},
      {u"MinuteFormat", "0", u"1", "<MinuteFormat>NoLeadingZeroNumericMinute</MinuteFormat>"},
      {u"HourFormat", "0", u"1", "<HourFormat>NoLeadingZeroNumericHour</HourFormat>"},
      {u"AMPMFormat", "1", u"0", "<AMPMFormat>Before</AMPMFormat>"},
      {u"TimeBase", "0", u"1", "<TimeBase>24Hour</TimeBase>"},
      kNoFormulas}},
    {"DateTimeFieldFormat",
     coclass::DateTimeFieldFormat::clsid,
     {{u"DateTimeSeparator", "  ", u" at ", "<DateTimeSeparator> at </DateTimeSeparator>"},
      {u"DateTimeOrder", "0", u"3", "<DateTimeOrder>TimeOnly</DateTimeOrder>"},
      kNoFormulas}},
    {"BooleanFieldFormat",
     coclass::BooleanFieldFormat::clsid,
     {{u"OutputFormat", "0", u"4", "<OutputFormat>OneOrZero</OutputFormat>"}, kNoFormulas}},
    {"StringFieldFormat",
     coclass::StringFieldFormat::clsid,
     {{u"MaxNumberOfLines", "0", u"3", "<MaxNumberOfLines>3</MaxNumberOfLines>"},
      {u"CharacterSpacing", "0", u"-20", "<CharacterSpacing>-20</CharacterSpacing>"},
      {u"TextFormat", "0", u"2", "<TextFormat>HTMLText</TextFormat>"},
      {nullptr, "", nullptr, "<IndentAndSpacingFormat/>"},
      {u"ReadingOrder", "0", u"1", "<ReadingOrder>RightToLeft</ReadingOrder>"},
      {u"EnableWordWrap", "-1", u"0", "<EnableWordWrap>false</EnableWordWrap>"}}},
    {"CommonFieldFormat",
     coclass::CommonFieldFormat::clsid,
     {{u"EnableSuppressIfDuplicated", "0", u"-1", "<SuppressIfDuplicated>true</SuppressIfDuplicated>"},
      {u"EnableSystemDefault", "-1", u"0", "<UseSystemDefault>false</UseSystemDefault>"},
      kNoFormulas}},
    {"IndentAndSpacingFormat",
     coclass::IndentAndSpacingFormat::clsid,
     {{u"FirstLineIndent", "0", u"-720", "<FirstLineIndent>-720</FirstLineIndent>"},
      {u"LeftIndent", "0", u"360", "<LeftIndent>360</LeftIndent>"},
      {u"RightIndent", "0", u"2147483647", "<RightIndent>2147483647</RightIndent>"},
      {u"LineSpacingType", "0", u"1", "<LineSpacingType>Exact</LineSpacingType>"},
      {u"LineSpacing", "1", u"1.5", "<LineSpacing>1.5</LineSpacing>"}}},
    {"TextObjectFormat",
     coclass::TextObjectFormat::clsid,
     {{u"EnableSuppressIfDuplicated", "0", u"-1", "<SuppressIfDuplicated>true</SuppressIfDuplicated>"},
      {u"EnableSuppressEmbedBlankLines", "0", u"-1",
       "<SuppressEmbedBlankLines>true</SuppressEmbedBlankLines>"}}},
    {"ChartTextOptions",
     coclass::ChartTextOptions::clsid,
     {{u"Title", "", u"Sales", "<Title>Sales</Title>"},
      {u"Subtitle", "", u"by region", "<Subtitle>by region</Subtitle>"},
      {u"Footnote", "", u"2024", "<Footnote>2024</Footnote>"},
      {nullptr, "", nullptr, "<TitleFont/>"},
      {nullptr, "", nullptr, "<SubtitleFont/>"},
      {nullptr, "", nullptr, "<FootnoteFont/>"}}},
    {"ChartDefinition",
     coclass::ChartDefinition::clsid,
     {{u"ChartType", "0", u"3", "<ChartType>OLAP</ChartType>"},
      {nullptr, "", nullptr, "<ConditionFields/><DataFields/>"}}},
    {"CrossTabGridOptions",
     coclass::CrossTabGridOptions::clsid,
     {{u"ColumnGrandTotalColor", "0", u"4294967295", "<ColumnGrandTotalColor>-1</ColumnGrandTotalColor>"},
      {u"RowGrandTotalColor", "0", u"255", "<RowGrandTotalColor>255</RowGrandTotalColor>"},
      {u"EnableRepeatRowLabels", "0", u"-1", "<RepeatRowLabels>true</RepeatRowLabels>"},
      {u"EnableSuppressColumnGrandTotals", "0", u"-1",
       "<SuppressColumnGrandTotals>true</SuppressColumnGrandTotals>"},
      {u"EnableSuppressRowGrandTotals", "0", u"-1", "<SuppressRowGrandTotals>true</SuppressRowGrandTotals>"},
      {u"EnableKeepColumnsTogether", "0", u"-1", "<KeepColumnsTogether>true</KeepColumnsTogether>"},
      {u"EnableSuppressEmptyColumns", "0", u"-1", "<SuppressEmptyColumns>true</SuppressEmptyColumns>"},
      {u"EnableSuppressEmptyRows", "0", u"-1", "<SuppressEmptyRows>true</SuppressEmptyRows>"},
      {u"EnableShowCellMargins", "0", u"-1", "<ShowCellMargins>true</ShowCellMargins>"},
      {u"EnableShowGrid", "0", u"-1", "<ShowGrid>true</ShowGrid>"}}},
    {"SubreportLink",
     coclass::SubreportLink::clsid,
     {{u"MainReportFieldName", "", u"{Orders.Customer}",
       "<MainReportFieldName>{Orders.Customer}</MainReportFieldName>"},
      {u"SubreportFieldName", "", u"?Customer", "<SubreportFieldName>?Customer</SubreportFieldName>"}}},
    {"ReportPartID",
     coclass::ReportPartID::clsid,
     {{u"Name", "", u"n", "<Name>n</Name>"}, {u"DataContext", "", u"c", "<DataContext>c</DataContext>"}}},
    {"ExcelViewInfo",
     coclass::ExcelViewInfo::clsid,
     {{nullptr, "", nullptr, "<GroupPath/>"},
      {u"LinkedData", "0", u"-1", "<LinkedData>true</LinkedData>"},
      {u"SelectedData", "0", u"-1", "<SelectedData>true</SelectedData>"},
      {u"Dirty", "-1", u"0", "<Dirty>false</Dirty>"},
      {nullptr, "", nullptr, "<SearchFilter/><SearchFields/>"},
      {u"DestinationSheet", "", u"Sheet 1", "<Sheet>Sheet 1</Sheet>"},
      {u"DestinationTable", "", u"Sales", "<Table>Sales</Table>"},
      {u"DestinationRange", "", u"A1:C9", "<Range>A1:C9</Range>"}}},
    {"RepositoryLogonInfo",
     coclass::RepositoryLogonInfo::clsid,
     {{u"UserName", "", u"me", "<UserName>me</UserName>"},
      {u"Password", "", u"not 4 U",
       "<Password EncrAlgo=\"KW5-EncryptPasswordDB\">#???F@SF?ufbGJO?\?</Password>"}}},
    {"AreaFormat", coclass::AreaFormat::clsid, kAreaFormatSwitches},
    {"GroupAreaFormat", coclass::GroupAreaFormat::clsid,
     kAreaFormatSwitches +
         std::vector<PropertyCase>{
             {u"EnableRepeatGroupHeader", "0", u"-1", "<RepeatGroupHeader>true</RepeatGroupHeader>"},
             {u"EnableKeepGroupTogether", "0", u"-1", "<KeepGroupTogether>true</KeepGroupTogether>"}}},
    {"SectionFormat",
     coclass::SectionFormat::clsid,
     {{u"CssClass", "", u"band", "<CssClass>band</CssClass>"},
      {u"BackgroundColor", "4294967295", u"255", "<BackColor>255</BackColor>"},
      {u"EnableSuppress", "0", u"-1", "<Suppress>true</Suppress>"},
      {u"EnableNewPageAfter", "0", u"-1", "<NewPageAfter>true</NewPageAfter>"},
      {u"EnableNewPageBefore", "0", u"-1", "<NewPageBefore>true</NewPageBefore>"},
      {u"EnableKeepTogether", "-1", u"0", "<KeepTogether>false</KeepTogether>"},
      {u"EnablePrintAtBottomOfPage", "0", u"-1", "<PrintAtBottomOfPage>true</PrintAtBottomOfPage>"},
      {u"EnableResetPageNumberAfter", "0", u"-1", "<ResetPageNumberAfter>true</ResetPageNumberAfter>"},
      {u"EnableSuppressIfBlank", "0", u"-1", "<SuppressIfBlank>true</SuppressIfBlank>"},
      {u"EnableUnderlaySection", "0", u"-1", "<UnderlaySection>true</UnderlaySection>"},
      kNoFormulas}},
    {"Section",
     coclass::Section::clsid,
     {{u"SectionCode", "0", u"7", "<SectionCode>7</SectionCode>"},
      {u"Kind", "0", u"4", "<AreaPairType>qzs:Details</AreaPairType><AreaType>qzs:Details</AreaType>"},
      {u"Name", "", u"Body", "<Name>Body</Name>"},
      {u"Width", "0", u"11520", "<Width>11520</Width>"},
      {u"Height", "0", u"-1", "<Height>-1</Height>"},
      {nullptr, "", nullptr, "<Format/>"},
      {nullptr, "", nullptr, "<Objects/>"}}},
    {"ReportOptions",
     coclass::ReportOptions::clsid,
     {{u"EnableUseDummyData", "0", u"-1", "<EnableUseDummyData>true</EnableUseDummyData>"},
      {u"EnableVerifyOnEveryPrint", "0", u"-1", "<EnableVerifyOnEveryPrint>true</EnableVerifyOnEveryPrint>"},
      {u"EnableUseCaseInsensitiveSQLData", "-1", u"0",
       "<EnableUseCaseInsensitiveSQLData>false</EnableUseCaseInsensitiveSQLData>"},
      {u"ConvertDateTimeType", "3", u"1", "<ConvertDateTimeType>ToString</ConvertDateTimeType>"},
      {u"EnableTranslateDOSMemos", "-1", u"0", "<EnableTranslateDOSMemos>false</EnableTranslateDOSMemos>"},
      {u"EnableTranslateDOSStrings", "-1", u"0",
       "<EnableTranslateDOSStrings>false</EnableTranslateDOSStrings>"},
      {u"EnableUseIndexForSpeed", "-1", u"0", "<EnableUseIndexForSpeed>false</EnableUseIndexForSpeed>"},
      {u"EnableAsyncQuery", "-1", u"0", "<EnableAsyncQuery>false</EnableAsyncQuery>"},
      {u"EnableSelectDistinctRecords", "-1", u"0",
       "<EnableSelectDistinctRecords>false</EnableSelectDistinctRecords>"},
      {u"EnableSaveSummariesWithReport", "-1", u"0",
       "<EnableSaveSummariesWithReport>false</EnableSaveSummariesWithReport>"},
      {u"EnableSaveDataWithReport", "-1", u"0", "<EnableSaveDataWithReport>false</EnableSaveDataWithReport>"},
      {u"EnablePushDownGroupBy", "0", u"-1", "<EnablePushDownGroupBy>true</EnablePushDownGroupBy>"},
      {u"DisplayGroupContentView", "0", u"-1", "<DisplayGroupContentView>true</DisplayGroupContentView>"},
      {u"PreferredView", "1", u"4", "<PreferredView>ExcelView</PreferredView>"},
      {u"CanSelectDistinctRecords", "-1", u"0", "<CanSelectDistinctRecords>false</CanSelectDistinctRecords>"},
      {u"CanSetTableLocation", "0", u"-1", "<CanSetTableLocation>true</CanSetTableLocation>"},
      {u"MaxNumOfRecords", "-1", u"500", "<MaxNumOfRecords>500</MaxNumOfRecords>"},
      {u"InitialReportPartName", "", u"Chart1", "<InitialReportPartName>Chart1</InitialReportPartName>"},
      {u"InitialDataContext", "", u"/Sales", "<InitialDataContext>/Sales</InitialDataContext>"},
      {u"RowsetBatchSize", "0", u"100", "<RowsetBatchSize>100</RowsetBatchSize>"},
      {u"NumOfBrowsingRecords", "0", u"2000", "<NumOfBrowsingRecords>2000</NumOfBrowsingRecords>"},
      {u"CubeBuilderType", "0", u"2", "<CubeBuilderType>2</CubeBuilderType>"},
      {u"ReportStyle", "255", u"7", "<ReportStyle>Shade</ReportStyle>"},
      {u"NumOfCachedBatches", "-1", u"4", "<NumOfCachedBatches>4</NumOfCachedBatches>"}}},
    {"ParagraphElement", coclass::ParagraphElement::clsid, {{nullptr, "", nullptr, "<FontColor/>"}}},
    {"ParagraphTextElement",
     coclass::ParagraphTextElement::clsid,
     {{nullptr, "", nullptr, "<FontColor/>"},
      {u"Kind", "2", u"3", "<Kind>Tab</Kind>"},
      {u"Text", "", u"a b", "<Text>a b</Text>"},
      {u"CharacterSpacing", "0", u"-3", "<CharacterSpacing>-3</CharacterSpacing>"}}},
    {"Area", coclass::Area::clsid, kAreaProperties},
    {"MultiColumnArea", coclass::MultiColumnArea::clsid,
     kAreaProperties +
         std::vector<PropertyCase>{{u"HorizontalGap", "0", u"-3", "<HorizontalGap>-3</HorizontalGap>"},
                                   {u"DetailHeight", "0", u"40", "<DetailHeight>40</DetailHeight>"},
                                   {u"DetailWidth", "0", u"300", "<DetailWidth>300</DetailWidth>"}}},
    {"ParagraphFieldElement",
     coclass::ParagraphFieldElement::clsid,
     {{nullptr, "", nullptr, "<FontColor/>"},
      {u"Kind", "1", u"2", "<Kind>Text</Kind>"},
      {u"DataSource", "", u"{Orders.Amount}", "<DataSource>{Orders.Amount}</DataSource>"},
      {nullptr, "", nullptr, "<FieldFormat/>"}}},
    {"Paragraph",
     coclass::Paragraph::clsid,
     {{nullptr, "", nullptr, "<TabStops/><Elements/><IndentAndSpacingFormat/>"},
      {u"Alignment", "1", u"4", "<Alignment>Justified</Alignment>"},
      {u"ReadingOrder", "0", u"1", "<ReadingOrder>RightToLeft</ReadingOrder>"}}},
};

class PropertyTest : public ModelTest, public testing::WithParamInterface<ClassCase> {
protected:
    CComPtr<IDispatch> NewObject() {
        CComPtr<IDispatch> object;
        Require(object.CoCreateInstance(GetParam().clsid));
        return object;
    }
};

TEST_P(PropertyTest, EachPropertyHasItsDefaultAndIsCopiedComparedSavedAndLoaded) {
    const auto all = NewObject();
    std::string xml;
    for (const PropertyCase& property : GetParam().properties) {
        xml += property.xml;
        if (!property.name) continue;
        SCOPED_TRACE(ToUtf8(property.name));
        const auto one = NewObject();
        EXPECT_EQ(GetText(one, property.name), property.initial);

        Put(one, property.name, property.put);
        Put(all, property.name, property.put);
        EXPECT_FALSE(AreEqual(one, NewObject()));
        for (const auto& copy : {one, CloneOf(one), Reloaded(one), Reloaded(one, pxcSkipEmptyValues)}) {
            EXPECT_EQ(GetText(copy, property.name), ToUtf8(property.put));
            EXPECT_TRUE(AreEqual(one, copy));
        }
    }
    EXPECT_EQ(SaveXml(all), xml);
}

INSTANTIATE_TEST_SUITE_P(Formats, PropertyTest, testing::ValuesIn(kClasses),
                         [](const auto& info) { return info.param.label; });

using FormatTest = ModelTest;

// A truth value of 1, which is neither VARIANT_TRUE nor VARIANT_FALSE.
CComVariant TrueAsOne() {
    CComVariant value;
    value.vt = VT_BOOL;
    value.boolVal = 1;
    return value;
}

TEST_F(FormatTest, SomeFlagsAreKeptAsGivenAndOthersNormalisedButCopiesAndLoadsAlwaysNormalise) {
    const struct {
        CLSID clsid;
        const OLECHAR* name;
        VARIANT_BOOL readBack;
    } cases[] = {
        {coclass::Border::clsid, u"HasDropShadow", 1},
        {coclass::TextObjectFormat::clsid, u"EnableSuppressIfDuplicated", 1},
        {coclass::TextObjectFormat::clsid, u"EnableSuppressEmbedBlankLines", 1},
        {coclass::CommonFieldFormat::clsid, u"EnableSuppressIfDuplicated", 1},
        {coclass::CommonFieldFormat::clsid, u"EnableSystemDefault", 1},
        {coclass::ObjectFormat::clsid, u"EnableSuppress", VARIANT_TRUE},
        {coclass::NumericFieldFormat::clsid, u"ThousandsSeparator", VARIANT_TRUE},
        {coclass::StringFieldFormat::clsid, u"EnableWordWrap", VARIANT_TRUE},
        {coclass::ExcelViewInfo::clsid, u"LinkedData", VARIANT_TRUE},
        {coclass::ExcelViewInfo::clsid, u"SelectedData", VARIANT_TRUE},
        {coclass::ExcelViewInfo::clsid, u"Dirty", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableShowGrid", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableShowCellMargins", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableSuppressEmptyRows", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableSuppressEmptyColumns", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableKeepColumnsTogether", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableSuppressRowGrandTotals", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableSuppressColumnGrandTotals", VARIANT_TRUE},
        {coclass::CrossTabGridOptions::clsid, u"EnableRepeatRowLabels", VARIANT_TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        CComPtr<IDispatch> format;
        Require(format.CoCreateInstance(c.clsid));
        Put(format, c.name, TrueAsOne());
        EXPECT_EQ(Get(format, c.name).boolVal, c.readBack);
        for (const auto& copy : {CloneOf(format), Reloaded(format)}) {
            EXPECT_EQ(Get(copy, c.name).boolVal, VARIANT_TRUE);
            EXPECT_TRUE(AreEqual(format, copy));
        }
    }
}

TEST_F(FormatTest, AMissingElementClearsAValueButLeavesAnEnumeration) {
    const auto format = Create<coclass::ObjectFormat>();
    Put(format, u"CssClass", u"old");
    Put(format, u"HorizontalAlignment", 3);
    Put(format, u"TextRotationAngle", 99);
    EXPECT_THAT(SaveXml(format), HasSubstr("<TextRotationAngle/>"));

    Require(LoadXml(format, "<HorizontalAlignment>left</HorizontalAlignment><TextRotationAngle/>"));
    EXPECT_EQ(GetText(format, u"EnableKeepTogether"), "0");
    EXPECT_EQ(GetText(format, u"CssClass"), "");
    EXPECT_EQ(GetText(format, u"HyperlinkType"), "6");
    EXPECT_EQ(GetText(format, u"HorizontalAlignment"), "3");
    EXPECT_EQ(GetText(format, u"TextRotationAngle"), "99");
}

TEST_F(FormatTest, AnEmptyElementDoesNotRestoreTheDefaultsButKeepsTheEnumerations) {
    const struct {
        CLSID clsid;
        const OLECHAR* name;
        CComVariant put;  // before the load, unless empty
        std::string loaded;
    } cases[] = {
        {coclass::IndentAndSpacingFormat::clsid, u"LineSpacing", {}, "0"},
        {coclass::IndentAndSpacingFormat::clsid, u"LineSpacingType", 1, "1"},
        {coclass::IndentAndSpacingFormat::clsid, u"LineSpacingType", 5, "5"},
        {coclass::TextObjectFormat::clsid, u"EnableSuppressEmbedBlankLines", true, "0"},
        {coclass::NumericFieldFormat::clsid, u"NDecimalPlaces", {}, "0"},
        {coclass::NumericFieldFormat::clsid, u"RoundingFormat", {}, "9"},
        {coclass::NumericFieldFormat::clsid, u"ThousandsSeparator", {}, "0"},
        {coclass::DateFieldFormat::clsid, u"DateFirstSeparator", {}, ""},
        {coclass::DateFieldFormat::clsid, u"DateOrder", {}, "2"},
        {coclass::TimeFieldFormat::clsid, u"AMString", {}, ""},
        {coclass::TimeFieldFormat::clsid, u"AMPMFormat", {}, "1"},
        {coclass::DateTimeFieldFormat::clsid, u"DateTimeSeparator", {}, ""},
        {coclass::DateTimeFieldFormat::clsid, u"DateTimeOrder", 2, "2"},
        {coclass::BooleanFieldFormat::clsid, u"OutputFormat", 3, "3"},
        {coclass::StringFieldFormat::clsid, u"EnableWordWrap", {}, "0"},
        {coclass::StringFieldFormat::clsid, u"TextFormat", 1, "1"},
        {coclass::CommonFieldFormat::clsid, u"EnableSystemDefault", {}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        CComPtr<IDispatch> format;
        Require(format.CoCreateInstance(c.clsid));
        if (c.put.vt != VT_EMPTY) Put(format, c.name, c.put);
        Require(LoadXml(format, ""));
        EXPECT_EQ(GetText(format, c.name), c.loaded);
    }
}

TEST_F(FormatTest, TextsEndAtAZeroAndAreComparedExactlyWithNullEqualToEmpty) {
    const auto a = Create<coclass::ObjectFormat>(), b = Create<coclass::ObjectFormat>();
    CComBSTR text;
    Require(a->get_ToolTipText(text.Out()));
    EXPECT_NE(text.Get(), nullptr);
    Put(a, u"ToolTipText", u"");
    EXPECT_TRUE(AreEqual(a, b));

    Require(a->put_ToolTipText(CComBSTR(std::u16string_view(u"tip\0more", 8))));
    EXPECT_EQ(GetText(a, u"ToolTipText"), "tip");
    Put(b, u"ToolTipText", u"Tip");
    EXPECT_FALSE(AreEqual(a, b));
}

TEST_F(FormatTest, ABlankMakesATextDifferentButNullEqualsEmpty) {
    const struct {
        CLSID clsid;
        const OLECHAR* name;
        const OLECHAR *first, *second;
        bool equal;
    } cases[] = {
        {coclass::NumericFieldFormat::clsid, u"CurrencySymbol", u"€", u"€ ", false},
        {coclass::NumericFieldFormat::clsid, u"DecimalSymbol", nullptr, u"", true},
        {coclass::DateFieldFormat::clsid, u"DatePrefixSeparator", u"(", u"", false},
        {coclass::TimeFieldFormat::clsid, u"AMString", u" AM", u"AM", false},
        {coclass::DateTimeFieldFormat::clsid, u"DateTimeSeparator", nullptr, u"", true},
        {coclass::DateTimeFieldFormat::clsid, u"DateTimeSeparator", u" ", u"  ", false},
        {coclass::SubreportObject::clsid, u"SubreportName", nullptr, u"", true},
        {coclass::SubreportObject::clsid, u"SubreportName", u"Orders", u"orders", false},
        {coclass::SubreportLink::clsid, u"MainReportFieldName", nullptr, u"", true},
        {coclass::SubreportLink::clsid, u"SubreportFieldName", nullptr, u"", true},
        {coclass::SubreportLink::clsid, u"SubreportFieldName", u"?Id", u"?ID", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        CComPtr<IDispatch> first, second;
        Require(first.CoCreateInstance(c.clsid));
        Require(second.CoCreateInstance(c.clsid));
        Put(first, c.name, c.first);
        Put(second, c.name, c.second);
        EXPECT_EQ(AreEqual(first, second), c.equal);
    }
}

TEST_F(FormatTest, TheDateTimeSeparatorHandsOutAnEmptyTextAsNull) {
    const auto format = Create<coclass::DateTimeFieldFormat>();
    EXPECT_EQ(format->get_DateTimeSeparator(nullptr), E_POINTER);
    Require(format->put_DateTimeSeparator(CComBSTR(u"")));
    CComBSTR text(u"old");
    Require(format->get_DateTimeSeparator(text.Out()));
    EXPECT_EQ(text.Get(), nullptr);

    Require(format->put_DateTimeSeparator(CComBSTR(std::u16string_view(u" \0more", 6))));
    Require(format->get_DateTimeSeparator(text.Out()));
    EXPECT_EQ(text.View(), u" ");
    EXPECT_EQ(SaveXml(format),
              "<DateTimeSeparator>&#32;</DateTimeSeparator><DateTimeOrder>DateThenTime</DateTimeOrder>"
              "<ConditionFormulas/>");
}

TEST_F(FormatTest, FormulasAreClonedOrSharedComparedAndSavedOnlyWhenThereAreAny) {
    for (const CLSID& clsid :
         {coclass::Border::clsid, coclass::FontColor::clsid, coclass::ObjectFormat::clsid,
          coclass::CommonFieldFormat::clsid, coclass::NumericFieldFormat::clsid,
          coclass::DateFieldFormat::clsid, coclass::TimeFieldFormat::clsid,
          coclass::DateTimeFieldFormat::clsid, coclass::BooleanFieldFormat::clsid}) {
        CComPtr<IDispatch> format;
        Require(format.CoCreateInstance(clsid));
        SCOPED_TRACE(GetText(format, u"ClassName"));
        const auto plain = CloneOf(format);
        const auto formulas = GetObject(format, u"ConditionFormulas");
        EXPECT_EQ(GetText(formulas, u"ClassName"), GetText(format, u"ClassName") + "ConditionFormulas");
        EXPECT_THAT(SaveXml(format), HasSubstr("<ConditionFormulas/>"));
        EXPECT_TRUE(AreEqual(format, plain));

        Put(GetObject(formulas, u"Formula", {1}), u"Text", u"x");
        EXPECT_FALSE(AreEqual(format, plain));
        EXPECT_TRUE(AreEqual(format, Reloaded(format)));
        EXPECT_TRUE(IsSameObject(GetObject(CloneOf(format, VARIANT_FALSE), u"ConditionFormulas"), formulas));
        const auto cloned = GetObject(CloneOf(format), u"ConditionFormulas");
        EXPECT_FALSE(IsSameObject(cloned, formulas));
        EXPECT_TRUE(AreEqual(cloned, formulas));
    }
}

TEST_F(FormatTest, FormulasAreCreatedByTheGetterAndByComparingButNotByCopying) {
    const auto asked = Create<coclass::Border>(), compared = Create<coclass::Border>(),
               other = Create<coclass::Border>();
    const auto copied = Create<coclass::Border>();
    EXPECT_EQ(asked->get_ConditionFormulas(nullptr), E_POINTER);
    VARIANT_BOOL equal = VARIANT_FALSE;
    Require(compared->Equals(other, &equal));
    const auto copy = CloneOf(copied);

    // From here on only a border that already holds a collection can give one.
    UnregisterClass(coclass::BorderConditionFormulas::clsid);
    CComPtr<IQORBorderConditionFormulas> formulas;
    for (const auto& border : {asked, compared, other})
        EXPECT_EQ(border->get_ConditionFormulas(formulas.Out()), S_OK);
    for (const auto& border : {copied, copy})
        EXPECT_EQ(border->get_ConditionFormulas(formulas.Out()), REGDB_E_CLASSNOTREG);
    CComPtr<IErrorInfo> info;
    EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
}

TEST_F(FormatTest, AFontColourHasAFontUntilItIsTakenAway) {
    const auto fontColor = Create<coclass::FontColor>();
    Put(fontColor, u"Color", 255);
    EXPECT_FALSE(AreEqual(fontColor, Create<coclass::FontColor>()));
    EXPECT_EQ(SaveXml(fontColor), "<Color>255</Color><Font xsi:type=\"TarvelReports.Font\" version=\"2\">" +
                                      SaveXml(Create<coclass::Font>()) + "</Font><ConditionFormulas/>");

    Require(LoadXml(fontColor, ""));
    EXPECT_EQ(GetObject(fontColor, u"Font"), nullptr);
    EXPECT_EQ(GetObject(CloneOf(fontColor), u"Font"), nullptr);
    EXPECT_FALSE(AreEqual(fontColor, Create<coclass::FontColor>()));
}

// A put or a load that replaces the font never makes one; the font is made where it is first needed, so a class
// that cannot be made by then is reported there.
TEST_F(FormatTest, AFontColourMakesItsFontOnlyWhenItIsFirstNeeded) {
    const auto loaded = Create<coclass::FontColor>(), emptied = Create<coclass::FontColor>();
    const auto fresh = Create<coclass::FontColor>();
    UnregisterClass(coclass::Font::clsid);
    Require(LoadXml(loaded, "<Color>1</Color>"));
    Require(emptied->put_Font(nullptr));

    CComPtr<IQORFont> font;
    for (const auto& fontColor : {loaded, emptied}) {
        EXPECT_EQ(fontColor->get_Font(font.Out()), S_OK);
        EXPECT_EQ(font, nullptr);
        EXPECT_TRUE(AreEqual(fontColor, CloneOf(fontColor)));
    }
    EXPECT_EQ(fresh->get_Font(font.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(QueryAs<ISPersistXml>(fresh)->Save(ElementWith(), 1, nullptr), REGDB_E_CLASSNOTREG);
}

// Reading changes no object, so threads that share one may read it at once, its first reads too: a sub-object
// made on first use is made for all of them, or for each and then one of them is kept.
TEST_F(FormatTest, ThreadsThatFirstReadASharedObjectAtOnceGetOneSubObject) {
    constexpr int kThreads = 8, kRounds = 50;
    const std::pair<CLSID, const OLECHAR*> cases[] = {
        {coclass::FontColor::clsid, u"Font"},
        {coclass::Border::clsid, u"ConditionFormulas"},
    };
    for (const auto& [clsid, name] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        for (int round = 0; round < kRounds; ++round) {
            CComPtr<IDispatch> shared;
            Require(shared.CoCreateInstance(clsid));
            std::vector<CComVariant> got(kThreads);
            {
                std::latch start(kThreads);
                std::vector<std::jthread> threads;
                for (auto& value : got) {
                    threads.emplace_back([&] {
                        start.arrive_and_wait();
                        EXPECT_EQ(GetProperty(shared, name, value.Out()), S_OK);
                    });
                }
            }
            for (const auto& value : got) {
                ASSERT_EQ(value.vt, VT_DISPATCH) << round;
                EXPECT_TRUE(IsSameObject(value.pdispVal, got[0].pdispVal)) << round;
            }
        }
    }
}

// Saving and cloning only read as well: beside first reads, they see the sub-object whole or not at all.
TEST_F(FormatTest, SavesAndClonesBesideFirstReadsOfASharedObjectSeeTheSubObjectWholeOrNotAtAll) {
    constexpr int kThreads = 8, kRounds = 50;
    const std::pair<CLSID, const OLECHAR*> cases[] = {
        {coclass::FieldFormat::clsid, u"NumericFormat"},
        {coclass::Border::clsid, u"ConditionFormulas"},
    };
    for (const auto& [clsid, name] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        CComPtr<IDispatch> sample;
        Require(sample.CoCreateInstance(clsid));
        const std::string without = SaveXml(sample);
        GetObject(sample, name);
        const std::string with = SaveXml(sample);
        for (int round = 0; round < kRounds; ++round) {
            CComPtr<IDispatch> shared;
            Require(shared.CoCreateInstance(clsid));
            std::vector<CComVariant> got(kThreads / 2);
            std::vector<std::string> saved(kThreads / 4);
            std::vector<CComPtr<IQORObject>> clones(kThreads / 4);
            {
                std::latch start(kThreads);
                std::vector<std::jthread> threads;
                const auto run = [&](auto work) {
                    threads.emplace_back([&start, work] {
                        start.arrive_and_wait();
                        work();
                    });
                };
                for (auto& value : got) run([&] { EXPECT_EQ(GetProperty(shared, name, value.Out()), S_OK); });
                for (auto& text : saved) run([&] { text = SaveXml(shared); });
                for (auto& clone : clones) {
                    run([&] { EXPECT_EQ(QueryAs<IQORObject>(shared)->Clone(VARIANT_TRUE, clone.Out()), S_OK); });
                }
            }
            for (const auto& value : got) EXPECT_TRUE(IsSameObject(value.pdispVal, got[0].pdispVal)) << round;
            for (const auto& text : saved) EXPECT_THAT(text, testing::AnyOf(without, with)) << round;
            for (const auto& clone : clones) EXPECT_THAT(SaveXml(clone), testing::AnyOf(without, with)) << round;
        }
    }
}

}  // namespace
