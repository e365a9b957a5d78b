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
    ClassRow<CVZChartObject>(),
    ClassRow<CVZReportObject>(),
    ClassRow<CVZReportObjects>(),
    ClassRow<CVZChartDefinition>(),
    ClassRow<CVZChartStyle>(),
    ClassRow<CVZFontColor>(),
    ClassRow<CVZReportDocument>(),
    ClassRow<CVZSimpleTextObject>(),
    ClassRow<CVZFieldObject>(),
    ClassRow<CVZBorder>(),
    ClassRow<CVZFont>({.programmable = false}),
    ClassRow<CQORSectionFormat>(),
    ClassRow<CQORAreaFormat>(),
    ClassRow<CVZReportOptions>(),
    ClassRow<CVZFieldFormat>(),
    ClassRow<CVZBooleanFieldFormat>(),
    ClassRow<CVZObjectFormat>(),
    ClassRow<CVZNumericFieldFormat>(),
    ClassRow<CVZDateFieldFormat>(),
    ClassRow<CVZDateTimeFieldFormat>(),
    ClassRow<CVZTimeFieldFormat>(),
    ClassRow<CVZSubreportObject>(),
    ClassRow<CVZLineObject>(),
    ClassRow<CVZCommonFieldFormat>(),
    ClassRow<CVZBoxObject>(),
    ClassRow<CVZCrossTabObject>(),
    ClassRow<CVZOlapGridObject>(),
    ClassRow<CVZMapObject>(),
    ClassRow<CVZBlobFieldObject>(),
    ClassRow<CVZSubreportLinks>(),
    ClassRow<CVZSubreportLink>(),
    ClassRow<CVZChartTextOptions>(),
    ClassRow<CVZExcelViewDocument>(),
    ClassRow<CVZExcelViewInfos>(),
    ClassRow<CVZExcelViewInfo>(),
    ClassRow<CPictureFormat>(),
    ClassRow<CPictureObject>(),
    ClassRow<CQORIndentAndSpacingFormat>(),
    ClassRow<CQORStringFieldFormat>(),
    ClassRow<CQORParagraphElements>(),
    ClassRow<CQORParagraph>(),
    ClassRow<CQORTabStops>(),
    ClassRow<CQORTabStop>(),
    ClassRow<CQORParagraphs>(),
    ClassRow<CQORTextObject>(),
    ClassRow<CQORParagraphElement>(),
    ClassRow<CQORParagraphTextElement>(),
    ClassRow<CQORParagraphFieldElement>(),
    ClassRow<CQORMultiColumnArea>({.threadingModel = ThreadingModel::Apartment}),
    ClassRow<CQORGroupAreaFormat>(),
    ClassRow<CQORCrossTabGridOptions>(),
    ClassRow<CConditionFormula>(),
    ClassRow<CFieldHeadingObject>(),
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
    ClassRow<CReportPartBookmark>({.typeLibrary = kBookmarkTypeLibrary}),
    ClassRow<CTextObjectFormat>(),
    ClassRow<RepositoryLogonInfo>(),
};

CResComModule _Module(ObjectMap, LIBID_TarvelReportsPelmarkLib);

}  // namespace

CComModule& ThisModule() { return _Module; }

MODULE_EXPORT const StringResource ModuleStringTable[] = {
    {_res_util::kResourceVersionStringId, u"9, 0, 0, 0"},
    {_res_util::kResourceBaseNameStringId, u"Lamidor"},
    {},
};
