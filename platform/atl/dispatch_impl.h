// IDispatch for a dual interface, served from the registered type library.
#pragma once

#include <atomic>

#include "platform/automation/dispatch.h"
#include "platform/typelib/type_library.h"

// The type information of one interface: loaded through the registry at its first use, then kept, with a
// table of its member names, until the module is detached. A failed load is tried again at the next use.
class TypeInfoHolder {
public:
    constexpr TypeInfoHolder(const IID& iid, const TypeLibId& library) : m_iid(iid), m_library(library) {}

    HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo);
    HRESULT GetIDsOfNames(const OLECHAR* const* names, uint32_t count, LCID locale, DISPID* ids);
    HRESULT Invoke(void* instance, DISPID member, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument);

    // Empties every holder of this module.
    static void ReleaseAll();

private:
    struct Loaded;
    HRESULT EnsureLoaded(LCID locale, const Loaded*& loaded);

    IID m_iid;
    TypeLibId m_library;
    std::atomic<const Loaded*> m_loaded = nullptr;
    TypeInfoHolder* m_nextLoaded = nullptr;
};

template <class I>
class IDispatchImpl : public I {
public:
    HRESULT GetTypeInfoCount(uint32_t* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo) override {
        return s_typeInfo.GetTypeInfo(index, locale, typeInfo);
    }

    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const* names, uint32_t count, LCID locale,
                          DISPID* ids) override {
        return s_typeInfo.GetIDsOfNames(names, count, locale, ids);
    }

    HRESULT Invoke(DISPID member, const IID&, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) override {
        return s_typeInfo.Invoke(static_cast<I*>(this), member, locale, flags, arguments, result, exception,
                                 badArgument);
    }

private:
    static inline constinit TypeInfoHolder s_typeInfo{iid_of<I>, library_of<I>};
};
