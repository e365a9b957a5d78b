/*
 * Checks positions, then edits or snapshots a vector of counted references, with the allocating
 * operations run inside CatchOutOfMemory.
 */
#include "objectmodels/lib/collectionstore.h"

#include "platform/atl/enumerator.h"

HRESULT CVZCollectionOnSTL::Put(int32_t position, IUnknown* item) {
    if (!Has(position)) return DISP_E_BADINDEX;
    m_slots[position] = item;
    return S_OK;
}

HRESULT CVZCollectionOnSTL::Insert(int32_t position, IUnknown* item) {
    // Count() itself is allowed, and Add relies on it to append: with 3 items, position 3 goes to
    // the end and 4 is refused.
    if (position < 0 || position > Count()) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        m_slots.emplace(m_slots.begin() + position, item);
        return S_OK;
    });
}

HRESULT CVZCollectionOnSTL::Remove(int32_t position) {
    if (!Has(position)) return E_INVALIDARG;
    m_slots.erase(m_slots.begin() + position);
    return S_OK;
}

HRESULT CVZCollectionOnSTL::EnsureCapacity(int32_t capacity) {
    return CatchOutOfMemory([&] {
        // A negative number would turn into a huge size in reserve, so zero and below succeed
        // without doing anything.
        if (capacity > 0) m_slots.reserve(capacity);
        return S_OK;
    });
}

HRESULT CVZCollectionOnSTL::NewEnum(IUnknown** enumerator) const {
    if (!enumerator) return E_POINTER;
    *enumerator = nullptr;
    return CatchOutOfMemory([&] {
        std::vector<CComVariant> snapshot;
        snapshot.reserve(m_slots.size());
        for (const auto& item : m_slots) snapshot.emplace_back(QueryAs<IDispatch>(item).Get());
        return CreateVariantEnumerator(std::move(snapshot), enumerator);
    });
}
