// Modules: loading and freeing them, their exports, their file names and their string resources.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/os/export.h"

using HMODULE = struct ModuleHandle*;

inline constexpr uint32_t MAX_PATH = 260;
inline constexpr std::u16string_view kModuleSuffix = u".so";

// Reasons for a call of a module's optional export `bool DllMain(HMODULE, uint32_t reason, void* reserved)`.
// Modules are never told of threads starting or ending.
inline constexpr uint32_t DLL_PROCESS_DETACH = 0;
inline constexpr uint32_t DLL_PROCESS_ATTACH = 1;

// Loads are counted. The first runs the module's static initialisers and then DllMain (attach); the last
// FreeLibrary runs DllMain (detach) and then the static destructors. Null on failure, with the reason in
// GetLastErrorText and GetLastError: ERROR_OUTOFMEMORY when memory ran out, ERROR_DLL_INIT_FAILED when the
// module refused to start, ERROR_MOD_NOT_FOUND otherwise. A path without a slash is a file of the current
// folder; no search path is used.
PLATFORM_API HMODULE LoadLibrary(const char16_t* path);
PLATFORM_API void FreeLibrary(HMODULE module);

struct FreeLibraryDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LoadedLibrary = std::unique_ptr<ModuleHandle, FreeLibraryDeleter>;

// Keeps a module in memory for the sake of its resources. This is not a load: it neither attaches the module
// nor delays its detach, so a module may hold on to its own resources until it is detached. Null on failure.
PLATFORM_API std::shared_ptr<ModuleHandle> MapLibraryResources(const char16_t* path);

// The address of an export, or null.
PLATFORM_API void* GetProcAddress(HMODULE module, const char* name);

template <class Symbol>
Symbol* GetExport(HMODULE module, const char* name) {
    return reinterpret_cast<Symbol*>(GetProcAddress(module, name));
}

// Neither counts as a load. Null when no such module is in memory.
PLATFORM_API HMODULE GetModuleHandle(const char16_t* path);
PLATFORM_API HMODULE GetModuleHandleFromAddress(const void* address);

// The full path of a module (null: of the program), always terminated. Returns its length, the capacity when
// it was cut short, or 0 on failure.
PLATFORM_API uint32_t GetModuleFileName(HMODULE module, char16_t* buffer, uint32_t capacity);

// A module carries its strings as the export `const StringResource ModuleStringTable[]`, ended by a row
// without text.
struct StringResource {
    uint32_t id;
    const char16_t* text;
};

// Copies a string resource, cut to the capacity and terminated. Returns the characters copied, 0 if missing.
PLATFORM_API int32_t LoadString(HMODULE module, uint32_t id, char16_t* buffer, int32_t capacity);
