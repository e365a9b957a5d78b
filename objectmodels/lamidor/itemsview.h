// A property that an owner shows for the items of one of its collections: the first item answers, and what
// is put goes into every item. The owner keeps a value of its own, which answers while it has no item, and
// which is neither copied, compared nor saved. An empty slot counts as no item.
//
//     VZ_ITEMS_VIEW(FontColor, ParagraphElements, LazyObject<coclass::FontColor>);
//
// declares get_FontColor and put_FontColor over the items of m_ParagraphElements, and the own value
// m_FontColor of the given kind. Each item receives its own deep copy of what is put.
#pragma once

#include <algorithm>
#include <type_traits>

#include "objectmodels/lib/propertytypes.h"

template <class Collection, class Item>
Item* ItemOfGetter(HRESULT (Collection::*)(int32_t, Item**));
template <class ICollection>
using ItemOf = std::remove_pointer_t<decltype(ItemOfGetter(&ICollection::get_Item))>;

// Calls visit(item) for each item up to the limit, up to the first failure, and passes empty slots over. No
// collection is one without items; its count is read once.
template <class ICollection, class Visit>
HRESULT ForEachItem(ICollection* items, Visit&& visit, int32_t limit = INT32_MAX) {
    int32_t count = 0;
    if (!items) return S_OK;
    if (const HRESULT status = items->get_Count(&count); FAILED(status)) return status;
    for (int32_t i = 0; i < std::min(count, limit); ++i) {
        CComPtr<ItemOf<ICollection>> item;
        if (const HRESULT status = items->get_Item(i, item.Out()); FAILED(status)) return status;
        if (!item) continue;
        if (const HRESULT status = visit(*item); FAILED(status)) return status;
    }
    return S_OK;
}

// Property has Get(item, value*) and Put(item, value), the item's accessors.
template <class Property>
struct ItemsView {
    template <class Value>
    static HRESULT Get(auto& own, auto* items, Value* out) {
        if (!out) return E_POINTER;
        if (const HRESULT status = own.Get(out); FAILED(status)) return status;
        const auto fromFirst = [&](auto& first) {
            if constexpr (std::is_pointer_v<Value>) {
                if (*out) (*out)->Release();
                *out = nullptr;
            }
            return Property::Get(first, out);
        };
        return ForEachItem(items, fromFirst, 1);
    }

    static HRESULT Put(auto& own, auto* items, const auto& value) {
        if (const HRESULT status = own.Put(value); FAILED(status)) return status;
        return ForEachItem(items, [&](auto& item) {
            return own.CopyTo([&](const auto& copy) { return Property::Put(item, copy); }, VARIANT_TRUE);
        });
    }
};

#define VZ_ITEMS_VIEW(Name, Items, ...)                                                      \
    struct Name {                                                                            \
        static HRESULT Get(auto& item, auto* value) { return item.get_##Name(value); }       \
        static HRESULT Put(auto& item, const auto& value) { return item.put_##Name(value); } \
    };                                                                                       \
    HRESULT get_##Name(typename __VA_ARGS__::Value* value) override {                        \
        return ItemsView<Name>::Get(m_##Name, m_##Items.Held(), value);                      \
    }                                                                                        \
    HRESULT put_##Name(typename __VA_ARGS__::Value value) override {                         \
        return ItemsView<Name>::Put(m_##Name, m_##Items.Held(), value);                      \
    }                                                                                        \
    __VA_ARGS__ m_##Name
