// Finding classes in the registry and creating their objects. There are in-process servers only, and no
// apartments: a threading model is recorded but never leads to a proxy.
#pragma once

#include "platform/com/unknown.h"
#include "platform/os/export.h"

inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr uint32_t CLSCTX_ALL = 0x17;

// Loads the module registered under the class's "InprocServer32" key and asks its DllGetClassObject.
// REGDB_E_CLASSNOTREG: no such key, or a context without in-process servers. CO_E_DLLNOTFOUND: the module
// does not load, E_OUTOFMEMORY where that was for want of memory. CO_E_ERRORINDLL: it has no
// DllGetClassObject.
PLATFORM_API HRESULT CoGetClassObject(const CLSID& clsid, uint32_t context, const IID& iid, void** object);
PLATFORM_API HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                                      void** object);

// Frees every module loaded by the two functions above that has said it can unload, in this call and in one
// at least `unloadDelay` milliseconds before, and has not been asked for a class in between. The delay is for
// a thread that has just released a module's last object: it is still running the module's code. So 0 frees
// at once, for a caller that knows no other thread can be inside such a module; INFINITE is ten minutes.
inline constexpr uint32_t INFINITE = 0xFFFFFFFF;
PLATFORM_API void CoFreeUnusedLibrariesEx(uint32_t unloadDelay, uint32_t reserved);
// With the delay of ten minutes.
PLATFORM_API void CoFreeUnusedLibraries();

// The text comes from the task allocator. REGDB_E_CLASSNOTREG when the class has no program identifier.
PLATFORM_API HRESULT ProgIDFromCLSID(const CLSID& clsid, char16_t** progId);
// CO_E_CLASSSTRING when no class has the program identifier.
PLATFORM_API HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);

// Load a module, call its DllRegisterServer or DllUnregisterServer, and free it again. CO_E_DLLNOTFOUND and
// CO_E_ERRORINDLL as above, with the reason in GetLastErrorText.
PLATFORM_API HRESULT RegisterServerModule(const char16_t* path);
PLATFORM_API HRESULT UnregisterServerModule(const char16_t* path);
