// The item store of every collection.
#pragma once

#include <vector>

#include "platform/com/com_ptr.h"

// Counted references in order, by zero-based position. It keeps what it is given: a slot may be empty, and
// one object may stand in several.
class CVZCollectionOnSTL {
public:
    int32_t Count() const { return int32_t(m_slots.size()); }
    bool Has(int32_t position) const { return position >= 0 && position < Count(); }
    // Not counted; the position must be one that the store has.
    IUnknown* At(int32_t position) const { return m_slots[position]; }

    // A bad position is DISP_E_BADINDEX for Put, but E_INVALIDARG for Insert and Remove.
    HRESULT Put(int32_t position, IUnknown* item);
    HRESULT Insert(int32_t position, IUnknown* item);
    HRESULT Remove(int32_t position);
    HRESULT Add(IUnknown* item) { return Insert(Count(), item); }
    void RemoveAll() { m_slots.clear(); }
    HRESULT EnsureCapacity(int32_t capacity);

    // An enumerator over the items as they are now, each as VT_DISPATCH.
    HRESULT NewEnum(IUnknown** enumerator) const;

private:
    std::vector<CComPtr<IUnknown>> m_slots;
};
