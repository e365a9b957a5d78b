// The text of every enumeration value in XML.
//
// Numbers and texts are the file format. Some texts differ from the names of their values and one is
// misspelt; correcting them would make stored documents unreadable.
#pragma once

#include "objectmodels/lib/enumxmltag.h"

namespace _xml_util {

// clang-format off

// Enumerations of the layout model.

inline constexpr CEnumXmlTag CAreaSectionKindEnumTagMap(
    {{0, u"Invalid"}, {1, u"ReportHeader"}, {2, u"PageHeader"}, {3, u"GroupHeader"}, {4, u"Detail"},
     {5, u"GroupFooter"}, {7, u"PageFooter"}, {8, u"ReportFooter"}, {255, u"WholeReport"}});
// Invalid is -1 here, not 0 as in the kind enumerations, so a zeroed value is the real layout
// Percentage.
inline constexpr CEnumXmlTag CLegendLayoutEnumTagMap(
    {{-1, u"Invalid"}, {0, u"Percentage"}, {1, u"Amount"}, {2, u"Custom"}});
inline constexpr CEnumXmlTag CLineStyleEnumTagMap(
    {{0, u"NoLine"}, {1, u"Single"}, {2, u"Double"}, {3, u"Dashed"}, {4, u"Dotted"}});
// Default is a value of its own and not another number for Left: 0 and 1 must stay distinct.
inline constexpr CEnumXmlTag CAlignmentEnumTagMap(
    {{0, u"Default"}, {1, u"Left"}, {2, u"HorizontalCenter"}, {3, u"Right"}, {4, u"Justified"}});
inline constexpr CEnumXmlTag CReadingOrderEnumTagMap(
    {{0, u"LeftToRight"}, {1, u"RightToLeft"}});
inline constexpr CEnumXmlTag CLineSpacingTypeEnumTagMap(
    {{0, u"Multiple"}, {1, u"Exact"}});
inline constexpr CEnumXmlTag CNegativeTypeEnumTagMap(
    {{0, u"NotNegative"}, {1, u"LeadingMinus"}, {2, u"TrailingMinus"}, {3, u"Bracketed"}});
// Unit is 11, and each step up is a factor of ten, so the rounding unit is 10 to the power of the
// number minus 11. For example, 9 gives 10^-2, Hundredth, and 14 gives 10^3, Thousand. The
// numbering starts at 1, so 0 has no text.
inline constexpr CEnumXmlTag CRoundingTypeEnumTagMap(
    {{1, u"TenBillionth"}, {2, u"Billionth"}, {3, u"HundredMillionth"}, {4, u"TenMillionth"},
     {5, u"Millionth"}, {6, u"HundredThousandth"}, {7, u"TenThousandth"}, {8, u"Thousandth"},
     {9, u"Hundredth"}, {10, u"Tenth"}, {11, u"Unit"}, {12, u"Ten"}, {13, u"Hundred"}, {14, u"Thousand"},
     {15, u"TenThousand"}, {16, u"HundredThousand"}, {17, u"Million"}});
inline constexpr CEnumXmlTag CCurrencySymbolTypeEnumTagMap(
    {{0, u"NoSymbol"}, {1, u"FixedSymbol"}, {2, u"FloatingSymbol"}});
// The number combines two choices: adding 2 makes the symbol trailing, and adding 1 puts it
// outside the negative sign. So 3 = 2 + 1 is trailing and outside.
inline constexpr CEnumXmlTag CCurrencyPositionFormatEnumTagMap(
    {{0, u"LeadingCurrencyInsideNegative"}, {1, u"LeadingCurrencyOutsideNegative"},
     {2, u"TrailingCurrencyInsideNegative"}, {3, u"TrailingCurrencyOutsideNegative"}});
// Zero is a visible format, and leaving the part out has the last number: 2 here and for days, 4
// for months. Code must not take 0 to mean that the year is absent.
inline constexpr CEnumXmlTag CYearFormatEnumTagMap(
    {{0, u"ShortYear"}, {1, u"LongYear"}, {2, u"NoYear"}});
// 0 is the number without a leading zero and 1 is the one with it. The hour, minute and second
// maps below have these two the other way round.
inline constexpr CEnumXmlTag CMonthFormatEnumTagMap(
    {{0, u"NumericMonth"}, {1, u"LeadingZeroNumericMonth"}, {2, u"ShortMonth"}, {3, u"LongMonth"},
     {4, u"NoMonth"}});
inline constexpr CEnumXmlTag CDayFormatEnumTagMap(
    {{0, u"NumericDay"}, {1, u"LeadingZeroNumericDay"}, {2, u"NoDay"}});
// The first two values each choose a system format, so it is 2, not 0, that turns the system
// defaults off.
inline constexpr CEnumXmlTag CDateSystemDefaultTypeTagMap(
    {{0, u"LongDate"}, {1, u"ShortDate"}, {2, u"NotUsingDefaults"}});
inline constexpr CEnumXmlTag CDateOrderTagMap(
    {{0, u"YearMonthDay"}, {1, u"DayMonthYear"}, {2, u"MonthDayYear"}});
// Same numbering as CDateEraTypeTagMap: 0 short, 1 long, 2 none. The texts differ, so the two maps
// cannot stand in for each other.
inline constexpr CEnumXmlTag CDayOfWeekTypeTagMap(
    {{0, u"ShortType"}, {1, u"LongType"}, {2, u"NoType"}});
inline constexpr CEnumXmlTag CDayOfWeekPositionTypeTagMap(
    {{0, u"LeadingPosition"}, {1, u"TrailingPosition"}});
inline constexpr CEnumXmlTag CDateEraTypeTagMap(
    {{0, u"ShortEra"}, {1, u"LongEra"}, {2, u"NoEra"}});
// The numbers agree with the Windows calendar identifiers, from CAL_GREGORIAN = 1 to
// CAL_GREGORIAN_XLIT_FRENCH = 12. Renumbering would break that match as well as the stored
// documents. There is no entry for 0.
inline constexpr CEnumXmlTag CDateCalendarTypeTagMap(
    {{1, u"GregorianCalendar"}, {2, u"GregorianUSCalendar"}, {3, u"JapaneseCalendar"},
     {4, u"TaiwaneseCalendar"}, {5, u"KoreanCalendar"}, {6, u"HijriCalendar"}, {7, u"ThaiCalendar"},
     {8, u"HebrewCalendar"}, {9, u"GregorianMEFrenchCalendar"}, {10, u"GregorianArabicCalendar"},
     {11, u"GregorianXlitEnglishCalendar"}, {12, u"GregorianXlitFrenchCalendar"}});
// One value carries both the order and the choice of parts: 0 and 1 show date and time in either
// order, while 2 and 3 show one part alone.
inline constexpr CEnumXmlTag CDateTimeOrderEnumTagMap(
    {{0, u"DateThenTime"}, {1, u"TimeThenDate"}, {2, u"DateOnly"}, {3, u"TimeOnly"}});
// These texts begin with a digit, which XML allows in content and attribute values but not at the
// start of an element or attribute name.
inline constexpr CEnumXmlTag CTimeBaseTypeEnumTagMap(
    {{0, u"12Hour"}, {1, u"24Hour"}});
inline constexpr CEnumXmlTag CAMPMTypeEnumTagMap(
    {{0, u"Before"}, {1, u"After"}});
// Here 1 is the form without a leading zero, whereas 1 in CMonthFormatEnumTagMap and
// CDayFormatEnumTagMap is the form with it. A number copied from a day format to an hour format
// would therefore reverse the padding.
inline constexpr CEnumXmlTag CHourTypeEnumTagMap(
    {{0, u"NumericHour"}, {1, u"NoLeadingZeroNumericHour"}, {2, u"NoHour"}});
// Numbered like the hours: 1 drops the leading zero and 2 leaves the minutes out.
inline constexpr CEnumXmlTag CMinuteTypeEnumTagMap(
    {{0, u"NumericMinute"}, {1, u"NoLeadingZeroNumericMinute"}, {2, u"NoMinute"}});
inline constexpr CEnumXmlTag CSecondTypeEnumTagMap(
    {{0, u"NumericSecond"}, {1, u"NoLeadingZeroNumericSecond"}, {2, u"NoSecond"}});
// The number is not a count of quarter turns: 2 means 270 degrees, while 2 * 90 would give 180,
// which has no entry. Convert by cases, not by multiplication.
inline constexpr CEnumXmlTag CTextRotationAngleEnumTagMap(
    {{0, u"Rotate0"}, {1, u"Rotate90"}, {2, u"Rotate270"}});
inline constexpr CEnumXmlTag CChartTypeEnumTagMap(
    {{0, u"Group"}, {1, u"Detail"}, {2, u"CrossTab"}, {3, u"OLAP"}});
// The numbers jump from 10 to 50 and then to 100, so they cannot index an array of styles. Unknown
// is both an ordinary entry and the default, and the two pairs must stay the same.
inline constexpr CEnumXmlTag CChartStyleTypeEnumTagMap(
    {{0, u"Bar"}, {1, u"Line"}, {2, u"Area"}, {3, u"Pie"}, {4, u"Doughnut"}, {5, u"3DRiser"},
     {6, u"3DSurface"}, {7, u"XYScatter"}, {8, u"Radar"}, {9, u"Bubble"}, {10, u"Stocked"},
     {50, u"UserDefined"}, {100, u"Unknown"}}, /*default*/ {100, u"Unknown"});
inline constexpr CEnumXmlTag CChartColorEnumTagMap(
    {{0, u"Color"}, {1, u"BW"}});
inline constexpr CEnumXmlTag CLegendPositionEnumTagMap(
    {{0, u"UpperRight"}, {1, u"BottomCenter"}, {2, u"TopCenter"}, {3, u"Right"}, {4, u"Left"}});
// Sizes grow with the number here, from Min at 0 to Max at 4. CPieSizeEnumTagMap runs the other
// way.
inline constexpr CEnumXmlTag CBarSizeEnumTagMap(
    {{0, u"Min"}, {1, u"Small"}, {2, u"Average"}, {3, u"Large"}, {4, u"Max"}});
// The number falls by 16 as the pie grows: Min is 64, Small is 64 - 16 = 48, and Max is 0. A
// zeroed value is therefore the largest pie, while for bars it is the smallest, and comparing two
// numbers orders the sizes backwards.
inline constexpr CEnumXmlTag CPieSizeEnumTagMap(
    {{64, u"Min"}, {48, u"Small"}, {32, u"Average"}, {16, u"Large"}, {0, u"Max"}});
inline constexpr CEnumXmlTag CSliceDetachmentEnumTagMap(
    {{0, u"NoDetachment"}, {1, u"SmallestSlice"}, {2, u"LargestSlice"}});
inline constexpr CEnumXmlTag CMarkerSizeEnumTagMap(
    {{0, u"Small"}, {1, u"MediumSmall"}, {2, u"Medium"}, {3, u"MediumLarge"}, {4, u"Large"}});
// Only 1, 4, 5 and 8 have texts. The gaps rule out counting through the shapes or using the number
// as an index.
inline constexpr CEnumXmlTag CMarkerShapeEnumTagMap(
    {{1, u"Rectangle"}, {4, u"Circle"}, {5, u"Diamond"}, {8, u"Triangle"}});
// The values work as two bits, 1 for minor and 2 for major lines, so Both is 1 | 2 = 3 and a test
// for one kind of line can mask its bit.
inline constexpr CEnumXmlTag CGridTypeEnumTagMap(
    {{0, u"None"}, {1, u"Minor"}, {2, u"Major"}, {3, u"Both"}});
// The three groups are not equally long: currency has no form with one decimal. The number of
// decimals cannot be computed from the position, since 4 % 3 is 1 but CurrencyTwoDecimal shows
// two.
inline constexpr CEnumXmlTag CNumberFormatEnumTagMap(
    {{0, u"NoDecimal"}, {1, u"OneDecimal"}, {2, u"TwoDecimal"}, {3, u"CurrencyNoDecimal"},
     {4, u"CurrencyTwoDecimal"}, {5, u"PercentNoDecimal"}, {6, u"PercentOneDecimal"},
     {7, u"PercentTwoDecimal"}});
inline constexpr CEnumXmlTag CDivisionMethodEnumTagMap(
    {{0, u"Automatic"}, {1, u"Manual"}});
inline constexpr CEnumXmlTag CChartDataPointEnumTagMap(
    {{0, u"None"}, {1, u"ShowLabel"}, {2, u"ShowValue"}});
// Numbering starts at 1, so a zeroed value has no text in this map.
inline constexpr CEnumXmlTag CViewingAngleEnumTagMap(
    {{1, u"Standard"}, {2, u"TallView"}, {3, u"TopView"}, {4, u"DistortedView"}, {5, u"ShortView"},
     {6, u"GroupEyeView"}, {7, u"GroupEmphasisView"}, {8, u"FewSeriesView"}, {9, u"FewGroupsView"},
     {10, u"DistortedStdView"}, {11, u"ThickGroupsView"}, {12, u"ShorterView"}, {13, u"ThickSeriesView"},
     {14, u"ThickStdView"}, {15, u"BirdsEyeView"}, {16, u"MaxView"}});
// None is 255 and also the default, while 0 is the real style Standard. WithChart is 256, one more
// than an unsigned byte can hold, so the number needs a wider type. CVZReportOptions starts its
// ReportStyle with the none value for the same reason.
inline constexpr CEnumXmlTag CReportStyleEnumTagMap(
    {{255, u"None"}, {0, u"Standard"}, {1, u"LeadingBreak"}, {2, u"TrailingBreak"}, {3, u"Table"},
     {4, u"DropTable"}, {5, u"ExecutiveLeadingBreak"}, {6, u"ExecutiveTrailingBreak"}, {7, u"Shade"},
     {8, u"RedBlueBorder"}, {9, u"MaroonTealBox"}, {256, u"WithChart"}}, /*default*/ {255, u"None"});
// A kind does not identify a class: CVZSimpleTextObject has the text kind, which the formatted
// text object also has. Code that must tell those two apart needs the class.
inline constexpr CEnumXmlTag CReportObjectKindEnumTagMap(
    {{0, u"Invalid"}, {1, u"Field"}, {2, u"Text"}, {3, u"Line"}, {4, u"Box"}, {5, u"Subreport"},
     {6, u"Picture"}, {7, u"Chart"}, {8, u"Crosstab"}, {9, u"BlobField"}, {10, u"Map"}, {11, u"OlapGrid"},
     {12, u"FieldHeading"}});
inline constexpr CEnumXmlTag CBooleanOutputTypeEnumTagMap(
    {{0, u"TrueOrFalse"}, {1, u"TOrF"}, {2, u"YesOrNo"}, {3, u"YOrN"}, {4, u"OneOrZero"}});
inline constexpr CEnumXmlTag CPictureTypeTagMap(
    {{0, u"Unknown"}, {1, u"Bitmap"}});
inline constexpr CEnumXmlTag CTextFormatEnumTagMap(
    {{0, u"StandardText"}, {1, u"RTFText"}, {2, u"HTMLText"}});
// The first three entries match CReportObjectKindEnumTagMap, but 3 is Tab here and Line there, so
// a number must not pass from one enumeration to the other.
inline constexpr CEnumXmlTag CParagraphElementKindEnumTagMap(
    {{0, u"Invalid"}, {1, u"Field"}, {2, u"Text"}, {3, u"Tab"}});
inline constexpr CEnumXmlTag CBorderFormulaTypeEnumTagMap(
    {{0, u"LeftLineStyle"}, {1, u"RightLineStyle"}, {2, u"TopLineStyle"}, {3, u"BottomLineStyle"},
     {4, u"HasDropShadow"}, {5, u"BackgroundColor"}, {6, u"BorderColor"}, {7, u"TightHorizontal"},
     {8, u"TightVertical"}});
// The same text can have another number in another formula map: EnableKeepTogether is 1 here and 4
// in CSectionAreaFormatFormulaTypeEnumTagMap. Look a number up only in the map of its own
// enumeration.
inline constexpr CEnumXmlTag CObjectFormatFormulaTypeEnumTagMap(
    {{0, u"EnableSuppress"}, {1, u"EnableKeepTogether"}, {2, u"EnableCloseAtPageBreak"},
     {3, u"HorizontalAlignment"}, {4, u"EnableCanGrow"}, {5, u"ToolTipText"}, {6, u"Rotation"},
     {7, u"Hyperlink"}});
inline constexpr CEnumXmlTag CCommonFieldFormatFormulaTypeEnumTagMap(
    {{0, u"SuppressIfDuplicated"}, {1, u"UseSystemDefault"}});
inline constexpr CEnumXmlTag CBooleanFieldFormatFormulaTypeEnumTagMap(
    {{0, u"OutputFormat"}});
inline constexpr CEnumXmlTag CDateTimeFieldFormatFormulaTypeEnumTagMap(
    {{0, u"DateTimeOrder"}, {1, u"DateTimeSeparator"}});
// The separators are not numbered together: the one for the day of the week is 6, the first and
// second are 8 and 9, and the prefix and suffix are 12 and 13.
inline constexpr CEnumXmlTag CDateFieldFormatFormulaTypeEnumTagMap(
    {{0, u"YearFormat"}, {1, u"MonthFormat"}, {2, u"DayFormat"}, {3, u"SystemDefaultType"}, {4, u"DateOrder"},
     {5, u"DayOfWeekType"}, {6, u"DayOfWeekSeparator"}, {7, u"DayOfWeekPosition"}, {8, u"DateFirstSeparator"},
     {9, u"DateSecondSeparator"}, {10, u"EraType"}, {11, u"CalendarType"}, {12, u"DatePrefixSeparator"},
     {13, u"DateSuffixSeparator"}});
// Two pairs run against the usual order: PM is 5 and AM is 6, and the separator between minutes
// and seconds, 7, comes before the one between hours and minutes, 8.
inline constexpr CEnumXmlTag CTimeFieldFormatFormulaTypeEnumTagMap(
    {{0, u"TimeBase"}, {1, u"AMPMFormat"}, {2, u"HourFormat"}, {3, u"MinuteFormat"}, {4, u"SecondFormat"},
     {5, u"PMString"}, {6, u"AMString"}, {7, u"MinuteSecondSeparator"}, {8, u"HourMinuteSeparator"}});
// ThousandsSeparator, 6, and ThousandSymbol, 7, are two entries with nearly the same text. They
// are not duplicates, and neither may replace the other.
inline constexpr CEnumXmlTag CNumericFieldFormatFormulaTypeEnumTagMap(
    {{0, u"NDecimalPlaces"}, {1, u"RoundingFormat"}, {2, u"EnableUseLeadZero"}, {3, u"NegativeFormat"},
     {4, u"CurrencySymbolFormat"}, {5, u"EnableSuppressIfZero"}, {6, u"ThousandsSeparator"},
     {7, u"ThousandSymbol"}, {8, u"DecimalSymbol"}, {9, u"CurrencySymbol"}, {10, u"OneCurrencySymbolPerPage"},
     {11, u"CurrencyPosition"}, {12, u"DisplayReverseSign"}, {13, u"ZeroValueString"}});
inline constexpr CEnumXmlTag CSectionAreaFormatFormulaTypeEnumTagMap(
    {{0, u"EnableSuppress"}, {1, u"EnablePrintAtBottomOfPage"}, {2, u"EnableNewPageAfter"},
     {3, u"EnableNewPageBefore"}, {4, u"EnableKeepTogether"}, {5, u"EnableSuppressIfBlank"},
     {6, u"EnableResetPageNumberAfter"}, {7, u"EnableUnderlaySection"}, {8, u"BackgroundColor"},
     {9, u"EnableHideForDrillDown"}});
inline constexpr CEnumXmlTag CFontColorFormulaTypeEnumTagMap(
    {{0, u"Color"}, {1, u"Name"}, {2, u"Style"}, {3, u"Size"}, {4, u"Strikeout"}, {5, u"Underline"}});
// Used by PreferredView in CVZReportOptions. There is no entry for 0.
inline constexpr CEnumXmlTag CReportDocumentViewEnumTagMap(
    {{1, u"QueryView"}, {2, u"ReportView"}, {3, u"CubeView"}, {4, u"ExcelView"}});
// Used by ConvertDateTimeType in CVZReportOptions, whose initial value keeps the type. As with the
// views, 0 has no text.
inline constexpr CEnumXmlTag CConvertDateTimeTypeEnumTagMap(
    {{1, u"ToString"}, {2, u"ToDate"}, {3, u"KeepDateTimeType"}});
// Undefined is 6, in the middle of the list, so a zeroed value is not an undefined link but a
// Website link.
inline constexpr CEnumXmlTag CHyperlinkTypeEnumTagMap(
    {{0, u"Website"}, {1, u"Email"}, {2, u"Html"}, {3, u"TarvelReport"}, {4, u"WebsiteFieldValue"},
     {5, u"EmailFieldValue"}, {6, u"Undefined"}, {7, u"Drilldown"}, {8, u"ReportObject"}});

// Enumerations of the sibling libraries.

inline constexpr CEnumXmlTag CFieldValueTypeEnumTagMap(
    {{0, u"xsd:byte"}, {1, u"xsd:unsignedByte"}, {2, u"xsd:short"}, {3, u"xsd:unsignedShort"},
     {4, u"xsd:long"}, {5, u"xsd:unsignedLong"}, {6, u"xsd:decimal"}, {7, u"currency"}, {8, u"xsd:boolean"},
     {9, u"xsd:date"}, {10, u"xsd:time"}, {11, u"xsd:string"}, {12, u"transientMemo"},
     {13, u"persistentMemo"}, {14, u"blob"}, {15, u"xsd:dateTime"}, {20, u"bitmap"}, {21, u"icon"},
     {22, u"picture"}, {23, u"ole"}, {24, u"chart"}, {25, u"sameAsInput"}, {255, u"unknown"}});
// SQL is -1, so the number must be kept signed; 0 has no entry.
inline constexpr CEnumXmlTag CFormulaSyntaxEnumTagMap(
    {{-1, u"SQL"}, {1, u"Tarvel"}, {2, u"Basic"}});
// The numbers do not order the periods by length: they rise from a day at 0 to a year at 7, then
// start again with a second at 8.
inline constexpr CEnumXmlTag CDateConditionEnumTagMap(
    {{0, u"Daily"}, {1, u"Weekly"}, {2, u"Biweekly"}, {3, u"Semimonthly"}, {4, u"Monthly"}, {5, u"Quarterly"},
     {6, u"Semiannually"}, {7, u"Annually"}, {8, u"Second"}, {9, u"Minute"}, {10, u"Hour"}, {11, u"AmPm"}});
inline constexpr CEnumXmlTag CBooleanConditionEnumTagMap(
    {{1, u"ToYes"}, {2, u"ToNo"}, {3, u"EveryYes"}, {4, u"EveryNo"}, {5, u"NextIsYes"}, {6, u"NextIsNo"}});
// In most pairs an odd number is followed by its negation, as with 7 InRange and 8 NotInRange. The
// comparisons break this: LessThan, 3, is negated by NotLessThan, 6, and GreaterThan, 4, by
// NotGreaterThan, 5. AnyValue and Formula have no opposite, so negating by adding 1 would go wrong
// for them too.
inline constexpr CEnumXmlTag CSelectionOperationEnumTagMap(
    {{0, u"AnyValue"}, {1, u"Equal"}, {2, u"NotEqual"}, {3, u"LessThan"}, {4, u"GreaterThan"},
     {5, u"NotGreaterThan"}, {6, u"NotLessThan"}, {7, u"InRange"}, {8, u"NotInRange"}, {9, u"OneOf"},
     {10, u"NotOneOf"}, {11, u"OneOfNRanges"}, {12, u"NotOneOfNRanges"}, {13, u"InPeriod"},
     {14, u"NotInPeriod"}, {15, u"IsTrue"}, {16, u"IsFalse"}, {17, u"Like"}, {18, u"NotLike"},
     {19, u"LikeOneOf"}, {20, u"NotLikeOneOf"}, {21, u"StartWith"}, {22, u"NotStartWith"},
     {23, u"StartWithOneOf"}, {24, u"NotStartWithOneOf"}, {25, u"Formula"}});
inline constexpr CEnumXmlTag CParameterFieldTypeEnumTagMap(
    {{0, u"ReportParameter"}, {1, u"StoredProcedureParameter"}, {2, u"QueryParameter"}});
inline constexpr CEnumXmlTag CParameterSortOrderEnumTagMap(
    {{0, u"NoSort"}, {1, u"AlphabeticalAscending"}, {2, u"AlphabeticalDescending"},
     {3, u"NumericalAscending"}, {4, u"NumericalDescending"}});
inline constexpr CEnumXmlTag CParameterSortMethodEnumTagMap(
    {{0, u"BasedOnValue"}, {1, u"BasedOnDescription"}});
// The population forms have numbers five above the plain ones: Variance is 2 and PopVariance 7,
// StandardDeviation 3 and PopStandardDeviation 8. They are separate operations and must not be
// merged.
inline constexpr CEnumXmlTag CSummaryOperationEnumTagMap(
    {{0, u"Sum"}, {1, u"Average"}, {2, u"Variance"}, {3, u"StandardDeviation"}, {4, u"Maximum"},
     {5, u"Minimum"}, {6, u"Count"}, {7, u"PopVariance"}, {8, u"PopStandardDeviation"}, {9, u"DistinctCount"},
     {10, u"Correlation"}, {11, u"Covariance"}, {12, u"WeightedAvg"}, {13, u"Median"}, {14, u"Percentile"},
     {15, u"NthLargest"}, {16, u"NthSmallest"}, {17, u"Mode"}, {18, u"NthMostFrequent"},
     {19, u"Percentage"}});
// 2 and 3 have no entries. From 4 on, even numbers take the top and odd ones the bottom, and 6 and
// 7 are the percentage forms of 4 and 5.
inline constexpr CEnumXmlTag CSortDirectionEnumTagMap(
    {{0, u"AscendingOrder"}, {1, u"DescendingOrder"}, {4, u"TopNOrder"}, {5, u"BottomNOrder"},
     {6, u"TopNPercentage"}, {7, u"BottomNPercentage"}});
// RecordGroupPath, 1, and RecordGroupNamePath, 21, are different fields although their texts
// differ in one word.
inline constexpr CEnumXmlTag CSpecialFieldTypeEnumTagMap(
    {{0, u"RecordKey"}, {1, u"RecordGroupPath"}, {2, u"PrintDate"}, {3, u"PrintTime"},
     {4, u"ModificationDate"}, {5, u"ModificationTime"}, {6, u"DataDate"}, {7, u"DataTime"},
     {8, u"RecordNumber"}, {9, u"PageNumber"}, {10, u"GroupNumber"}, {11, u"TotalPageCount"},
     {12, u"ReportTitle"}, {13, u"ReportComments"}, {14, u"RecordSelection"}, {15, u"GroupSelection"},
     {16, u"FileName"}, {17, u"FileAuthor"}, {18, u"FileCreationDate"}, {19, u"PageNofM"},
     {20, u"ReportPath"}, {21, u"RecordGroupNamePath"}});
// SeperateValues is the spelling in the file format and has to stay as it is.
inline constexpr CEnumXmlTag CUnspecifiedValuesTypeEnumTagMap(
    {{0, u"MergeValues"}, {1, u"DiscardValues"}, {2, u"SeperateValues"}});
// A plain sequence, unlike CTableJoinOperatorEnumTagMap, which uses powers of two. A left outer
// join is 1 here and 2 there, so converting between them takes a table, not a cast.
inline constexpr CEnumXmlTag CTableJoinTypeEnumTagMap(
    {{0, u"EqualJoin"}, {1, u"LeftOuterJoin"}, {2, u"RightOuterJoin"}, {3, u"OuterJoin"},
     {4, u"GreaterThanJoin"}, {5, u"LessThanJoin"}, {6, u"GreaterOrEqualJoin"}, {7, u"LessOrEqualJoin"},
     {8, u"NotEqualJoin"}, {9, u"Advance"}});
// These are not bits: DiscreteAndRange is 2, not a combination of 0 and 1, so compare for equality
// instead of masking.
inline constexpr CEnumXmlTag CQZParameterValueRangeKindEnumTagMap(
    {{0, u"Range"}, {1, u"Discrete"}, {2, u"DiscreteAndRange"}});
inline constexpr CEnumXmlTag CQZRangeValueBoundTypeEnumTagMap(
    {{0, u"Unbounded"}, {1, u"Exclusive"}, {2, u"Inclusive"}});
// Single kinds are bits, and two entries are masks: AllFolders is 1 + 2 + 16 = 19, that is Server,
// Folder and Service, and All is 2147483647, every bit of a positive 32-bit number. The default
// pair, 0, is not in the list itself.
inline constexpr CEnumXmlTag CDirectoryItemTypeEnumTagMap(
    {{1, u"Server"}, {2, u"Folder"}, {4, u"Report"}, {8, u"Connection"}, {16, u"Service"},
     {19, u"AllFolders"}, {32, u"Cube"}, {64, u"CubeView"}, {128, u"CubeDef"}, {32768, u"NewConnection"},
     {2147483647, u"All"}}, /*default*/ {0, u"Unknown"});
// Each entry is one bit, so options can be combined: 5 = 1 + 4 is HasSideEffects with
// DependsOnSummaryField. Such a sum has no entry of its own, and neither has 0. The texts mix
// DependsOn and DependentOn, and both wordings belong to the format.
inline constexpr CEnumXmlTag CFormulaFieldOptionsEnumTagMap(
    {{1, u"HasSideEffects"}, {2, u"DependsOnRecurringField"}, {4, u"DependsOnSummaryField"},
     {8, u"DependsOnRunningTotalField"}, {16, u"DependsOnPrintOrderField"}, {32, u"DependentOnDateTime"},
     {64, u"DependentOnStringComparison"}, {128, u"DependentOnDefaultAttribute"},
     {256, u"DependentOnCurrentFieldValue"}});
inline constexpr CEnumXmlTag CTotallerNodeOptionsEnumTagMap(
    {{1, u"IsLeafNode"}});
inline constexpr CEnumXmlTag CConnectionInfoKindEnumTagMap(
    {{0, u"Unknown"}, {1, u"SQL"}, {2, u"Query"}, {3, u"MetaData"}, {4, u"DBFile"}, {5, u"QZQE"}});
inline constexpr CEnumXmlTag CSQLFunctionOptionsEnumMap(
    {{1, u"EmptyBracket"}});
inline constexpr CEnumXmlTag CDocumentOptionsEnumMap(
    {{1, u"ReadOnly"}});
// Has the first six entries of CFieldKindEnumTagMap but not RunningTotalField, so 7 has a text
// only in that map. The two must agree on the numbers they share.
inline constexpr CEnumXmlTag CFieldKindEnumMap(
    {{1, u"DatabaseField"}, {2, u"FormulaField"}, {3, u"ParameterField"}, {4, u"SpecialField"},
     {5, u"SummaryField"}, {6, u"GroupNameField"}});
inline constexpr CEnumXmlTag CFieldDisplayNameTypeEnumMap(
    {{0, u"Name"}, {1, u"ShortName"}, {2, u"LongName"}, {3, u"Description"}, {4, u"FormulaForm"},
     {5, u"HeadingText"}});
inline constexpr CEnumXmlTag CCursorTypeEnumMap(
    {{0, u"ReadOnly"}, {1, u"ReadWrite"}});
// FullOuter is a bit of its own, 8, and not LeftOuter | RightOuter, which would be 2 | 4 = 6.
// Testing a full outer join for the left bit therefore fails.
inline constexpr CEnumXmlTag CTableJoinOperatorEnumTagMap(
    {{0, u"Unknown"}, {1, u"Inner"}, {2, u"LeftOuter"}, {4, u"RightOuter"}, {8, u"FullOuter"}, {16, u"Union"},
     {32, u"Cross"}, {64, u"Parallel"}, {128, u"Series"}, {256, u"Product"}, {512, u"TableRelation"}});
// The inclusive comparisons have their own bits: LessThanOrEqual is 32, not LessThan | Equal = 20.
// Unknown is the highest bit, 4096, and not 0, which has no entry.
inline constexpr CEnumXmlTag CFieldLinkOperatorEnumTagMap(
    {{1, u"And"}, {2, u"Or"}, {4, u"Equal"}, {8, u"NotEqual"}, {16, u"LessThan"}, {32, u"LessThanOrEqual"},
     {64, u"GreaterThan"}, {128, u"GreaterThanOrEqual"}, {256, u"Plus"}, {512, u"Minus"}, {1024, u"Multiply"},
     {2048, u"Divide"}, {4096, u"Unknown"}});
// InUse and NotInUse are separate bits, so a cleared InUse does not by itself mean NotInUse. A
// used parameter whose values come from the server is 1 + 4 = 5. Unknown, 0, is given only as the
// default.
inline constexpr CEnumXmlTag CParameterFieldUsageEnumTagMap(
    {{1, u"InUse"}, {2, u"NotInUse"}, {4, u"CurrentValuesProvidedByServer"}}, /*default*/ {0, u"Unknown"});
inline constexpr CEnumXmlTag CParameterDefaultValueDisplayTypeEnumTagMap(
    {{0, u"DescriptionOnly"}, {1, u"DescriptionAndValue"}});
// The fuller of the two field kind maps; a running total field needs this one.
inline constexpr CEnumXmlTag CFieldKindEnumTagMap(
    {{1, u"DatabaseField"}, {2, u"FormulaField"}, {3, u"ParameterField"}, {4, u"SpecialField"},
     {5, u"SummaryField"}, {6, u"GroupNameField"}, {7, u"RunningTotalField"}});
inline constexpr CEnumXmlTag CReportExportFormatEnumTagMap(
    {{0, u"TarvelReports"}, {1, u"MSWord"}, {2, u"MSExcel"}, {3, u"RTF"}, {4, u"HTML"}, {5, u"PDF"}});

// clang-format on

}  // namespace _xml_util
