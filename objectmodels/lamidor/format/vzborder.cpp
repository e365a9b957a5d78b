// The frame around a report object.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

// Keeps a line style for each of the four sides but one border colour for all of them, next to the
// background, two flags and the formulas.
class CVZBorder : public ModelObject<CVZBorder> {
    using LineStyle = Enumerated<QzLineStyleEnum, _xml_util::CLineStyleEnumTagMap>;

public:
    // The sides are stored apart, so they can differ. The line style putter in
    // iqordrawingobjectimpl.h puts them left, right, top, bottom and stops at the first failure:
    // if the top fails, the bottom is not reached.
    VZ_PROPERTY(LeftLineStyle, LineStyle);
    VZ_PROPERTY(RightLineStyle, LineStyle);
    VZ_PROPERTY(TopLineStyle, LineStyle);
    VZ_PROPERTY(BottomLineStyle, LineStyle);
    VZ_PROPERTY(HasDropShadow, FlagAsGiven);
    VZ_PROPERTY(BackgroundColor, Colour) = 0xFFFFFFFF;
    VZ_PROPERTY(BorderColor, Colour);
    VZ_PROPERTY(EnableTightHorizontal, FlagAsGiven);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::BorderConditionFormulas>);

    // The quoted names are independent of the member names: BackgroundColor is listed as
    // BackColor.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<LeftLineStyle>{u"LeftLineStyle"},
            Row<RightLineStyle>{u"RightLineStyle"},
            Row<TopLineStyle>{u"TopLineStyle"},
            Row<BottomLineStyle>{u"BottomLineStyle"},
            Row<HasDropShadow>{u"HasDropShadow"},
            Row<BackgroundColor>{u"BackColor"},
            Row<BorderColor>{u"BorderColor"},
            Row<EnableTightHorizontal>{u"TightHorizontal"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZBorder)
