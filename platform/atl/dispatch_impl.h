// IDispatch for a dual interface, served from the registered type library.
#pragma once

#include <array>
#include <atomic>

#include "platform/automation/dispatch.h"
#include "platform/typelib/calling.h"
#include "platform/typelib/id_table.h"
#include "platform/typelib/type_library.h"

// The type information of one interface: loaded through the registry at its first use, then kept, with a
// table of its member names, until the module is detached. A failed load is tried again at the next use.
class TypeInfoHolder {
public:
    constexpr TypeInfoHolder(const IID& iid, const TypeLibId& library) : m_iid(iid), m_library(library) {}

    HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo);
    HRESULT GetIDsOfNames(const OLECHAR* const* names, uint32_t count, LCID locale, DISPID* ids);
    // A get or a method without arguments, the most common call, goes straight to its function once the type
    // information is loaded. (A member that lies further on than the first slot where it might goes the longer
    // way, so that this stays short.)
    HRESULT Invoke(void* instance, DISPID member, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) {
        if (const BareCall* call = BareFunction<true>(member, flags, arguments)) [[likely]]
            return InvokeBare(*call, instance, result, exception);
        return InvokeLoaded(instance, member, locale, flags, arguments, result, exception, badArgument);
    }

    // Empties every holder of this module.
    static void ReleaseAll();

private:
    struct Loaded;
    // For each member, the function that a call without arguments with the flags 1 to 3 (a method, a get or
    // either) reaches directly, if there is one, with what that call needs to know of its result.
    using BareFunctions = IdTable<std::array<BareCall, 3>>;

    HRESULT EnsureLoaded(LCID locale, const Loaded*& loaded);
    HRESULT InvokeLoaded(void* instance, DISPID member, LCID locale, uint16_t flags, DISPPARAMS* arguments,
                         VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument);

    template <bool inFirstSlot = false>
    const BareCall* BareFunction(DISPID member, uint16_t flags, const DISPPARAMS* arguments) const {
        const BareFunctions* bare = m_bare.load(std::memory_order_acquire);
        if (!bare || !arguments || arguments->cArgs != 0 || arguments->cNamedArgs != 0 || flags - 1u >= 3)
            return nullptr;
        const auto* functions = inFirstSlot ? bare->FindInFirstSlot(member) : bare->Find(member);
        return functions && (*functions)[flags - 1] ? &(*functions)[flags - 1] : nullptr;
    }

    IID m_iid;
    TypeLibId m_library;
    std::atomic<const Loaded*> m_loaded = nullptr;
    std::atomic<const BareFunctions*> m_bare = nullptr;  // part of what m_loaded holds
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
