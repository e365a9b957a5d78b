// How a date with a time is shown: which part comes first, and what stands between them.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

class CVZDateTimeFieldFormat : public ModelObject<CVZDateTimeFieldFormat> {
public:
    VZ_PROPERTY(DateTimeOrder, Enumerated<QzDateTimeOrderEnum, _xml_util::CDateTimeOrderEnumTagMap>);
    VZ_PROPERTY(DateTimeSeparator, NullWhenEmptyString) = u"  ";
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::DateTimeFieldFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<DateTimeSeparator>{u"DateTimeSeparator"},
            Row<DateTimeOrder>{u"DateTimeOrder"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZDateTimeFieldFormat)
