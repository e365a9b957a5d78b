// Every class of Halvorn: its coclass, and the interfaces it answers.
#pragma once

#include "siblings/halvorn/halvorn.idl.h"
#include "siblings/siblingclass.h"

// clang-format off
template <> struct ClassInfo<class CSummaryInfo> : SiblingClass<coclass::SummaryInfo> {};
// Naming the class inside the angle brackets also declares it, so this header needs none of the
// class definitions. The row must be seen before the class is defined, because its base templates
// look up ClassInfo while the class is still incomplete.
template <> struct ClassInfo<class CPropertyBag> : SiblingClass<coclass::PropertyBag> {};
template <> struct ClassInfo<class CDatabase> : SiblingClass<coclass::Database> {};
template <> struct ClassInfo<class CTable> : SiblingClass<coclass::Table> {};
template <> struct ClassInfo<class CTables> : SiblingClass<coclass::Tables> {};
template <> struct ClassInfo<class CConnectionInfo> : SiblingClass<coclass::ConnectionInfo> {};
template <> struct ClassInfo<class CConnectionInfos> : SiblingClass<coclass::ConnectionInfos> {};
// One collection class serves a table's Fields as well as the definition's SummaryFields,
// FormulaFields and ParameterFields.
template <> struct ClassInfo<class CFields> : SiblingClass<coclass::Fields> {};
// The second argument names the interface that the seven kinds of field have in common.
// Collections and references are written against IQORField, so a new kind of field needs it here
// too.
template <> struct ClassInfo<class CDatabaseField> : SiblingClass<coclass::DatabaseField, IQORField> {};
template <> struct ClassInfo<class CFormulaField> : SiblingClass<coclass::FormulaField, IQORField> {};
template <> struct ClassInfo<class CParameterField> : SiblingClass<coclass::ParameterField, IQORField> {};
template <> struct ClassInfo<class CSpecialField> : SiblingClass<coclass::SpecialField, IQORField> {};
template <> struct ClassInfo<class CSummaryField> : SiblingClass<coclass::SummaryField, IQORField> {};
template <> struct ClassInfo<class CGroupNameField> : SiblingClass<coclass::GroupNameField, IQORField> {};
template <> struct ClassInfo<class CRunningTotalField> : SiblingClass<coclass::RunningTotalField, IQORField> {};
template <> struct ClassInfo<class CDataDefinition> : SiblingClass<coclass::DataDefinition> {};
template <> struct ClassInfo<class CGroup> : SiblingClass<coclass::Group> {};
template <> struct ClassInfo<class CGroups> : SiblingClass<coclass::Groups> {};
template <> struct ClassInfo<class CGroupOptions> : SiblingClass<coclass::GroupOptions> {};
// Named options answer the plain options interface as well, so they can stand wherever a group's
// options are expected. CGroupOptions has to tell the two apart when it compares.
template <> struct ClassInfo<class CNamedGroupOptions> : SiblingClass<coclass::NamedGroupOptions, IQORGroupOptions> {};
template <> struct ClassInfo<class CNamedGroup> : SiblingClass<coclass::NamedGroup> {};
template <> struct ClassInfo<class CNamedGroups> : SiblingClass<coclass::NamedGroups> {};
template <> struct ClassInfo<class CGroupPath> : SiblingClass<coclass::GroupPath> {};
template <> struct ClassInfo<class CSort> : SiblingClass<coclass::Sort> {};
template <> struct ClassInfo<class CSorts> : SiblingClass<coclass::Sorts> {};
template <> struct ClassInfo<class CFilter> : SiblingClass<coclass::Filter> {};
// Items and operators share IQORFilterElement, which lets one FilterItems collection hold both in
// sequence, such as item, operator, item.
template <> struct ClassInfo<class CFilterItem> : SiblingClass<coclass::FilterItem, IQORFilterElement> {};
template <> struct ClassInfo<class CFilterOperator> : SiblingClass<coclass::FilterOperator, IQORFilterElement> {};
template <> struct ClassInfo<class CFilterItems> : SiblingClass<coclass::FilterItems> {};
// clang-format on
