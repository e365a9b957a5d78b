// A cross-tab in a section. The layout keeps only how its grid looks.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

class CVZCrossTabObject : public ReportObjectClass<CVZCrossTabObject, qzReportObjectKindCrosstab> {
    static constexpr CreationRule kCreateGridOptions{.beforeArgumentTest = true,
                                                     .raiseContext = u"CrossTabGridOptions",
                                                     .sourceFile = u"vzcrosstabobject",
                                                     .line = __LINE__};

public:
    VZ_PROPERTY(GridFormat, LazyObject<coclass::CrossTabGridOptions, kCreateGridOptions>);

    static constexpr auto Properties() {
        return PropertyTable(ReportObjectProperties(), Row<GridFormat>{u"GridFormat"});
    }
};
VZ_DEFINE_CLASS(CVZCrossTabObject)
