// The fields of every kind, and their collection.

#include "objectmodels/lib/collection.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "siblings/halvorn/classes.h"
#include "siblings/halvorn/references.h"

using namespace _xml_util;

using SummaryOperation = Enumerated<QzSummaryOperationEnum, CSummaryOperationEnumTagMap>;

// What all fields share.
template <QzFieldKindEnum Kind, class Itf>
class IQORFieldImpl : public IDispatchImpl<Itf> {
public:
    // The kind is fixed by the template argument and not stored, so it cannot be set and has no
    // row in the property table.
    HRESULT get_Kind(QzFieldKindEnum* kind) override { return PlainValue(Kind).Get(kind); }

    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(FormulaForm, String);
    // A field whose value type has not been set reads as unknown.
    VZ_PROPERTY(ValueType,
                Enumerated<QzFieldValueTypeEnum, CFieldValueTypeEnumTagMap>) = qzFieldValueTypeUnknown;

    // Has a name of its own, so that the Properties of each field class can call it without hiding
    // it. A row added here reaches all seven kinds.
    static constexpr auto FieldProperties() {
        return PropertyTable(Row<Name>{u"Name"}, Row<FormulaForm>{u"FormulaForm"},
                             Row<ValueType>{u"ValueType"});
    }
};

// Joins a class, its kind and its own interface. The ReferredObject base makes fields shareable in
// a deep copy: a field reached from two places of a definition is cloned once.
template <class T, QzFieldKindEnum Kind>
using FieldOfKind = ReferredObject<T, IQORFieldImpl<Kind, InterfaceOf<T>>>;

// The pattern for the other kinds: the shared rows come first, then the class's own. Here that
// gives Name, FormulaForm, ValueType, TableName.
class CDatabaseField : public FieldOfKind<CDatabaseField, qzFieldKindDatabaseField> {
public:
    VZ_PROPERTY(TableName, String);

    static constexpr auto Properties() {
        return PropertyTable(FieldProperties(), Row<TableName>{u"TableName"});
    }
};
VZ_DEFINE_CLASS(CDatabaseField)

class CFormulaField : public FieldOfKind<CFormulaField, qzFieldKindFormulaField> {
public:
    // A formula that does not state its syntax reads as this one.
    VZ_PROPERTY(Syntax, Enumerated<QzFormulaSyntaxEnum, CFormulaSyntaxEnumTagMap>) = qzFormulaSyntaxTarvel;
    VZ_PROPERTY(Text, String);

    static constexpr auto Properties() {
        return PropertyTable(FieldProperties(), Row<Syntax>{u"Syntax"}, Row<Text>{u"Text"});
    }
};
VZ_DEFINE_CLASS(CFormulaField)

class CParameterField : public FieldOfKind<CParameterField, qzFieldKindParameterField> {
public:
    // Names the interface alone, so the reference can be to a field of another kind.
    VZ_PROPERTY(Field, Object<IQORField>);

    static constexpr auto Properties() { return PropertyTable(FieldProperties(), Row<Field>{u"Field"}); }
};
VZ_DEFINE_CLASS(CParameterField)

class CSpecialField : public FieldOfKind<CSpecialField, qzFieldKindSpecialField> {
public:
    VZ_PROPERTY(SpecialType, Enumerated<QzSpecialFieldTypeEnum, CSpecialFieldTypeEnumTagMap>);

    static constexpr auto Properties() {
        return PropertyTable(FieldProperties(), Row<SpecialType>{u"SpecialType"});
    }
};
VZ_DEFINE_CLASS(CSpecialField)

class CSummaryField : public FieldOfKind<CSummaryField, qzFieldKindSummaryField> {
public:
    // The field and both groups are references to objects that may also stand in the definition's
    // collections. Fields and groups are both ReferredObjects, so a deep copy of the definition
    // keeps these links within the copy.
    VZ_PROPERTY(SummarizedField, Object<IQORField>);
    VZ_PROPERTY(SecondGroup, Object<IQORGroup>);
    VZ_PROPERTY(Group, Object<IQORGroup>);
    VZ_PROPERTY(Operation, SummaryOperation);

    static constexpr auto Properties() {
        return PropertyTable(FieldProperties(), Row<SummarizedField>{u"SummarizedField"},
                             Row<SecondGroup>{u"SecondGroup"}, Row<Group>{u"Group"},
                             Row<Operation>{u"Operation"});
    }
};
VZ_DEFINE_CLASS(CSummaryField)

class CGroupNameField : public FieldOfKind<CGroupNameField, qzFieldKindGroupNameField> {
public:
    VZ_PROPERTY(Group, Object<IQORGroup>);

    static constexpr auto Properties() { return PropertyTable(FieldProperties(), Row<Group>{u"Group"}); }
};
VZ_DEFINE_CLASS(CGroupNameField)

class CRunningTotalField : public FieldOfKind<CRunningTotalField, qzFieldKindRunningTotalField> {
public:
    // Unlike a summary field, a running total refers to no group.
    VZ_PROPERTY(SummarizedField, Object<IQORField>);
    VZ_PROPERTY(Operation, SummaryOperation);

    static constexpr auto Properties() {
        return PropertyTable(FieldProperties(), Row<SummarizedField>{u"SummarizedField"},
                             Row<Operation>{u"Operation"});
    }
};
VZ_DEFINE_CLASS(CRunningTotalField)

class CFields : public CloneableCollection<CFields, IQORField> {
public:
    // Fields of all kinds are stored under this one element name.
    static constexpr OLECHAR kItemElement[] = u"Field";

    // These fields have two kinds of name; asking for another is E_INVALIDARG.
    HRESULT FindFieldByName(BSTR text, QzFieldDisplayNameTypeEnum nameKind, int32_t /*reserved*/,
                            int32_t* position) override {
        // Both cases run the same search and differ only in the getter they compare with. A field
        // named "Total" whose formula form is "{@Total}" is found by the first text under the one
        // kind and by the second under the other. An unsupported kind returns without touching the
        // position.
        switch (nameKind) {
            case qzFieldDisplayNameTypeName: return FindByText(&IQORField::get_Name, text, position);
            case qzFieldDisplayNameTypeFormulaForm:
                return FindByText(&IQORField::get_FormulaForm, text, position);
            default: return E_INVALIDARG;
        }
    }
};
VZ_DEFINE_CLASS(CFields)
