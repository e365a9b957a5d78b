// A box: a drawing with a fill, whose colour is also the border's background, and rounded corners.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqordrawingobjectimpl.h"

class CVZBoxObject : public DrawingObjectClass<CVZBoxObject, qzReportObjectKindBox> {
public:
    VZ_PROPERTY_WITH_OWN_PUT(FillColor, Colour);
    VZ_PROPERTY(CornerEllipseHeight, Long);
    VZ_PROPERTY(CornerEllipseWidth, Long);

    HRESULT put_FillColor(OLE_COLOR color) override {
        m_FillColor = color;
        return IntoBorder([&](IQORBorder& border) { return border.put_BackgroundColor(color); });
    }

    static constexpr auto Properties() {
        return PropertyTable(DrawingProperties(), DirectCopyRow<FillColor>{u"FillColor"},
                             Row<CornerEllipseHeight>{u"CornerEllipseHeight"},
                             Row<CornerEllipseWidth>{u"CornerEllipseWidth"});
    }
};
VZ_DEFINE_CLASS(CVZBoxObject)
