// The module object of a library that has language resources.
#pragma once

#include "platform/atl/module.h"

// Does nothing at process attach. The first lock looks for the resource library and starts the classes; a
// host that asks for the lock count while it is zero makes the module let go of the resource library again.
class CResComModule : public CComModule {
public:
    using CComModule::CComModule;

    int32_t Lock() override;
    int32_t GetLockCount() override;

    virtual void LoadResourceInstance();
    virtual void FreeResourceInstance();
    virtual void OnInitialize() {}
    virtual void OnUninitialize() {}

    // A counted pair around the two hooks above; both return the new count.
    virtual int32_t InitializeModule();
    virtual int32_t UninitializeModule();

    // Known from the first lock on.
    const char16_t* GetModulePath() const { return m_modulePath; }

private:
    InterlockedCounter m_initCount = 0;
    std::atomic<bool> m_initialized = false;
    std::atomic<bool> m_resourceLoaded = false;
    HMODULE m_resourceLibrary = nullptr;
    CriticalSection m_moduleLock;
    std::atomic<bool> m_classesStarted = false;
    char16_t m_modulePath[MAX_PATH] = {};
};
