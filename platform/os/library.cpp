#include "platform/os/library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>

#include "platform/os/last_error.h"
#include "platform/os/status.h"
#include "platform/os/sync.h"
#include "platform/os/unicode.h"

// An HMODULE is the dynamic loader's own handle, which is also the module's link map.

namespace {

struct Loader {
    CriticalSection lock;
    std::map<HMODULE, int32_t> loadCounts;
};

// Never destroyed: modules free other modules from their static destructors.
Loader& TheLoader() {
    static Loader& loader = *new Loader;
    return loader;
}

void Failed(const char* reason, uint32_t error) {
    SetLastErrorText(reason);
    SetLastError(error);
}

void RanOutOfMemory(const std::bad_alloc& error) { Failed(error.what(), ERROR_OUTOFMEMORY); }

// Null on failure, with the reason in the last error text and number. Throws std::bad_alloc when memory has
// run out.
HMODULE Open(const char16_t* path, int flags) {
    if (TextView(path).empty()) {
        Failed("no module path given", ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* handle = nullptr;
    try {
        const auto fullPath = std::filesystem::absolute(ToUtf8(path));
        handle = dlopen(std::filesystem::weakly_canonical(fullPath).c_str(), RTLD_NOW | RTLD_LOCAL | flags);
    } catch (const std::filesystem::filesystem_error& error) {
        Failed(error.what(), ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (const char* reason = handle ? nullptr : dlerror()) Failed(reason, ERROR_MOD_NOT_FOUND);
    return static_cast<HMODULE>(handle);
}

bool NotifyModule(HMODULE module, uint32_t reason) {
    auto* entryPoint = GetExport<bool(HMODULE, uint32_t, void*)>(module, "DllMain");
    return !entryPoint || entryPoint(module, reason, nullptr);
}

}  // namespace

HMODULE LoadLibrary(const char16_t* path) {
    HMODULE module = nullptr;
    try {
        Loader& loader = TheLoader();
        CriticalSectionLock guard(loader.lock);
        module = Open(path, 0);
        if (!module) return nullptr;
        if (++loader.loadCounts[module] > 1 || NotifyModule(module, DLL_PROCESS_ATTACH)) return module;
        FreeLibrary(module);
        Failed("the module refused to start", ERROR_DLL_INIT_FAILED);
    } catch (const std::bad_alloc& error) {
        if (module) dlclose(module);
        RanOutOfMemory(error);
    }
    return nullptr;
}

void FreeLibrary(HMODULE module) {
    Loader& loader = TheLoader();
    CriticalSectionLock guard(loader.lock);
    const auto loaded = loader.loadCounts.find(module);
    if (loaded == loader.loadCounts.end()) return;
    if (--loaded->second == 0) {
        loader.loadCounts.erase(loaded);
        NotifyModule(module, DLL_PROCESS_DETACH);
    }
    dlclose(module);
}

std::shared_ptr<ModuleHandle> MapLibraryResources(const char16_t* path) try {
    // Static initialisers and destructors may call the loader, so its lock is always taken first.
    CriticalSectionLock guard(TheLoader().lock);
    HMODULE module = Open(path, 0);
    if (!module) return nullptr;
    return {module, [](HMODULE mapped) {
                CriticalSectionLock closing(TheLoader().lock);
                dlclose(mapped);
            }};
} catch (const std::bad_alloc& error) {
    RanOutOfMemory(error);
    return nullptr;
}

void* GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    // The dynamic loader also searches the module's dependencies; their symbols are not its exports.
    void* address = dlsym(module, name);
    return address && GetModuleHandleFromAddress(address) == module ? address : nullptr;
}

HMODULE GetModuleHandle(const char16_t* path) {
    CriticalSectionLock guard(TheLoader().lock);
    try {
        HMODULE module = Open(path, RTLD_NOLOAD);
        if (module) dlclose(module);
        return module;
    } catch (const std::bad_alloc& error) {
        RanOutOfMemory(error);
        return nullptr;
    }
}

HMODULE GetModuleHandleFromAddress(const void* address) {
    Dl_info info;
    void* map = nullptr;
    return dladdr1(address, &info, &map, RTLD_DL_LINKMAP) ? static_cast<HMODULE>(map) : nullptr;
}

uint32_t GetModuleFileName(HMODULE module, char16_t* buffer, uint32_t capacity) try {
    if (!buffer || capacity == 0) return 0;
    buffer[0] = 0;
    const std::string_view name = module ? reinterpret_cast<const link_map*>(module)->l_name : "";
    const std::u16string path =
        ToUtf16(name.empty() ? std::filesystem::read_symlink("/proc/self/exe").native() : name);
    CopyTruncated(path, buffer, capacity);
    return uint32_t(std::min<size_t>(path.size(), capacity));
} catch (const std::exception&) {
    return 0;
}

int32_t LoadString(HMODULE module, uint32_t id, char16_t* buffer, int32_t capacity) {
    const auto* row = GetExport<const StringResource>(module, "ModuleStringTable");
    while (row && row->text && row->id != id) ++row;
    return int32_t(CopyTruncated(TextView(row ? row->text : nullptr), buffer, std::max(capacity, 0)));
}
