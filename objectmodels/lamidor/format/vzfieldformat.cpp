// How the value of a field is shown: a format for each kind of value, of which the field's type chooses one.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

// Gathers seven formats in one object, all of them lazily created under one shared rule, so that
// they are created and report errors alike.
class CVZFieldFormat : public ModelObject<CVZFieldFormat> {
    // One rule serves all seven properties, so its recorded line is the same for each and does not
    // tell which of them failed.
    static constexpr CreationRule kCreateOrRaise{.beforeArgumentTest = true,
                                                 .raiseWithClassName = true,
                                                 .sourceFile = u"vzfieldformat",
                                                 .line = __LINE__};

    // Binds the rule once; a format declared with LazyObject directly would not carry this class's
    // error details.
    template <class Coclass>
    using ValueFormat = LazyObject<Coclass, kCreateOrRaise>;

public:
    VZ_PROPERTY(CommonFormat, ValueFormat<coclass::CommonFieldFormat>);
    VZ_PROPERTY(BooleanFormat, ValueFormat<coclass::BooleanFieldFormat>);
    VZ_PROPERTY(NumericFormat, ValueFormat<coclass::NumericFieldFormat>);
    VZ_PROPERTY(DateFormat, ValueFormat<coclass::DateFieldFormat>);
    VZ_PROPERTY(TimeFormat, ValueFormat<coclass::TimeFieldFormat>);
    // CVZDateTimeFieldFormat has only an order, a separator and formulas. The forms of the date
    // and time parts are properties of the classes for DateFormat and TimeFormat.
    VZ_PROPERTY(DateTimeFormat, ValueFormat<coclass::DateTimeFieldFormat>);
    VZ_PROPERTY(StringFormat, ValueFormat<coclass::StringFieldFormat>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<CommonFormat>{u"CommonFormat"},   Row<DateFormat>{u"DateFormat"},
            Row<NumericFormat>{u"NumericFormat"}, Row<BooleanFormat>{u"BooleanFormat"},
            Row<TimeFormat>{u"TimeFormat"},       Row<DateTimeFormat>{u"DateTimeFormat"},
            Row<StringFormat>{u"StringFormat"},
        };
    }
};
VZ_DEFINE_CLASS(CVZFieldFormat)
