// Another report in a section: its name, whether it opens on demand, and the fields that link it to this one.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

class CVZSubreportObject : public ReportObjectClass<CVZSubreportObject, qzReportObjectKindSubreport> {
    static constexpr CreationRule kCreateLinks{.beforeArgumentTest = true,
                                               .raiseContext = u"SubreportLinks",
                                               .sourceFile = u"vzsubreportobject",
                                               .line = __LINE__};

public:
    VZ_PROPERTY(SubreportName, String);
    VZ_PROPERTY(EnableOnDemand, FlagAsGiven);
    VZ_PROPERTY(SubreportLinks, LazyObject<coclass::SubreportLinks, kCreateLinks>);

    static constexpr auto Properties() {
        return PropertyTable(ReportObjectProperties(), Row<SubreportName>{u"SubreportName"},
                             Row<EnableOnDemand>{u"OnDemand"}, Row<SubreportLinks>{u"Links"});
    }
};
VZ_DEFINE_CLASS(CVZSubreportObject)
