// The report document, the root of the model: over the document and its data side, the summary information,
// the layout with its options, and the cube and Excel views.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/iqordatadocumentimpl.h"

class CVZReportDocument : public ModelObject<CVZReportDocument, IQORDataDocumentImpl<IQORReportDocument>> {
    static constexpr CreationRule kCreate = DocumentObjectRule(u"vzreportdocument", __LINE__);

public:
    VZ_PROPERTY(ReportDefinition, LazyObject<coclass::ReportDefinition, kCreate>);
    VZ_PROPERTY(ReportOptions, LazyObject<coclass::ReportOptions, kCreate>);
    VZ_PROPERTY(CubeViewDocument, LazyObject<coclass::CubeViewDocument, kCreate>);
    VZ_PROPERTY(SummaryInfo, LazyObject<coclass::SummaryInfo, kCreate>);
    VZ_PROPERTY(MajorVersion, Long);
    VZ_PROPERTY(MinorVersion, Long);
    VZ_PROPERTY(ExcelViewDocument, LazyObject<coclass::ExcelViewDocument, kCreate>);

    static constexpr auto Properties() {
        return PropertyTable{
            DataDocumentProperties(),
            VersionRow{},
            Row<SummaryInfo>{u"SummaryInfo"},
            Row<ReportDefinition>{u"ReportDefinition"},
            Row<ReportOptions>{u"ReportOptions"},
            Row<CubeViewDocument>{u"CubeViewDocument"},
            Row<MajorVersion>{u"MajorVersion"},
            Row<MinorVersion>{u"MinorVersion"},
            Row<ExcelViewDocument>{u"ExcelViewDocument"},
        };
    }
};
VZ_DEFINE_CLASS(CVZReportDocument)
