// The module object of an in-process server: its classes, its lock count and its registration.
#pragma once

#include <span>

#include "platform/atl/class_factory.h"
#include "platform/atl/class_registration.h"
#include "platform/os/library.h"
#include "platform/os/sync.h"

// One creatable class.
struct ObjectMapEntry {
    ClassRegistration registration;
    InstanceCreator* createInstance = nullptr;
    void (*objectMain)(bool starting) = nullptr;  // optional: the class's start-up and shut-down
    IClassFactory* classFactory = nullptr;        // created at the first request
};

class CComModule {
public:
    // `typeLibrary` identifies the type library that the module carries, if it carries one.
    explicit CComModule(std::span<ObjectMapEntry> objectMap, const GUID& typeLibrary = GUID_NULL)
        : m_objectMap(objectMap), m_typeLibrary(typeLibrary) {}
    CComModule(const CComModule&) = delete;

    // Process attach and detach.
    void Init(HMODULE module);
    void Term();

    // Every object, and every class factory that a host holds, keeps one lock. All return the lock count.
    virtual int32_t Lock() { return InterlockedIncrement(m_lockCount); }
    int32_t Unlock() { return InterlockedDecrement(m_lockCount); }
    virtual int32_t GetLockCount() { return m_lockCount; }

    HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** object);

    // The classes, then the type library. Registering stops at the first failure and returns it;
    // unregistering goes on and reports none.
    HRESULT RegisterServer();
    HRESULT UnregisterServer();

    HMODULE GetModuleInstance() const { return m_module; }
    HMODULE GetResourceInstance() const { return m_resourceModule; }

protected:
    void SetResourceInstance(HMODULE module) { m_resourceModule = module; }
    // Left to the derived module object, which knows when its classes are first needed.
    void StartClasses() { RunObjectMains(true); }

private:
    void RunObjectMains(bool starting);

    std::span<ObjectMapEntry> m_objectMap;
    GUID m_typeLibrary;
    CriticalSection m_objectMapLock;
    InterlockedCounter m_lockCount = 0;
    HMODULE m_module = nullptr;
    std::atomic<HMODULE> m_resourceModule = nullptr;
};

// Defined by each module: its one module object.
CComModule& ThisModule();
