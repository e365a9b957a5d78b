// How a date is shown: its parts and their order, the day of the week, era and calendar, and the separators.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Describes a date as separate choices: a form for each part, an order, and the texts between and
// around the parts. The properties do not adjust one another, since none has a putter of its own
// here; a caller that changes one must put the related ones too. Formulas are written on a save
// only when the collection holds at least one.
class CVZDateFieldFormat : public ModelObject<CVZDateFieldFormat> {
public:
    VZ_PROPERTY(YearFormat, Enumerated<QzYearFormatEnum, CYearFormatEnumTagMap>);
    VZ_PROPERTY(MonthFormat,
                Enumerated<QzMonthFormatEnum, CMonthFormatEnumTagMap>) = qzMonthFormatLeadingZeroNumericMonth;
    VZ_PROPERTY(DayFormat,
                Enumerated<QzDayFormatEnum, CDayFormatEnumTagMap>) = qzDayFormatLeadingZeroNumericDay;
    // This only names which system format is meant. The switch for using the system's format,
    // EnableSystemDefault, is in CVZCommonFieldFormat and starts as true.
    VZ_PROPERTY(SystemDefaultType, Enumerated<QzDateSystemDefaultTypeEnum, CDateSystemDefaultTypeTagMap>) =
        qzDateSystemDefaultTypeUseShortDate;
    // Together with the leading zeros and the slashes, this initial order describes 5 March as
    // 03/05/ followed by the year.
    VZ_PROPERTY(DateOrder, Enumerated<QzDateOrderEnum, CDateOrderTagMap>) = qzDateOrderMonthDayYear;
    VZ_PROPERTY(DayOfWeekType,
                Enumerated<QzDayOfWeekTypeEnum, CDayOfWeekTypeTagMap>) = qzDayOfWeekTypeNoDayOfWeek;
    VZ_PROPERTY(DayOfWeekSeparator, String);
    VZ_PROPERTY(DayOfWeekPosition, Enumerated<QzDayOfWeekPositionEnum, CDayOfWeekPositionTypeTagMap>);
    // The two separators are stored apart. To go from 03/05/ to 03-05- both must be put; putting
    // only the first gives 03-05/.
    VZ_PROPERTY(DateFirstSeparator, String) = u"/";
    VZ_PROPERTY(DateSecondSeparator, String) = u"/";
    VZ_PROPERTY(EraType, Enumerated<QzDateEraTypeEnum, CDateEraTypeTagMap>) = qzDateEraTypeNoEra;
    VZ_PROPERTY(CalendarType, Enumerated<QzDateCalendarTypeEnum, CDateCalendarTypeTagMap>) =
        qzDateCalendarTypeGregorianCalendar;
    // No initial text is given for the prefix and suffix, unlike the two slashes above.
    VZ_PROPERTY(DatePrefixSeparator, String);
    VZ_PROPERTY(DateSuffixSeparator, String);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::DateFieldFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<YearFormat>{u"YearFormat"},
            Row<MonthFormat>{u"MonthFormat"},
            Row<DayFormat>{u"DayFormat"},
            Row<SystemDefaultType>{u"SystemDefaultType"},
            Row<DateOrder>{u"DateOrder"},
            Row<DayOfWeekType>{u"DayOfWeekType"},
            Row<DayOfWeekPosition>{u"DayOfWeekPosition"},
            Row<EraType>{u"EraType"},
            Row<CalendarType>{u"CalendarType"},
            Row<DayOfWeekSeparator>{u"DayOfWeekSeparator"},
            Row<DateFirstSeparator>{u"DateFirstSeparator"},
            Row<DateSecondSeparator>{u"DateSecondSeparator"},
            Row<DatePrefixSeparator>{u"DatePrefixSeparator"},
            Row<DateSuffixSeparator>{u"DateSuffixSeparator"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CVZDateFieldFormat)
