// A module that carries sample.idl and, as a server does, holds its own type library while it is attached.

#include "platform/com/com_ptr.h"
#include "platform/os/library.h"
#include "platform/typelib/type_library.h"

MODULE_EXPORT bool DllMain(HMODULE module, uint32_t reason, void*) {
    static CComPtr<ITypeLib> library;
    library.Release();
    if (reason == DLL_PROCESS_DETACH) return true;
    char16_t path[4096];
    GetModuleFileName(module, path, std::size(path));
    return SUCCEEDED(LoadTypeLib(path, library.Out()));
}
