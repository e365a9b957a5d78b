// The data definition, with its groups and sorts.

#include "objectmodels/lib/collection.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "siblings/halvorn/classes.h"
#include "siblings/halvorn/references.h"

using SortOrder = Enumerated<QzSortDirectionEnum, _xml_util::CSortDirectionEnumTagMap>;

// The root of the definition. Its three field collections are objects of one class, as are its two
// filters; just the property names tell them apart.
class CDataDefinition : public ModelObject<CDataDefinition> {
public:
    VZ_PROPERTY(SummaryFields, LazyObject<coclass::Fields>);
    VZ_PROPERTY(Groups, LazyObject<coclass::Groups>);
    VZ_PROPERTY(Sorts, LazyObject<coclass::Sorts>);
    VZ_PROPERTY(FormulaFields, LazyObject<coclass::Fields>);
    VZ_PROPERTY(ParameterFields, LazyObject<coclass::Fields>);
    VZ_PROPERTY(FirstFilter, LazyObject<coclass::Filter>);
    VZ_PROPERTY(SecondFilter, LazyObject<coclass::Filter>);

    // What is referred to comes first, so that a document holds it in its own collection.
    static constexpr auto Properties() {
        // The order of these rows counts, not that of the declarations above. Groups stand before
        // SummaryFields because a summary field refers to groups, and SummaryFields before Sorts
        // because a sort refers to a field.
        return PropertyTable{
            Row<FormulaFields>{u"FormulaFields"},
            Row<ParameterFields>{u"ParameterFields"},
            Row<Groups>{u"Groups"},
            Row<SummaryFields>{u"SummaryFields"},
            Row<Sorts>{u"Sorts"},
            Row<FirstFilter>{u"FirstFilter"},
            Row<SecondFilter>{u"SecondFilter"},
        };
    }

private:
    HRESULT CopyOnto(IQORDataDefinition& target, VARIANT_BOOL deep) override {
        // Never read here, but while it lives it is the current clone table of this thread, and
        // ReferredObject::Clone looks there. It must last until the base copy returns. For
        // example, group G is cloned once as H for Groups; when a summary field that refers to G
        // is cloned, it is given H again. Without this line it would get a second clone, which is
        // not in the copy's Groups.
        SharedClones clones;
        return ModelObject::CopyOnto(target, deep);
    }
};
VZ_DEFINE_CLASS(CDataDefinition)

class CGroup : public ReferredObject<CGroup> {
public:
    // Refers to a field of whatever kind, so it names the common interface and no class to create.
    VZ_PROPERTY(ConditionField, Object<IQORField>);
    VZ_PROPERTY(GroupOptions, LazyObject<coclass::GroupOptions>);

    static constexpr auto Properties() {
        return PropertyTable(Row<ConditionField>{u"ConditionField"}, Row<GroupOptions>{u"GroupOptions"});
    }
};
VZ_DEFINE_CLASS(CGroup)

template <class Itf>
class IQORGroupOptionsImpl : public IDispatchImpl<Itf> {
public:
    // Written once for both option interfaces, which is why the base is a template over the
    // interface.
    VZ_PROPERTY(SortDirection, SortOrder);

    static constexpr auto Properties() { return PropertyTable(Row<SortDirection>{u"SortDirection"}); }
};

class CGroupOptions : public ModelObject<CGroupOptions, IQORGroupOptionsImpl<IQORGroupOptions>> {
    // Named options are not equal to plain ones, whichever side is asked.
    HRESULT CompareWith(IQORGroupOptions& other, bool& equal) override {
        // A plain object knows just its sort direction, so without this test it could take named
        // options with the same direction for equal. When the other side is named, the answer is
        // unequal with S_OK, and the base comparison is not run.
        equal = !QueryAs<IQORNamedGroupOptions>(&other);
        return equal ? ModelObject::CompareWith(other, equal) : S_OK;
    }
};
VZ_DEFINE_CLASS(CGroupOptions)

class CNamedGroupOptions
    : public ModelObject<CNamedGroupOptions, IQORGroupOptionsImpl<IQORNamedGroupOptions>> {
public:
    VZ_PROPERTY(NamedGroups, LazyObject<coclass::NamedGroups>);

    static constexpr auto Properties() {
        // The base's rows need the qualified name, since this function hides the one it calls.
        return PropertyTable(IQORGroupOptionsImpl::Properties(), Row<NamedGroups>{u"NamedGroups"});
    }
};
VZ_DEFINE_CLASS(CNamedGroupOptions)

class CNamedGroup : public ModelObject<CNamedGroup> {
public:
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(FilterItems, LazyObject<coclass::FilterItems>);

    static constexpr auto Properties() {
        return PropertyTable(Row<Name>{u"Name"}, Row<FilterItems>{u"FilterItems"});
    }
};
VZ_DEFINE_CLASS(CNamedGroup)

class CGroupPath : public ModelObject<CGroupPath> {
public:
    VZ_PROPERTY(Path, String);

    static constexpr auto Properties() { return PropertyTable(Row<Path>{u"Path"}); }
};
VZ_DEFINE_CLASS(CGroupPath)

class CSort : public ModelObject<CSort> {
public:
    VZ_PROPERTY(Field, Object<IQORField>);
    // The same type as a group's SortDirection, so both use one set of XML tags.
    VZ_PROPERTY(Direction, SortOrder);

    static constexpr auto Properties() {
        return PropertyTable(Row<Field>{u"Field"}, Row<Direction>{u"Direction"});
    }
};
VZ_DEFINE_CLASS(CSort)

VZ_COLLECTION(CGroups, CloneableCollection, IQORGroup, u"Group")
VZ_COLLECTION(CNamedGroups, CloneableCollection, IQORNamedGroup, u"NamedGroup")
VZ_COLLECTION(CSorts, CloneableCollection, IQORSort, u"Sort")
