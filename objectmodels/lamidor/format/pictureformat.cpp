// How much is cut off each side of a picture; a negative value adds blank space.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CPictureFormat : public ModelObject<CPictureFormat> {
public:
    VZ_PROPERTY(LeftCropping, Long);
    VZ_PROPERTY(TopCropping, Long);
    VZ_PROPERTY(RightCropping, Long);
    VZ_PROPERTY(BottomCropping, Long);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<LeftCropping>{u"LeftCropping"},
            Row<TopCropping>{u"TopCropping"},
            Row<RightCropping>{u"RightCropping"},
            Row<BottomCropping>{u"BottomCropping"},
        };
    }
};
VZ_DEFINE_CLASS(CPictureFormat)
