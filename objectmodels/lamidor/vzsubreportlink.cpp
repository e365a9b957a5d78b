// A link of a subreport: a field of the main report and the field of the subreport that it feeds.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CVZSubreportLink : public ModelObject<CVZSubreportLink> {
public:
    VZ_PROPERTY(MainReportFieldName, String);
    VZ_PROPERTY(SubreportFieldName, String);

    static constexpr auto Properties() {
        return PropertyTable(Row<MainReportFieldName>{u"MainReportFieldName"},
                             Row<SubreportFieldName>{u"SubreportFieldName"});
    }
};
VZ_DEFINE_CLASS(CVZSubreportLink)
