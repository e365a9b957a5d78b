// The module frame: the library's object map, its module object and its string resources.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/objectmap.h"
#include "shared/lib/rescommodule.h"
#include "shared/lib/resutil.h"

namespace {

// The report-part classes are registered with these. Their late binding uses this library's like all others.
constexpr GUID kReportPartIDTypeLibrary = "{34097DA3-3F6D-46B4-A0B0-066285F76A4B}"_guid;
constexpr GUID kBookmarkTypeLibrary = "{F2F7E7D3-9089-4769-86F5-3055DC827F77}"_guid;

// Registration walks the rows in this order.
constinit ObjectMapEntry ObjectMap[] = {
    ClassRow<CVZReportDefinition>(),
    ClassRow<CQORSection>(),
    ClassRow<CQORSections>(),
    ClassRow<CQORArea>(),
    ClassRow<CQORAreas>(),
    UnavailableClassRow<CVZChartObject>(),
    ClassRow<CVZReportObject>(),
    ClassRow<CVZReportObjects>(),
    UnavailableClassRow<CVZChartDefinition>(),
    UnavailableClassRow<CVZChartStyle>(),
    ClassRow<CVZFontColor>(),
    UnavailableClassRow<CVZReportDocument>(),
    UnavailableClassRow<CVZSimpleTextObject>(),
    UnavailableClassRow<CVZFieldObject>(),
    ClassRow<CVZBorder>(),
    ClassRow<CVZFont>({.programmable = false}),
    ClassRow<CQORSectionFormat>(),
    ClassRow<CQORAreaFormat>(),
    ClassRow<CVZReportOptions>(),
    UnavailableClassRow<CVZFieldFormat>(),
    UnavailableClassRow<CVZBooleanFieldFormat>(),
    ClassRow<CVZObjectFormat>(),
    UnavailableClassRow<CVZNumericFieldFormat>(),
    UnavailableClassRow<CVZDateFieldFormat>(),
    UnavailableClassRow<CVZDateTimeFieldFormat>(),
    UnavailableClassRow<CVZTimeFieldFormat>(),
    UnavailableClassRow<CVZSubreportObject>(),
    UnavailableClassRow<CVZLineObject>(),
    UnavailableClassRow<CVZCommonFieldFormat>(),
    UnavailableClassRow<CVZBoxObject>(),
    UnavailableClassRow<CVZCrossTabObject>(),
    ClassRow<CVZOlapGridObject>(),
    ClassRow<CVZMapObject>(),
    UnavailableClassRow<CVZBlobFieldObject>(),
    ClassRow<CVZSubreportLinks>(),
    UnavailableClassRow<CVZSubreportLink>(),
    ClassRow<CVZChartTextOptions>(),
    UnavailableClassRow<CVZExcelViewDocument>(),
    ClassRow<CVZExcelViewInfos>(),
    UnavailableClassRow<CVZExcelViewInfo>(),
    ClassRow<CPictureFormat>(),
    UnavailableClassRow<CPictureObject>(),
    ClassRow<CQORIndentAndSpacingFormat>(),
    UnavailableClassRow<CQORStringFieldFormat>(),
    ClassRow<CQORParagraphElements>(),
    UnavailableClassRow<CQORParagraph>(),
    ClassRow<CQORTabStops>(),
    ClassRow<CQORTabStop>(),
    ClassRow<CQORParagraphs>(),
    UnavailableClassRow<CQORTextObject>(),
    ClassRow<CQORParagraphElement>(),
    ClassRow<CQORParagraphTextElement>(),
    UnavailableClassRow<CQORParagraphFieldElement>(),
    ClassRow<CQORMultiColumnArea>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CQORGroupAreaFormat>(),
    UnavailableClassRow<CQORCrossTabGridOptions>(),
    ClassRow<CConditionFormula>(),
    UnavailableClassRow<CFieldHeadingObject>(),
    ClassRow<CBooleanFieldFormatConditionFormulas>(),
    ClassRow<CBorderConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CCommonFieldFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CDateFieldFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CDateTimeFieldFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CFontColorConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CNumericFieldFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CObjectFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CSectionAreaFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CTimeFieldFormatConditionFormulas>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<ReportPartID>({.typeLibrary = kReportPartIDTypeLibrary}),
    ClassRow<ReportPartIDs>({.typeLibrary = kReportPartIDTypeLibrary}),
    UnavailableClassRow<CReportPartBookmark>({.typeLibrary = kBookmarkTypeLibrary}),
    ClassRow<CTextObjectFormat>(),
    UnavailableClassRow<RepositoryLogonInfo>(),
};

CResComModule _Module(ObjectMap, LIBID_TarvelReportsPelmarkLib);

}  // namespace

CComModule& ThisModule() { return _Module; }

MODULE_EXPORT const StringResource ModuleStringTable[] = {
    {_res_util::kResourceVersionStringId, u"9, 0, 0, 0"},
    {_res_util::kResourceBaseNameStringId, u"Lamidor"},
    {},
};
