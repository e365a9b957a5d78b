// The collections that add nothing to the collection template but their item and its element name.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/collection.h"

VZ_COLLECTION(CQORAreas, CloneableCollectionVariantIndex, IQORArea, u"Area")
VZ_COLLECTION(CQORSections, CloneableCollectionVariantIndex, IQORSection, u"Section")
VZ_COLLECTION(CVZReportObjects, CloneableCollectionVariantIndex, IQORReportObject, u"ReportObject")

VZ_COLLECTION(CQORParagraphs, CloneableCollection, IQORParagraph, u"Paragraph")
VZ_COLLECTION(CQORParagraphElements, CloneableCollection, IQORParagraphElement, u"Element")
VZ_COLLECTION(CQORTabStops, CloneableCollection, IQORTabStop, u"TabStop")
VZ_COLLECTION(CVZSubreportLinks, CloneableCollection, IQORSubreportLink, u"Link")
VZ_COLLECTION(CVZExcelViewInfos, CloneableCollection, IQORExcelViewInfo, u"ViewInfo")
