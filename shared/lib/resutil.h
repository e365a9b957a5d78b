// Language resource libraries: modules beside this one whose names carry a language tag, accepted only when
// they report the resource version that this module expects. A failed lookup is reported to no one, and no
// lookup changes the thread's last error text.
#pragma once

#include <map>
#include <string>

#include "platform/automation/bstr.h"
#include "platform/os/language.h"
#include "platform/os/library.h"
#include "platform/os/sync.h"

namespace _res_util {

// String resources of the module that looks for its resource library.
inline constexpr uint32_t kResourceVersionStringId = 64321;
inline constexpr uint32_t kResourceBaseNameStringId = 64322;

// "9, 0, 1, 2" is 0x09000102. Missing numbers count as 0; one outside 0 to 255 makes the whole version 0.
uint32_t PackResourceVersion(std::u16string_view text);
uint32_t GetRequiredResDllVersion(HMODULE module);

// The first of <base>_xx.so, <base>_ENU.so and <base>_EN.so that loads, or null. The caller frees it.
HMODULE TryLoadResourceDLL(const std::u16string& basePath, LANGID language);

// The module's resource library, <its folder>/<base name>_RES_<tag>.so, or null. The caller frees it.
HMODULE LoadResourceDLL(HMODULE module, LANGID language);
HMODULE LoadDefaultResourceDLL(HMODULE module);

// Keeps the resource library of each language asked for, until it is destroyed.
class CResourceDLLManager {
public:
    virtual ~CResourceDLLManager() = default;

    void SetDefaultInstances(HMODULE module, HMODULE resourceModule);

    // The language's library, else the default resource module, else the default module.
    HMODULE GetResourceInstance(LANGID language);
    int32_t LoadString(LANGID language, uint32_t id, char16_t* buffer, int32_t capacity);

private:
    CriticalSection m_lock;
    std::map<LANGID, LoadedLibrary> m_cache;  // null records a failed lookup
    HMODULE m_defaultModule = nullptr;
    std::atomic<HMODULE> m_defaultResourceModule = nullptr;
};

// These two use this module's one manager. A missing string leaves *text as it is.
void SetDefaultInstances(HMODULE module, HMODULE resourceModule);
void LoadStringBSTR(LANGID language, uint32_t id, BSTR* text);

}  // namespace _res_util
