#include "shared/lib/rescommodule.h"

#include "shared/lib/modulefilename.h"
#include "shared/lib/resutil.h"

int32_t CResComModule::Lock() {
    const int32_t count = CComModule::Lock();
    if (!m_resourceLoaded) {
        CriticalSectionLock guard(m_moduleLock);
        if (!m_resourceLoaded) LoadResourceInstance();
        if (!m_classesStarted.exchange(true)) StartClasses();
    }
    return count;
}

int32_t CResComModule::GetLockCount() {
    const int32_t count = CComModule::GetLockCount();
    if (count == 0) {
        CriticalSectionLock guard(m_moduleLock);
        if (CComModule::GetLockCount() == 0 && m_resourceLoaded) FreeResourceInstance();
    }
    return count;
}

void CResComModule::LoadResourceInstance() {
    m_resourceLoaded = true;
    m_resourceLibrary = _res_util::LoadDefaultResourceDLL(GetModuleInstance());
    if (m_resourceLibrary) SetResourceInstance(m_resourceLibrary);
    _res_util::SetDefaultInstances(GetModuleInstance(), GetResourceInstance());
    GetModuleFileNameUnicode(GetModuleInstance(), m_modulePath, MAX_PATH);
}

void CResComModule::FreeResourceInstance() {
    _res_util::SetDefaultInstances(GetModuleInstance(), GetModuleInstance());
    SetResourceInstance(GetModuleInstance());
    FreeLibrary(std::exchange(m_resourceLibrary, nullptr));
    m_resourceLoaded = false;
}

int32_t CResComModule::InitializeModule() {
    const int32_t count = InterlockedIncrement(m_initCount);
    CriticalSectionLock guard(m_moduleLock);
    if (!m_initialized) {
        OnInitialize();
        m_initialized = true;
    }
    return count;
}

int32_t CResComModule::UninitializeModule() {
    CriticalSectionLock guard(m_moduleLock);
    const int32_t count = InterlockedDecrement(m_initCount);
    if (count == 0 && m_initialized) {
        OnUninitialize();
        m_initialized = false;
    }
    return count;
}
