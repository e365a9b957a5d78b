// An area whose details are printed in columns.

#include "objectmodels/lamidor/iqorareaimpl.h"

namespace {
constexpr OLECHAR kSourceFile[] = u"qormulticolumnarea";
}

class CQORMultiColumnArea
    : public ModelObject<CQORMultiColumnArea, IQORAreaImpl<IQORMultiColumnArea, kSourceFile>> {
public:
    VZ_PROPERTY(HorizontalGap, Long);
    VZ_PROPERTY(DetailHeight, Long);
    VZ_PROPERTY(DetailWidth, Long);

    static constexpr auto Properties() {
        return PropertyTable(AreaProperties(), Row<HorizontalGap>{u"HorizontalGap"},
                             Row<DetailHeight>{u"DetailHeight"}, Row<DetailWidth>{u"DetailWidth"});
    }
};
VZ_DEFINE_CLASS(CQORMultiColumnArea)
