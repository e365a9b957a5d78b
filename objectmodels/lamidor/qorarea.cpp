// An area, one band of the layout. It copies onto and compares with a multi-column area as far as both go.

#include "objectmodels/lamidor/iqorareaimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"vzreportarea";
}

class CQORArea : public ModelObject<CQORArea, IQORAreaImpl<IQORArea, kSourceFile>> {
public:
    static constexpr auto Properties() { return AreaProperties(); }
};
VZ_DEFINE_CLASS(CQORArea)
