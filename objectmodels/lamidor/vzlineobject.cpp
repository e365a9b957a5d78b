// A line: a drawing and nothing more.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqordrawingobjectimpl.h"

class CVZLineObject : public DrawingObjectClass<CVZLineObject, qzReportObjectKindLine> {
public:
    static constexpr auto Properties() { return DrawingProperties(); }
};
VZ_DEFINE_CLASS(CVZLineObject)
