// What applies to a value of any kind: suppressing repeated values, and using the system's own format.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/modelobject.h"

class CVZCommonFieldFormat : public ModelObject<CVZCommonFieldFormat> {
public:
    VZ_PROPERTY(EnableSuppressIfDuplicated, FlagAsGiven);
    VZ_PROPERTY(EnableSystemDefault, FlagAsGiven) = VARIANT_TRUE;
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::CommonFieldFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<EnableSuppressIfDuplicated>{u"SuppressIfDuplicated"},
            Row<EnableSystemDefault>{u"UseSystemDefault"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZCommonFieldFormat)
