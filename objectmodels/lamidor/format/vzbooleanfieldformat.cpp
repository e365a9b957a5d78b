// How a truth value is shown: true or false, T or F, yes or no, Y or N, 1 or 0.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

class CVZBooleanFieldFormat : public ModelObject<CVZBooleanFieldFormat> {
public:
    VZ_PROPERTY(OutputFormat, Enumerated<QzBooleanOutputFormatEnum, _xml_util::CBooleanOutputTypeEnumTagMap>);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::BooleanFieldFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<OutputFormat>{u"OutputFormat"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZBooleanFieldFormat)
