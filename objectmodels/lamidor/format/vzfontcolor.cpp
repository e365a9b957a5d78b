// The appearance of a text: a font and a colour.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/modelobject.h"

// Joins a colour, a font object and condition formulas; the font is declared as an InitialObject,
// whereas the formulas are lazy and an empty collection of them is saved as none.
class CVZFontColor : public ModelObject<CVZFontColor> {
public:
    VZ_PROPERTY(Color, Colour);
    VZ_PROPERTY(Font, InitialObject<coclass::Font>);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::FontColorConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<Color>{u"Color"},
            Row<Font>{u"Font"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZFontColor)
