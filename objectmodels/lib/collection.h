// Ordered collections of objects. A collection class names its item interface and its item element:
//
//     class CQORTabStops : public CloneableCollection<CQORTabStops, IQORTabStop> {
//     public:
//         static constexpr OLECHAR kItemElement[] = u"TabStop";
//     };
#pragma once

#include "objectmodels/lib/classassembly.h"
#include "objectmodels/lib/collectionstore.h"
#include "objectmodels/lib/xmlobjects.h"
#include "shared/lib/variantutil.h"
#include "shared/lib/vzbstr.h"

namespace _xml_util {

// A store as a list of object elements, for one save or load. An empty slot is an empty element.
template <class IItem>
class CXmlSerializableVector final : public CXmlSerializableContainer {
public:
    explicit CXmlSerializableVector(CVZCollectionOnSTL& store) : m_store(store) {}

    int32_t GetCount() override { return m_store.Count(); }
    void Clear() override { m_store.RemoveAll(); }

    void LoadItem(IXMLDOMElement* item, IUnknown* context) override {
        RaiseIfFailed(m_store.Add(CAtlComPointerSerializer<IItem>::Load(item, context)));
    }

    void SaveItem(IXMLDOMElement* item, IUnknown* context, int32_t index) override {
        if (!m_store.Has(index)) RaiseIfFailed(E_UNEXPECTED);
        CAtlComPointerSerializer<IUnknown>::Save(item, m_store.At(index), context);
    }

private:
    CVZCollectionOnSTL& m_store;
};

}  // namespace _xml_util

// The members that every collection interface has. Index is int32_t, or VARIANT where an item's Name may
// stand for its position.
template <class IItem, class Base, class Index>
class IVZComPtrCollectionImpl : public Base {
public:
    HRESULT get__NewEnum(IUnknown** enumerator) override { return m_store.NewEnum(enumerator); }

    HRESULT get_Count(int32_t* count) override {
        if (!count) return E_POINTER;
        *count = m_store.Count();
        return S_OK;
    }

    HRESULT get_Item(Index index, IItem** item) override {
        return WithPosition(index, [&](int32_t position) {
            if (!item) return E_POINTER;
            *item = nullptr;
            return m_store.Has(position) ? ItemAt(position).CopyTo(item) : DISP_E_BADINDEX;
        });
    }

    HRESULT put_Item(Index index, IItem* item) override {
        return WithPosition(index, [&](int32_t position) { return m_store.Put(position, item); });
    }

    HRESULT Insert(Index index, IItem* item) override {
        return WithPosition(index, [&](int32_t position) { return m_store.Insert(position, item); });
    }

    HRESULT Remove(Index index) override {
        return WithPosition(index, [&](int32_t position) { return m_store.Remove(position); });
    }

    HRESULT Add(IItem* item) override { return m_store.Add(item); }
    HRESULT EnsureCapacity(int32_t capacity) override { return m_store.EnsureCapacity(capacity); }

    HRESULT RemoveAll() override {
        m_store.RemoveAll();
        return S_OK;
    }

protected:
    CComPtr<IItem> ItemAt(int32_t position) const { return static_cast<IItem*>(m_store.At(position)); }

    // The position of the first item whose text is exactly the given one; -1 and S_FALSE when there is none.
    // Empty slots are passed over.
    HRESULT FindByText(HRESULT (IItem::*getText)(BSTR*), BSTR text, int32_t* position) const {
        if (!position) return E_POINTER;
        *position = -1;
        for (int32_t i = 0; i < m_store.Count(); ++i) {
            const auto item = ItemAt(i);
            if (!item) continue;
            CComBSTR itemText;
            if (const HRESULT status = (item.Get()->*getText)(itemText.Out()); FAILED(status)) return status;
            if (!CVZBstr::IsEqual(itemText, text, false)) continue;
            *position = i;
            return S_OK;
        }
        return S_FALSE;
    }

    CVZCollectionOnSTL m_store;

private:
    template <class Operation>
    HRESULT WithPosition(const Index& index, Operation operation) {
        if constexpr (std::is_same_v<Index, VARIANT>) {
            // A type that is neither a name nor a number leaves -1, which every operation refuses.
            int32_t position = -1;
            const HRESULT status = ResolveIndex(index, &position);
            return FAILED(status) ? status : operation(position);
        } else {
            return operation(index);
        }
    }

    HRESULT ResolveIndex(const VARIANT& index, int32_t* position) const {
        if ((index.vt & ~VT_BYREF) != VT_BSTR) return VariantToLong(index, position);
        if ((index.vt & VT_BYREF) && !index.pbstrVal) return E_INVALIDARG;
        const HRESULT status = FindByText(&IItem::get_Name, VariantDeref(index).bstrVal, position);
        return status == S_FALSE ? E_INVALIDARG : status;
    }
};

template <class IItem, class ICollection, class Index>
using IVZComPtrCollectionDispatchImpl = IVZComPtrCollectionImpl<IItem, IDispatchImpl<ICollection>, Index>;

// Adds what goes item by item: search by equality, copy, compare and XML.
template <class T, class IItem, class Index = int32_t>
class CloneableCollection
    : public ClassAssembly<T, IVZComPtrCollectionDispatchImpl<IItem, InterfaceOf<T>, Index>> {
    using ICollection = InterfaceOf<T>;

public:
    // Finds an equal item, not only the same one; null finds an empty slot.
    HRESULT FindIndexOf(IItem* item, int32_t* position) override {
        if (!position) return E_POINTER;
        *position = -1;
        return MethodBoundary([&] {
            for (int32_t i = 0; i < this->m_store.Count(); ++i) {
                if (!CloneableUtil::IsEqual<IItem>(item, this->ItemAt(i))) continue;
                *position = i;
                return S_OK;
            }
            return S_FALSE;
        });
    }

protected:
    HRESULT CopyOnto(ICollection& target, VARIANT_BOOL deep) override {
        HRESULT status = target.RemoveAll();
        if (SUCCEEDED(status) && this->m_store.Count() > 0)
            status = target.EnsureCapacity(this->m_store.Count());
        for (int32_t i = 0; SUCCEEDED(status) && i < this->m_store.Count(); ++i) {
            CComPtr<IItem> item;
            status = CloneableUtil::CloneOrShare<IItem>(this->ItemAt(i), deep, item);
            if (SUCCEEDED(status)) status = target.Add(item);
        }
        return status;
    }

    HRESULT CompareWith(ICollection& other, bool& equal) override {
        int32_t count = 0;
        if (const HRESULT status = other.get_Count(&count); FAILED(status)) return status;
        equal = count == this->m_store.Count();
        for (int32_t i = 0; equal && i < this->m_store.Count(); ++i) {
            const auto item = this->ItemAt(i);
            CComPtr<IItem> otherItem;
            if (const HRESULT status = other.get_Item(MakeIndex(i), otherItem.Out()); FAILED(status))
                return status;
            equal = CloneableUtil::IsEqual<IItem>(item, otherItem);
        }
        return S_OK;
    }

    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        _xml_util::CXmlSerializableVector<IItem> items(this->m_store);
        _xml_util::SerializeCollection(element, load, T::kItemElement, items, context);
    }

private:
    static Index MakeIndex(int32_t position) {
        return std::conditional_t<std::is_same_v<Index, VARIANT>, CComVariant, int32_t>(position);
    }
};

template <class T, class IItem>
using CloneableCollectionVariantIndex = CloneableCollection<T, IItem, VARIANT>;

// Defines a collection class that has no member of its own. Template is one of the two above.
#define VZ_COLLECTION(T, Template, IItem, itemElement)         \
    class T : public Template<T, IItem> {                      \
    public:                                                    \
        static constexpr OLECHAR kItemElement[] = itemElement; \
    };                                                         \
    VZ_DEFINE_CLASS(T)
