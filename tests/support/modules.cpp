/*
 * Derives the modules' paths from the build tree's registry file and asks each loaded module
 * whether it could unload.
 */
#include "tests/support/modules.h"

#include <filesystem>

#include "platform/os/library.h"
#include "platform/os/status.h"

std::string BuildRegistryPath() { return REGISTRY_PATH; }

std::u16string ModulePath(const char* module) {
    // With a registry at /b/registry.reg, lamidor.so becomes /b/lib/lamidor.so.
    return (std::filesystem::path(REGISTRY_PATH).replace_filename("lib") / module).u16string();
}

std::string ModulesInUse() {
    std::string inUse;
    for (const char* module : kModelModules) {
        auto* canUnloadNow =
            GetExport<HRESULT()>(GetModuleHandle(ModulePath(module).c_str()), "DllCanUnloadNow");
        // Names are separated by one space, with none before the first.
        if (canUnloadNow && canUnloadNow() != S_OK) inUse += std::string(inUse.empty() ? "" : " ") + module;
    }
    return inUse;
}
