// A counted reference to an object.
#pragma once

#include <utility>

#include "platform/com/activation.h"
#include "platform/com/unknown.h"

// Asks an object for the interface that `out` points to. A null object has no interface.
template <class I>
HRESULT QueryInterface(IUnknown* object, I** out) {
    if (!out) return E_POINTER;
    void* result = nullptr;
    const HRESULT status = object ? object->QueryInterface(iid_of<I>, &result) : E_NOINTERFACE;
    *out = static_cast<I*>(result);
    return status;
}

template <class I>
class CComPtr {
public:
    CComPtr() = default;
    CComPtr(I* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.m_object) {}
    CComPtr(CComPtr&& other) noexcept : m_object(other.Detach()) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(CComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    I* Get() const { return m_object; }
    operator I*() const { return m_object; }
    I* operator->() const { return m_object; }

    // The place for an out argument; what was held is released first.
    I** Out() {
        Release();
        return &m_object;
    }

    void Release() {
        if (I* object = Detach()) object->Release();
    }

    // Take over and give up a reference without counting.
    void Attach(I* object) { *Out() = object; }
    [[nodiscard]] I* Detach() { return std::exchange(m_object, nullptr); }

    // Hands out a new reference, or null when nothing is held.
    HRESULT CopyTo(I** out) const {
        if (!out) return E_POINTER;
        *out = CComPtr(*this).Detach();
        return S_OK;
    }

    HRESULT CoCreateInstance(const CLSID& clsid, uint32_t context = CLSCTX_ALL) {
        void* object = nullptr;
        const HRESULT status = ::CoCreateInstance(clsid, nullptr, context, iid_of<I>, &object);
        Attach(static_cast<I*>(object));
        return status;
    }

private:
    I* m_object = nullptr;
};

// The object as interface I; null when it is null or does not answer I.
template <class I>
CComPtr<I> QueryAs(IUnknown* object) {
    CComPtr<I> result;
    QueryInterface(object, result.Out());
    return result;
}

// Object identity: both null, or both giving the same IUnknown.
inline bool IsSameObject(IUnknown* a, IUnknown* b) {
    return a == b || (a && b && QueryAs<IUnknown>(a).Get() == QueryAs<IUnknown>(b).Get());
}
