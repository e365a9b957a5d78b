// Filters: tests of fields, and the operators between them.

#include "objectmodels/lib/collection.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"
#include "siblings/halvorn/classes.h"

// Holds filters as a sequence of elements: items that test a field against a value, and operators
// that stand between them as text. Both kinds of element answer one interface, so a single
// collection keeps them in order. A filter also has a formula text, which is a property of its own
// and is not worked out from the items here.
class CFilter : public ModelObject<CFilter> {
public:
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(FilterItems, LazyObject<coclass::FilterItems>);
    VZ_PROPERTY(FormulaText, String);

    static constexpr auto Properties() {
        return PropertyTable(Row<Name>{u"Name"}, Row<FilterItems>{u"FilterItems"},
                             Row<FormulaText>{u"FormulaText"});
    }
};
VZ_DEFINE_CLASS(CFilter)

class CFilterItem : public ModelObject<CFilterItem> {
public:
    VZ_PROPERTY(Field, Object<IQORField>);
    VZ_PROPERTY(Operation, Enumerated<QzSelectionOperationEnum, _xml_util::CSelectionOperationEnumTagMap>);
    // A variant, because the type of the value depends on the field that is tested.
    VZ_PROPERTY(Value, Variant);

    static constexpr auto Properties() {
        return PropertyTable(Row<Field>{u"Field"}, Row<Operation>{u"Operation"}, Row<Value>{u"Value"});
    }
};
VZ_DEFINE_CLASS(CFilterItem)

class CFilterOperator : public ModelObject<CFilterOperator> {
public:
    // Plain text and not an enumeration, so no tag map limits what an operator may say.
    VZ_PROPERTY(Text, String);

    static constexpr auto Properties() { return PropertyTable(Row<Text>{u"Text"}); }
};
VZ_DEFINE_CLASS(CFilterOperator)

VZ_COLLECTION(CFilterItems, CloneableCollection, IQORFilterElement, u"FilterItem")
