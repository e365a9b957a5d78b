// The exports of an in-process server, all served by its module object.

#include "platform/atl/module.h"

// Hands the calls of the loader and of COM to ThisModule(). Process attach stores the module
// handle, which registration later needs to find the module's path, and thread notifications are
// ignored.
MODULE_EXPORT bool DllMain(HMODULE module, uint32_t reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) ThisModule().Init(module);
    if (reason == DLL_PROCESS_DETACH) ThisModule().Term();
    return true;
}

// S_OK permits COM to unload the module, so one remaining lock must be enough for S_FALSE.
MODULE_EXPORT HRESULT DllCanUnloadNow() { return ThisModule().GetLockCount() == 0 ? S_OK : S_FALSE; }

MODULE_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
    return ThisModule().GetClassObject(clsid, iid, object);
}

MODULE_EXPORT HRESULT DllRegisterServer() { return ThisModule().RegisterServer(); }

MODULE_EXPORT HRESULT DllUnregisterServer() { return ThisModule().UnregisterServer(); }
