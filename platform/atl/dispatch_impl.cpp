#include "platform/atl/dispatch_impl.h"

#include <memory>
#include <unordered_map>

#include "platform/com/com_ptr.h"
#include "platform/os/sync.h"

namespace {

// Guards loading, and the list of the holders that have loaded.
CriticalSection typeInfoLock;
TypeInfoHolder* firstLoaded = nullptr;

}  // namespace

struct TypeInfoHolder::Loaded {
    CComPtr<ITypeInfo> typeInfo;
    std::unordered_map<std::u16string_view, DISPID> ids;
    // The functions that a call without arguments reaches directly, for the flags 1 to 3 (method, get,
    // either).
    BareFunctions bare;
};

HRESULT TypeInfoHolder::EnsureLoaded(LCID locale, const Loaded*& loaded) {
    loaded = m_loaded.load(std::memory_order_acquire);
    if (loaded) return S_OK;

    // Loading the type library takes the module loader's lock, under which a module that is freed releases
    // its holders: so the lock here is taken for nothing but publishing. Of threads that load at once, the
    // first to publish wins, and the others release their copies after the lock.
    std::unique_ptr<Loaded> fresh;
    const HRESULT made = CatchOutOfMemory([&] {
        fresh = std::make_unique<Loaded>();
        CComPtr<ITypeLib> library;
        HRESULT status =
            LoadRegTypeLib(m_library.libid, m_library.major, m_library.minor, locale, library.Out());
        if (SUCCEEDED(status)) status = library->GetTypeInfoOfGuid(m_iid, fresh->typeInfo.Out());
        if (FAILED(status)) return status;
        const auto members = fresh->typeInfo->GetMemberNames();
        fresh->bare = BareFunctions(members.size());
        for (const MemberName& member : members) {
            fresh->ids.emplace(member.name, member.id);
            auto& functions = fresh->bare[member.id];
            for (uint16_t flags = 1; flags <= functions.size(); ++flags)
                functions[flags - 1] = fresh->typeInfo->GetBareFunction(member.id, flags);
        }
        return S_OK;
    });
    if (FAILED(made)) return made;

    CriticalSectionLock guard(typeInfoLock);
    if ((loaded = m_loaded)) return S_OK;
    m_nextLoaded = std::exchange(firstLoaded, this);
    m_loaded = loaded = fresh.release();
    m_bare.store(&loaded->bare, std::memory_order_release);
    return S_OK;
}

void TypeInfoHolder::ReleaseAll() {
    // The type libraries are released after the lock, for the same reason.
    TypeInfoHolder* holders = nullptr;
    {
        CriticalSectionLock guard(typeInfoLock);
        holders = std::exchange(firstLoaded, nullptr);
    }
    while (holders) {
        TypeInfoHolder* holder = std::exchange(holders, holders->m_nextLoaded);
        holder->m_bare = nullptr;
        delete holder->m_loaded.exchange(nullptr);
    }
}

HRESULT TypeInfoHolder::GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** typeInfo) {
    if (!typeInfo) return E_POINTER;
    *typeInfo = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    const Loaded* loaded = nullptr;
    const HRESULT status = EnsureLoaded(locale, loaded);
    return FAILED(status) ? status : loaded->typeInfo.CopyTo(typeInfo);
}

HRESULT TypeInfoHolder::GetIDsOfNames(const OLECHAR* const* names, uint32_t count, LCID locale, DISPID* ids) {
    const Loaded* loaded = nullptr;
    if (const HRESULT status = EnsureLoaded(locale, loaded); FAILED(status)) return status;

    if (count == 1 && names && names[0] && ids) {
        if (const auto exact = loaded->ids.find(names[0]); exact != loaded->ids.end()) {
            *ids = exact->second;
            return S_OK;
        }
    }
    return loaded->typeInfo->GetIDsOfNames(names, count, ids);
}

HRESULT TypeInfoHolder::InvokeLoaded(void* instance, DISPID member, LCID locale, uint16_t flags,
                                     DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                     uint32_t* badArgument) {
    const Loaded* loaded = nullptr;
    if (const HRESULT status = EnsureLoaded(locale, loaded); FAILED(status)) return status;
    if (const BareCall* call = BareFunction(member, flags, arguments))
        return InvokeBare(*call, instance, result, exception);
    return loaded->typeInfo->Invoke(instance, member, flags, arguments, result, exception, badArgument);
}
