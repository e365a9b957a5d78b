/*
 * Hands an object over by putting a counted pointer into the packet and querying that same pointer
 * on arrival. Two parts share the work: the inner object has its own reference count and is what
 * the outer object holds, while its IMarshal face sends queries and counts to the outer object.
 */
#include "platform/com/marshaler.h"

#include <new>

#include "platform/com/implements.h"

namespace {

// The face that the marshaler shows as a part of its outer object.
class Marshal final : public IMarshal {
public:
    explicit Marshal(IUnknown* outer) : m_outer(outer) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
        return m_outer->QueryInterface(iid, object);
    }
    uint32_t AddRef() override { return m_outer->AddRef(); }
    uint32_t Release() override { return m_outer->Release(); }

    HRESULT MarshalInterface(IUnknown* object, MarshalData* data) override {
        if (!object || !data) return E_INVALIDARG;
        return CComPtr(object).CopyTo(&data->object);
    }

    HRESULT UnmarshalInterface(MarshalData* data, const IID& iid, void** object) override {
        if (!data || !data->object) return E_INVALIDARG;
        const HRESULT status = data->object->QueryInterface(iid, object);
        // The packet is used up even if the query failed, so the caller must not release it again.
        ReleaseMarshalData(data);
        return status;
    }

    HRESULT ReleaseMarshalData(MarshalData* data) override {
        if (!data || !data->object) return E_INVALIDARG;
        // Cleared as it is released: a second release gets E_INVALIDARG.
        std::exchange(data->object, nullptr)->Release();
        return S_OK;
    }

private:
    // Not counted, since the outer object holds the inner one and a reference back would keep both
    // alive forever.
    IUnknown* m_outer;
};

class FreeThreadedMarshaler final : public Implements<IUnknown> {
public:
    // Without an outer object the marshaler is its own.
    explicit FreeThreadedMarshaler(IUnknown* outer) : m_marshal(outer ? outer : this) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object || iid != iid_of<IMarshal>) return Implements::QueryInterface(iid, object);
        *object = static_cast<IMarshal*>(&m_marshal);
        // Counts on the outer object, not on this one.
        m_marshal.AddRef();
        return S_OK;
    }

private:
    Marshal m_marshal;
};

}  // namespace

HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** inner) {
    if (!inner) return E_POINTER;
    *inner = new (std::nothrow) FreeThreadedMarshaler(outer);
    return *inner ? S_OK : E_OUTOFMEMORY;
}
