// How a time of day is shown: 12 or 24 hours, the forms of its parts, the AM and PM texts, the separators.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Describes a time of day by an hour base, a form for each part, and the texts that separate or
// follow the parts.
class CVZTimeFieldFormat : public ModelObject<CVZTimeFieldFormat> {
public:
    VZ_PROPERTY(TimeBase, Enumerated<QzTimeBaseEnum, CTimeBaseTypeEnumTagMap>);
    // The initial position is after the time, which is what the blanks in the two texts below are
    // made for.
    VZ_PROPERTY(AMPMFormat, Enumerated<QzAMPMFormatEnum, CAMPMTypeEnumTagMap>) = qzAMPMFormatAfter;
    VZ_PROPERTY(HourFormat, Enumerated<QzHourFormatEnum, CHourTypeEnumTagMap>);
    VZ_PROPERTY(MinuteFormat, Enumerated<QzMinuteFormatEnum, CMinuteTypeEnumTagMap>);
    VZ_PROPERTY(SecondFormat, Enumerated<QzSecondFormatEnum, CSecondTypeEnumTagMap>);
    // The blank is part of the text: 9:05 followed by this reads 9:05 PM. Changing AMPMFormat does
    // not move the blank, so a text meant to come first has to be put anew.
    VZ_PROPERTY(PMString, String) = u" PM";
    VZ_PROPERTY(AMString, String) = u" AM";
    // Separate from HourMinuteSeparator: to get 9.05.30 instead of 9:05:30, both must be put.
    VZ_PROPERTY(MinuteSecondSeparator, String) = u":";
    VZ_PROPERTY(HourMinuteSeparator, String) = u":";
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::TimeFieldFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<HourMinuteSeparator>{u"HourMinuteSeparator"},
            Row<MinuteSecondSeparator>{u"MinuteSecondSeparator"},
            Row<AMString>{u"AMString"},
            Row<PMString>{u"PMString"},
            Row<SecondFormat>{u"SecondFormat"},
            Row<MinuteFormat>{u"MinuteFormat"},
            Row<HourFormat>{u"HourFormat"},
            Row<AMPMFormat>{u"AMPMFormat"},
            Row<TimeBase>{u"TimeBase"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZTimeFieldFormat)
