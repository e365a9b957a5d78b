// Finding classes in the registry and creating their objects. There are in-process servers only, and no
// apartments: a threading model is recorded but never leads to a proxy.
#pragma once

#include "platform/com/unknown.h"
#include "platform/os/export.h"

inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr uint32_t CLSCTX_ALL = 0x17;

// Loads the module registered under the class's "InprocServer32" key and asks its DllGetClassObject.
// REGDB_E_CLASSNOTREG: no such key, or a context without in-process servers. CO_E_DLLNOTFOUND: the module
// does not load. CO_E_ERRORINDLL: it has no DllGetClassObject.
PLATFORM_API HRESULT CoGetClassObject(const CLSID& clsid, uint32_t context, const IID& iid, void** object);
PLATFORM_API HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                                      void** object);

// Frees at once every module loaded by the two functions above whose DllCanUnloadNow agrees. No other thread
// may be releasing the last object of such a module meanwhile: it would still be running the module's code.
PLATFORM_API void CoFreeUnusedLibraries();

// The text comes from the task allocator. REGDB_E_CLASSNOTREG when the class has no program identifier.
PLATFORM_API HRESULT ProgIDFromCLSID(const CLSID& clsid, char16_t** progId);
// CO_E_CLASSSTRING when no class has the program identifier.
PLATFORM_API HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);

// Load a module, call its DllRegisterServer or DllUnregisterServer, and free it again. CO_E_DLLNOTFOUND and
// CO_E_ERRORINDLL as above, with the reason in GetLastErrorText.
PLATFORM_API HRESULT RegisterServerModule(const char16_t* path);
PLATFORM_API HRESULT UnregisterServerModule(const char16_t* path);
