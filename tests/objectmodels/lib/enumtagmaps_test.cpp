/*
 * Checks the tables that pair enum values with their texts, in both directions and with input that
 * they do not list. An array of pointers to the maps drives the first test, so a map gets its
 * round trip only by being listed there. The other tests pin single texts, lists of texts joined
 * by commas, and a small map of their own in which values and texts repeat. EnumValueFromText
 * takes the current value as its last argument and falls back to it, while FlagsValueFromText has
 * no such argument.
 */
#include "objectmodels/lib/enumtagmaps.h"

#include <gtest/gtest.h>

#include "platform/os/unicode.h"

using namespace _xml_util;

namespace {

// clang-format off
constexpr const CEnumXmlTag* kAllMaps[] = {
    &CAreaSectionKindEnumTagMap, &CLegendLayoutEnumTagMap, &CLineStyleEnumTagMap, &CAlignmentEnumTagMap,
    &CReadingOrderEnumTagMap, &CLineSpacingTypeEnumTagMap, &CNegativeTypeEnumTagMap,
    &CRoundingTypeEnumTagMap, &CCurrencySymbolTypeEnumTagMap, &CCurrencyPositionFormatEnumTagMap,
    &CYearFormatEnumTagMap, &CMonthFormatEnumTagMap, &CDayFormatEnumTagMap, &CDateSystemDefaultTypeTagMap,
    &CDateOrderTagMap, &CDayOfWeekTypeTagMap, &CDayOfWeekPositionTypeTagMap, &CDateEraTypeTagMap,
    &CDateCalendarTypeTagMap, &CDateTimeOrderEnumTagMap, &CTimeBaseTypeEnumTagMap, &CAMPMTypeEnumTagMap,
    &CHourTypeEnumTagMap, &CMinuteTypeEnumTagMap, &CSecondTypeEnumTagMap, &CTextRotationAngleEnumTagMap,
    &CChartTypeEnumTagMap, &CChartStyleTypeEnumTagMap, &CChartColorEnumTagMap, &CLegendPositionEnumTagMap,
    &CBarSizeEnumTagMap, &CPieSizeEnumTagMap, &CSliceDetachmentEnumTagMap, &CMarkerSizeEnumTagMap,
    &CMarkerShapeEnumTagMap, &CGridTypeEnumTagMap, &CNumberFormatEnumTagMap, &CDivisionMethodEnumTagMap,
    &CChartDataPointEnumTagMap, &CViewingAngleEnumTagMap, &CReportStyleEnumTagMap,
    &CReportObjectKindEnumTagMap, &CBooleanOutputTypeEnumTagMap, &CPictureTypeTagMap, &CTextFormatEnumTagMap,
    &CParagraphElementKindEnumTagMap, &CBorderFormulaTypeEnumTagMap, &CObjectFormatFormulaTypeEnumTagMap,
    &CCommonFieldFormatFormulaTypeEnumTagMap, &CBooleanFieldFormatFormulaTypeEnumTagMap,
    &CDateTimeFieldFormatFormulaTypeEnumTagMap, &CDateFieldFormatFormulaTypeEnumTagMap,
    &CTimeFieldFormatFormulaTypeEnumTagMap, &CNumericFieldFormatFormulaTypeEnumTagMap,
    &CSectionAreaFormatFormulaTypeEnumTagMap, &CFontColorFormulaTypeEnumTagMap,
    &CReportDocumentViewEnumTagMap, &CConvertDateTimeTypeEnumTagMap, &CHyperlinkTypeEnumTagMap,
    &CFieldValueTypeEnumTagMap, &CFormulaSyntaxEnumTagMap, &CDateConditionEnumTagMap,
    &CBooleanConditionEnumTagMap, &CSelectionOperationEnumTagMap, &CParameterFieldTypeEnumTagMap,
    &CParameterSortOrderEnumTagMap, &CParameterSortMethodEnumTagMap, &CSummaryOperationEnumTagMap,
    &CSortDirectionEnumTagMap, &CSpecialFieldTypeEnumTagMap, &CUnspecifiedValuesTypeEnumTagMap,
    &CTableJoinTypeEnumTagMap, &CQZParameterValueRangeKindEnumTagMap, &CQZRangeValueBoundTypeEnumTagMap,
    &CDirectoryItemTypeEnumTagMap, &CFormulaFieldOptionsEnumTagMap, &CTotallerNodeOptionsEnumTagMap,
    &CConnectionInfoKindEnumTagMap, &CSQLFunctionOptionsEnumMap, &CDocumentOptionsEnumMap,
    &CFieldKindEnumMap, &CFieldDisplayNameTypeEnumMap, &CCursorTypeEnumMap, &CTableJoinOperatorEnumTagMap,
    &CFieldLinkOperatorEnumTagMap, &CParameterFieldUsageEnumTagMap,
    &CParameterDefaultValueDisplayTypeEnumTagMap, &CFieldKindEnumTagMap, &CReportExportFormatEnumTagMap,
};
// clang-format on

TEST(TagMaps, EveryValueGoesToItsTextAndBackAndOnlyFourMapsHaveADefault) {
    // The value is what an unknown text gives and the text is what an unknown value gives. The key
    // is the address of the map, the same pointer that kAllMaps holds.
    const std::map<const CEnumXmlTag*, EnumTag> defaults{{&CDirectoryItemTypeEnumTagMap, {0, u"Unknown"}},
                                                         {&CParameterFieldUsageEnumTagMap, {0, u"Unknown"}},
                                                         {&CChartStyleTypeEnumTagMap, {100, u"Unknown"}},
                                                         {&CReportStyleEnumTagMap, {255, u"None"}}};
    // Serves both as the current value and as a value to look up, so it must stay a number that no
    // map lists.
    constexpr int32_t kCurrent = -77;
    for (const CEnumXmlTag* map : kAllMaps) {
        SCOPED_TRACE(ToUtf8(map->Tags().front().text));
        // The round trip also rules out repeats within a map: of two tags with one value or one
        // text, one would come back as the other.
        for (const EnumTag& tag : map->Tags()) {
            const CComBSTR text = EnumValueToText(*map, tag.value);
            EXPECT_EQ(text.View(), tag.text);
            EXPECT_EQ(EnumValueFromText(*map, text, kCurrent), tag.value);
            EXPECT_EQ(FlagsValueFromText(*map, text), tag.value);
        }
        // Without a default, an unknown text leaves the current value, -77, and an unknown value
        // has no text.
        const EnumTag fallback = defaults.contains(map) ? defaults.at(map) : EnumTag{kCurrent, nullptr};
        EXPECT_EQ(EnumValueToText(*map, kCurrent).View(), TextView(fallback.text));
        // Matching is exact: neither case nor a leading space is forgiven. Null and empty count as
        // unknown texts too, so the chart style map turns them into 100 and not -77.
        for (const OLECHAR* text : {static_cast<const OLECHAR*>(nullptr), u"", u"dashed", u" Dashed"}) {
            EXPECT_EQ(EnumValueFromText(*map, text, kCurrent), fallback.value);
        }
    }
}

TEST(TagMaps, TheOddTextsStayAsDocumentsHoldThem) {
    // The spelling is part of the format: a corrected text would no longer match the documents
    // that hold this one.
    EXPECT_EQ(EnumValueToText(CUnspecifiedValuesTypeEnumTagMap, 2).View(), u"SeperateValues");
    EXPECT_EQ(EnumValueToText(CDayOfWeekTypeTagMap, 1).View(), u"LongType");
    EXPECT_EQ(EnumValueToText(CPieSizeEnumTagMap, 64).View(), u"Min");
    EXPECT_EQ(EnumValueToText(CFieldValueTypeEnumTagMap, 15).View(), u"xsd:dateTime");
    // Get() shows that the string itself is null, which comparing views might not tell from an
    // empty one.
    EXPECT_EQ(EnumValueToText(CLegendPositionEnumTagMap, 5).Get(), nullptr);
}

TEST(TagMaps, AListOfTextsIsTheirValuesTogether) {
    // Table is 3, as the third case shows, and WithChart brings in 256, which makes 259. White
    // space around a text is dropped, and empty or unknown pieces are skipped. The default of 255
    // comes in only when no piece is known: Standard is known, so its 0 stands.
    const std::pair<const OLECHAR*, int32_t> cases[] = {
        {u"Table,WithChart", 259}, {u" \tShade\n", 7}, {u"what,,Table,", 3}, {u"Standard", 0},
        {u"what,ever", 255},       {u"", 255},         {nullptr, 255}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(FlagsValueFromText(CReportStyleEnumTagMap, text), value) << ToUtf8(TextView(text));
    // A map without a default gives 0 here, as there is no current value to keep.
    EXPECT_EQ(FlagsValueFromText(CLineStyleEnumTagMap, u"what"), 0);
}

TEST(TagMaps, TheLowestValueOfATextWinsAndTheLastTextOfAValue) {
    // The order is deliberate: -2 stands after 5, so taking the first match for Twice would give
    // 5.
    constexpr CEnumXmlTag map({{5, u"Twice"}, {1, u"Old"}, {-2, u"Twice"}, {1, u"New"}});
    EXPECT_EQ(EnumValueFromText(map, u"Twice", 0), -2);
    // Old no longer leads to 1, because the later New has replaced it as the text of that value.
    // The 0 is the current value handed in.
    EXPECT_EQ(EnumValueFromText(map, u"Old", 0), 0);
    EXPECT_EQ(EnumValueToText(map, 1).View(), u"New");
}

}  // namespace
