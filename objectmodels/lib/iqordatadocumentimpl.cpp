// Filling the data definition of a deep copy, item by item, each with the rule of its kind.

#include "objectmodels/lib/iqordatadocumentimpl.h"

#include <tuple>

namespace {

constexpr OLECHAR kSourceFile[] = u"iqordatadocumentimpl";

// Calls on the data side's objects. A failure is raised with the object's own error information, which it
// leaves for the interface that the call went through.

void Check(HRESULT status, IUnknown* object, const IID& iid) {
    if (FAILED(status))
        RaiseWithLocation(kSourceFile, __LINE__, MakeComErrorIfSupported(status, object, iid));
}

template <class I, class... Parameters, class... Arguments>
void Call(std::type_identity_t<I>* object, HRESULT (I::*operation)(Parameters...), Arguments&&... arguments) {
    Check((object->*operation)(std::forward<Arguments>(arguments)...), object, iid_of<I>);
}

// What the out argument of a getter is held in.
template <class V>
struct Held {
    using type = V;
};
template <class I>
struct Held<I*> {
    using type = CComPtr<I>;
};
template <>
struct Held<BSTR> {
    using type = CComBSTR;
};

template <class V>
V* OutOf(V& value) {
    return &value;
}
template <class I>
I** OutOf(CComPtr<I>& object) {
    return object.Out();
}
BSTR* OutOf(CComBSTR& text) { return text.Out(); }

template <class Getter>
struct GetterOf;
template <class I, class... Parameters>
struct GetterOf<HRESULT (I::*)(Parameters...)> {
    using Interface = I;
    using Result = typename Held<std::remove_pointer_t<
        std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>>::type;
};

// A getter's result: a value, a text, or an object, which may be none.
template <class Getter, class... Arguments>
auto Get(typename GetterOf<Getter>::Interface* object, Getter getter, Arguments&&... arguments) {
    typename GetterOf<Getter>::Result result{};
    Call(object, getter, std::forward<Arguments>(arguments)..., OutOf(result));
    return result;
}

// An object that the data side promises to have. One that succeeds with none has broken the promise.
template <class Getter>
auto GetPresent(typename GetterOf<Getter>::Interface* object, Getter getter) {
    auto result = Get(object, getter);
    if (!result) RaiseWithLocation(kSourceFile, __LINE__, CComError(E_UNEXPECTED));
    return result;
}

template <class I>
CComPtr<I> Answering(IUnknown* object, const OLECHAR* interfaceName) {
    auto typed = QueryAs<I>(object);
    if (!typed) CheckHResult(kSourceFile, __LINE__, E_NOINTERFACE, interfaceName);
    return typed;
}

template <class I>
CComPtr<I> CloneOf(I* object, VARIANT_BOOL deep = VARIANT_TRUE) {
    return Get(object, &I::Clone, deep);
}

// Where the references of the new data definition are looked up, for one run. Its members are released in
// the reverse order.
struct CFieldRemapContext {
    CComPtr<IQORTables> tables;         // of the target database
    CComPtr<IQORFields> summaryFields;  // this and the rest: of the new data definition
    CComPtr<IQORFields> formulaFields;
    CComPtr<IQORFields> parameterFields;
    CComPtr<IQORGroups> groups;
};

CComPtr<IQORField> RemapField(const CFieldRemapContext& context, IQORField* field);

// The first field whose name of that kind is the text; none when there is none.
CComPtr<IQORField> FindField(IQORFields* fields, BSTR text, QzFieldDisplayNameTypeEnum nameKind) {
    const int32_t index = Get(fields, &IQORFields::FindFieldByName, text, nameKind, 0);
    return index < 0 ? CComPtr<IQORField>() : Get(fields, &IQORFields::get_Item, index);
}

CComPtr<IQORField> SameNamedField(IQORFields* fields, IQORField* field) {
    const CComBSTR name = Get(field, &IQORField::get_Name);
    auto found = FindField(fields, name, qzFieldDisplayNameTypeName);
    if (!found) CheckHResult(kSourceFile, __LINE__, TYPE_E_ELEMENTNOTFOUND, name);
    return found;
}

CComPtr<IQORField> DatabaseFieldOf(const CFieldRemapContext& context, IQORField* field) {
    const auto databaseField = Answering<IQORDatabaseField>(field, u"IQORDatabaseField");
    const CComBSTR tableName = Get(databaseField, &IQORDatabaseField::get_TableName);
    const int32_t index = Get(context.tables, &IQORTables::FindIndexByName, tableName);
    const auto table = index < 0 ? CComPtr<IQORTable>() : Get(context.tables, &IQORTables::get_Item, index);
    if (!table) CheckHResult(kSourceFile, __LINE__, TYPE_E_ELEMENTNOTFOUND, tableName);
    return SameNamedField(GetPresent(table, &IQORTable::get_Fields), field);
}

// The copy of a group that a summary field refers to: the new group that equals it.
CComPtr<IQORGroup> GroupOf(const CFieldRemapContext& context, IQORGroup* group) {
    if (!group) return nullptr;
    const int32_t index = Get(context.groups, &IQORGroups::FindIndexOf, group);
    const auto copied = index < 0 ? CComPtr<IQORGroup>() : Get(context.groups, &IQORGroups::get_Item, index);
    if (!copied) CheckHResult(kSourceFile, __LINE__, TYPE_E_ELEMENTNOTFOUND, u"Group");
    return copied;
}

// The rules by which each kind of item is copied.

CComPtr<IQORField> CopySummaryField(const CFieldRemapContext& context, IQORField* item) {
    if (Get(item, &IQORField::get_Kind) != qzFieldKindSummaryField) return RemapField(context, item);
    const auto clone = CloneOf(item);
    const auto summary = Answering<IQORSummaryField>(item, u"IQORSummaryField");
    const auto cloneSummary = Answering<IQORSummaryField>(clone, u"IQORSummaryField");
    const auto summarized = Get(summary, &IQORSummaryField::get_SummarizedField);
    const auto secondGroup = Get(summary, &IQORSummaryField::get_SecondGroup);
    const auto group = Get(summary, &IQORSummaryField::get_Group);
    Call(cloneSummary, &IQORSummaryField::put_SummarizedField, RemapField(context, summarized));
    Call(cloneSummary, &IQORSummaryField::put_SecondGroup, GroupOf(context, secondGroup));
    Call(cloneSummary, &IQORSummaryField::put_Group, GroupOf(context, group));
    return clone;
}

CComPtr<IQORField> CopyParameterField(const CFieldRemapContext& context, IQORField* item) {
    const auto clone = CloneOf(item);
    const auto parameter = Answering<IQORParameterField>(item, u"IQORParameterField");
    const auto cloneParameter = Answering<IQORParameterField>(clone, u"IQORParameterField");
    Call(cloneParameter, &IQORParameterField::put_Field,
         RemapField(context, Get(parameter, &IQORParameterField::get_Field)));
    return clone;
}

// Unlike the others, a sort is cloned shallow.
CComPtr<IQORSort> CopySort(const CFieldRemapContext& context, IQORSort* item) {
    const auto clone = CloneOf(item, VARIANT_FALSE);
    Call(clone, &IQORSort::put_Field, RemapField(context, Get(item, &IQORSort::get_Field)));
    return clone;
}

// An operator between two tests refers to no field, and is cloned as it is.
CComPtr<IQORFilterElement> CopyFilterElement(const CFieldRemapContext& context, IQORFilterElement* item) {
    const auto clone = CloneOf(item);
    if (const auto test = QueryAs<IQORFilterItem>(clone)) {
        const auto itemTest = Answering<IQORFilterItem>(item, u"IQORFilterItem");
        Call(test, &IQORFilterItem::put_Field,
             RemapField(context, Get(itemTest, &IQORFilterItem::get_Field)));
    }
    return clone;
}

// The items are added one by one, each copied by its rule; an empty slot stays empty. The target is not
// emptied first.
template <class Collection, class Item>
void CopyCollectionWithRemap(const CComPtr<Collection>& source, const CComPtr<Collection>& target,
                             const CFieldRemapContext& context,
                             CComPtr<Item> (*rule)(const CFieldRemapContext&, Item*)) {
    const int32_t count = Get(source, &Collection::get_Count);
    if (count <= 0) return;
    Call(target, &Collection::EnsureCapacity, count);
    for (int32_t i = 0; i < count; ++i) {
        const auto item = Get(source, &Collection::get_Item, i);
        Call(target, &Collection::Add, item ? rule(context, item) : CComPtr<Item>());
    }
}

CComPtr<IQORNamedGroup> CopyNamedGroup(const CFieldRemapContext& context, IQORNamedGroup* item) {
    const auto clone = CloneOf(item);
    const auto items = GetPresent(clone, &IQORNamedGroup::get_FilterItems);
    Call(items, &IQORFilterItems::RemoveAll);
    CopyCollectionWithRemap(GetPresent(item, &IQORNamedGroup::get_FilterItems), items, context,
                            CopyFilterElement);
    return clone;
}

// Options of another kind than named ones refer to no field.
CComPtr<IQORGroup> CopyGroup(const CFieldRemapContext& context, IQORGroup* item) {
    const auto clone = CloneOf(item);
    Call(clone, &IQORGroup::put_ConditionField,
         RemapField(context, Get(item, &IQORGroup::get_ConditionField)));
    const auto itemOptions = GetPresent(item, &IQORGroup::get_GroupOptions);
    const auto named = QueryAs<IQORNamedGroupOptions>(GetPresent(clone, &IQORGroup::get_GroupOptions));
    if (!named) return clone;

    const auto namedGroups = GetPresent(named, &IQORNamedGroupOptions::get_NamedGroups);
    Call(namedGroups, &IQORNamedGroups::RemoveAll);
    const auto itemNamed = Answering<IQORNamedGroupOptions>(itemOptions, u"IQORNamedGroupOptions");
    CopyCollectionWithRemap(GetPresent(itemNamed, &IQORNamedGroupOptions::get_NamedGroups), namedGroups,
                            context, CopyNamedGroup);
    return clone;
}

void CopyFilter(IQORFilter* source, IQORFilter* copy, const CFieldRemapContext& context) {
    Call(copy, &IQORFilter::put_Name, Get(source, &IQORFilter::get_Name));
    Call(copy, &IQORFilter::put_FormulaText, Get(source, &IQORFilter::get_FormulaText));
    CopyCollectionWithRemap(GetPresent(source, &IQORFilter::get_FilterItems),
                            GetPresent(copy, &IQORFilter::get_FilterItems), context, CopyFilterElement);
}

// The counterpart of a field reference. A summary field that the new definition does not hold (yet) becomes
// a copy of its own, which no collection holds; a field of a kind that refers to no other is cloned.
CComPtr<IQORField> RemapField(const CFieldRemapContext& context, IQORField* field) {
    if (!field) return nullptr;
    switch (Get(field, &IQORField::get_Kind)) {
        case qzFieldKindDatabaseField: return DatabaseFieldOf(context, field);
        case qzFieldKindFormulaField: return SameNamedField(context.formulaFields, field);
        case qzFieldKindParameterField: return SameNamedField(context.parameterFields, field);
        case qzFieldKindSummaryField: {
            const CComBSTR formulaForm = Get(field, &IQORField::get_FormulaForm);
            const auto copied =
                FindField(context.summaryFields, formulaForm, qzFieldDisplayNameTypeFormulaForm);
            return copied ? copied : CopySummaryField(context, field);
        }
        default: return CloneOf(field);
    }
}

}  // namespace

HRESULT CopyDataDefinition(IQORDataDefinition* source, IQORDataDefinition* copy, IQORDatabase* database) {
    if (!source || !copy || !database) return E_POINTER;
    return MethodBoundary([&] {
        const auto tables = GetPresent(database, &IQORDatabase::get_Tables);
        const auto summaryFields = GetPresent(source, &IQORDataDefinition::get_SummaryFields);
        const auto groups = GetPresent(source, &IQORDataDefinition::get_Groups);
        const auto sorts = GetPresent(source, &IQORDataDefinition::get_Sorts);
        const auto formulaFields = GetPresent(source, &IQORDataDefinition::get_FormulaFields);
        const auto parameterFields = GetPresent(source, &IQORDataDefinition::get_ParameterFields);
        const auto firstFilter = GetPresent(source, &IQORDataDefinition::get_FirstFilter);
        const auto secondFilter = GetPresent(source, &IQORDataDefinition::get_SecondFilter);
        const auto newFormulaFields = GetPresent(copy, &IQORDataDefinition::get_FormulaFields);
        const auto newParameterFields = GetPresent(copy, &IQORDataDefinition::get_ParameterFields);
        const auto newSummaryFields = GetPresent(copy, &IQORDataDefinition::get_SummaryFields);
        const auto newGroups = GetPresent(copy, &IQORDataDefinition::get_Groups);
        const auto newSorts = GetPresent(copy, &IQORDataDefinition::get_Sorts);
        const auto newFirstFilter = GetPresent(copy, &IQORDataDefinition::get_FirstFilter);
        const auto newSecondFilter = GetPresent(copy, &IQORDataDefinition::get_SecondFilter);
        const CFieldRemapContext context{tables, newSummaryFields, newFormulaFields, newParameterFields,
                                         newGroups};

        // Formula fields refer to fields only in their texts, which are copied as they are.
        Call(formulaFields, &IQORFields::CopyTo, newFormulaFields, VARIANT_TRUE);
        CopyCollectionWithRemap(parameterFields, newParameterFields, context, CopyParameterField);
        CopyCollectionWithRemap(groups, newGroups, context, CopyGroup);
        CopyCollectionWithRemap(summaryFields, newSummaryFields, context, CopySummaryField);
        CopyCollectionWithRemap(sorts, newSorts, context, CopySort);
        CopyFilter(firstFilter, newFirstFilter, context);
        CopyFilter(secondFilter, newSecondFilter, context);
        return S_OK;
    });
}
