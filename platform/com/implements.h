// The shortest way to an object: reference counting and interface query for helpers of the platform and of a
// host, which belong to no class, hold no module lock and cannot be aggregated.
#pragma once

#include <atomic>

#include "platform/com/com_ptr.h"

// class Thing final : public Implements<IThing, IOther> { ... };  auto thing = MakeObject<Thing>(...);
template <class First, class... Rest>
class Implements : public First, public Rest... {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = FindInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return m_references.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t Release() override {
        const uint32_t left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~Implements() = default;

    // Overridden to answer the bases of the listed interfaces as well.
    virtual void* FindInterface(const IID& iid) {
        void* found = iid == iid_of<IUnknown> || iid == iid_of<First> ? static_cast<First*>(this) : nullptr;
        ((found = !found && iid == iid_of<Rest> ? static_cast<Rest*>(this) : found), ...);
        return found;
    }

private:
    std::atomic<uint32_t> m_references = 1;
};

// Throws std::bad_alloc when memory has run out.
template <class T, class... Arguments>
CComPtr<T> MakeObject(Arguments&&... arguments) {
    CComPtr<T> object;
    object.Attach(new T(std::forward<Arguments>(arguments)...));
    return object;
}
