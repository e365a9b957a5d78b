// A class that is a list of properties. It declares each with its kind (propertytypes.h) and its default, and
// gives one table that drives copy, compare, save and load:
//
//     class CQORTabStop : public ModelObject<CQORTabStop> {
//     public:
//         VZ_PROPERTY(XOffset, Long);
//         VZ_PROPERTY(Alignment, Enumerated<QzAlignmentEnum, CAlignmentEnumTagMap>) = qzAlignmentDefault;
//
//         static constexpr auto Properties() {
//             return PropertyTable(Row<Alignment>{u"Alignment"}, Row<XOffset>{u"XOffset"});
//         }
//     };
//     VZ_DEFINE_CLASS(CQORTabStop)
#pragma once

#include <tuple>

#include "objectmodels/lib/classassembly.h"
#include "objectmodels/lib/propertytypes.h"

// Declares get_Name, put_Name, the member m_Name, and a type Name that stands for the property in a table.
#define VZ_PROPERTY(Name, ...)                                                                     \
    HRESULT put_##Name(typename __VA_ARGS__::Value value) override { return m_##Name.Put(value); } \
    VZ_PROPERTY_WITH_OWN_PUT(Name, __VA_ARGS__)

// For a putter with side effects, which the class writes itself. A copy runs it; a load does not.
#define VZ_PROPERTY_WITH_OWN_PUT(Name, ...)                                                         \
    HRESULT get_##Name(typename __VA_ARGS__::Value* value) override { return m_##Name.Get(value); } \
    struct Name {                                                                                   \
        static auto& Member(auto& self) { return self.m_##Name; }                                   \
        static HRESULT Get(auto& other, auto* value) { return other.get_##Name(value); }            \
        static HRESULT Put(auto& other, const auto& value) { return other.put_##Name(value); }      \
    };                                                                                              \
    __VA_ARGS__ m_##Name

// A property that is copied, compared, and persisted under the given element name.
template <class Property>
struct Row {
    const OLECHAR* element;

    HRESULT Copy(auto& self, auto& target, VARIANT_BOOL deep) const {
        return Property::Member(self).CopyTo([&](const auto& value) { return Property::Put(target, value); },
                                             deep);
    }
    HRESULT Compare(auto& self, auto& other, bool& equal) const {
        return Property::Member(self).Compare([&](auto* value) { return Property::Get(other, value); },
                                              equal);
    }
    void Serialize(auto& self, const _xml_util::XmlElement& parent, bool load, IUnknown* context) const {
        const PropertyElement xml{parent, element, context};
        load ? Property::Member(self).Load(xml) : Property::Member(self).Save(xml);
    }
};

// A property that takes part in only one of the two. One of each gives a property different places in the
// order of copying and in the order of elements.
template <class Property>
struct XmlOnlyRow : Row<Property> {
    HRESULT Copy(auto&, auto&, VARIANT_BOOL) const { return S_OK; }
    HRESULT Compare(auto&, auto&, bool&) const { return S_OK; }
};
template <class Property>
struct CopyOnlyRow : Row<Property> {
    void Serialize(auto&, const _xml_util::XmlElement&, bool, IUnknown*) const {}
};

// A property whose putter also sets other properties, which a copy carries over by themselves, or refuses a
// value that a copy has to carry over. Onto an object of the same class the value goes straight into the
// member, so that the putter cannot overwrite, or change in a shared sub-object, what the copy has carried
// over, nor refuse it; onto another class the putter runs.
template <class Property>
struct DirectCopyRow : Row<Property> {
    HRESULT Copy(auto& self, auto& target, VARIANT_BOOL deep) const {
        auto* const own = self.AsOwnClass(target);
        if (!own) return Row<Property>::Copy(self, target, deep);
        return Property::Member(self).CopyTo(
            [&](const auto& value) { return Property::Member(*own).Put(value); }, deep);
    }
};

// Where the rows of one template layer end and those of the next begin: each layer writes the version
// attribute again before its own elements. Nothing else happens here.
struct VersionRow {
    HRESULT Copy(auto&, auto&, VARIANT_BOOL) const { return S_OK; }
    HRESULT Compare(auto&, auto&, bool&) const { return S_OK; }
    void Serialize(auto&, const _xml_util::XmlElement& parent, bool load, IUnknown* context) const {
        if (!load) _xml_util::WriteVersion(parent, context);
    }
};

// Walks its rows in order, up to the first failure or difference. A table can be a row of another, which is
// how a class includes the properties of the template it is built on.
template <class... Rows>
class PropertyTable {
public:
    constexpr explicit PropertyTable(Rows... rows) : m_rows(rows...) {}

    HRESULT Copy(auto& self, auto& target, VARIANT_BOOL deep) const {
        HRESULT status = S_OK;
        While([&](const auto& row) { return SUCCEEDED(status = row.Copy(self, target, deep)); });
        return FAILED(status) ? status : S_OK;
    }
    HRESULT Compare(auto& self, auto& other, bool& equal) const {
        HRESULT status = S_OK;
        While([&](const auto& row) { return SUCCEEDED(status = row.Compare(self, other, equal)) && equal; });
        return FAILED(status) ? status : S_OK;
    }
    void Serialize(auto& self, const _xml_util::XmlElement& parent, bool load, IUnknown* context) const {
        While([&](const auto& row) {
            row.Serialize(self, parent, load, context);
            return true;
        });
    }

private:
    void While(auto visit) const {
        std::apply([&](const auto&... row) { (void)(visit(row) && ...); }, m_rows);
    }

    std::tuple<Rows...> m_rows;
};

// Rows that copy onto and compare with another interface of the other object, which it has to answer: without
// it, both end with E_NOINTERFACE. Through<I>(PropertyTable(...)) makes one.
template <class I, class Table>
struct RowsThrough {
    Table rows;

    HRESULT Copy(auto& self, auto& target, VARIANT_BOOL deep) const {
        const auto typed = QueryAs<I>(&target);
        return typed ? rows.Copy(self, *typed, deep) : E_NOINTERFACE;
    }
    HRESULT Compare(auto& self, auto& other, bool& equal) const {
        const auto typed = QueryAs<I>(&other);
        return typed ? rows.Compare(self, *typed, equal) : E_NOINTERFACE;
    }
    void Serialize(auto& self, const _xml_util::XmlElement& parent, bool load, IUnknown* context) const {
        rows.Serialize(self, parent, load, context);
    }
};
template <class I, class Table>
constexpr RowsThrough<I, Table> Through(Table rows) {
    return {rows};
}

// Where the class's interface extends another, the other object arrives as that base and may be of any class
// over it: one that lacks this class's interface is unequal, and cannot be copied onto.
template <class T, class Base = IDispatchImpl<InterfaceOf<T>>>
class ModelObject : public ClassAssembly<T, Base> {
protected:
    using Itf = CommonInterface<InterfaceOf<T>>;

    HRESULT CopyOnto(Itf& target, VARIANT_BOOL deep) override {
        const auto typed = AsOwnInterface(target);
        return typed ? T::Properties().Copy(Self(), *typed, deep) : E_NOINTERFACE;
    }

    HRESULT CompareWith(Itf& other, bool& equal) override {
        const auto typed = AsOwnInterface(other);
        equal = typed != nullptr;
        return typed ? T::Properties().Compare(Self(), *typed, equal) : S_OK;
    }

    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        const _xml_util::XmlElement xml(element);
        if (!load) _xml_util::WriteVersion(xml, context);
        T::Properties().Serialize(Self(), xml, load, context);
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    static CComPtr<InterfaceOf<T>> AsOwnInterface(Itf& other) {
        if constexpr (std::is_same_v<Itf, InterfaceOf<T>>) {
            return &other;
        } else {
            return QueryAs<InterfaceOf<T>>(&other);
        }
    }
};
