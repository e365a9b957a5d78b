#include "shared/lib/resutil.h"

#include <cstdlib>
#include <filesystem>

#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "shared/lib/modulefilename.h"

namespace _res_util {
namespace {

CResourceDLLManager theManager;

// Empty when the module's file name is unknown or was cut short, which would name some other folder.
std::u16string ResourceBasePath(HMODULE module) {
    char16_t text[MAX_PATH];
    const uint32_t length = GetModuleFileNameUnicode(module, text, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return {};

    std::filesystem::path path = ToUtf8(text);
    const bool hasBaseName = ::LoadString(module, kResourceBaseNameStringId, text, MAX_PATH) > 0;
    path.replace_filename(hasBaseName ? ToUtf8(text) : path.stem().native());
    return ToUtf16(path.native()) + u"_RES";
}

// The candidates that do not load are no failure of the caller's: its thread's last error text, which would
// then stand beside some later, unrelated failure, is put back as it was.
class LastErrorTextKept {
public:
    LastErrorTextKept() : m_text(GetLastErrorText()) {}
    LastErrorTextKept(const LastErrorTextKept&) = delete;
    ~LastErrorTextKept() { SetLastErrorText(m_text); }

private:
    std::string m_text;
};

}  // namespace

uint32_t PackResourceVersion(std::u16string_view text) {
    constexpr std::u16string_view kSeparators = u" ,\t\n";
    uint32_t version = 0;
    for (int i = 0; i < 4; ++i) {
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSeparators)));
        const std::u16string_view piece = text.substr(0, text.find_first_of(kSeparators));
        text.remove_prefix(piece.size());
        const int64_t number = std::strtoll(ToUtf8(piece).c_str(), nullptr, 10);
        if (number < 0 || number > 255) return 0;
        version = version << 8 | uint32_t(number);
    }
    return version;
}

uint32_t GetRequiredResDllVersion(HMODULE module) {
    char16_t text[MAX_PATH];
    return ::LoadString(module, kResourceVersionStringId, text, MAX_PATH) > 0 ? PackResourceVersion(text) : 0;
}

HMODULE TryLoadResourceDLL(const std::u16string& basePath, LANGID language) {
    const auto load = [&](std::u16string_view tag) {
        return LoadLibrary((basePath + u'_').append(tag).append(kModuleSuffix).c_str());
    };
    if (HMODULE library = load(u"xx")) return library;
    const std::u16string_view abbreviation = GetAbbreviatedLanguageName(language);
    if (abbreviation.empty()) return nullptr;
    if (HMODULE library = load(abbreviation)) return library;
    return abbreviation.size() == 3 ? load(abbreviation.substr(0, 2)) : nullptr;
}

HMODULE LoadResourceDLL(HMODULE module, LANGID language) try {
    const LastErrorTextKept lastErrorText;
    const std::u16string basePath = ResourceBasePath(module);
    LoadedLibrary library(basePath.empty() ? nullptr : TryLoadResourceDLL(basePath, language));
    auto* getVersion = GetExport<uint32_t()>(library.get(), "GetResDllVersion");
    return getVersion && getVersion() == GetRequiredResDllVersion(module) ? library.release() : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

HMODULE LoadDefaultResourceDLL(HMODULE module) { return LoadResourceDLL(module, LANG_USER_DEFAULT); }

void CResourceDLLManager::SetDefaultInstances(HMODULE module, HMODULE resourceModule) {
    CriticalSectionLock guard(m_lock);
    m_defaultModule = module;
    m_defaultResourceModule = resourceModule;
}

HMODULE CResourceDLLManager::GetResourceInstance(LANGID language) {
    if (HMODULE module = m_defaultResourceModule; module && language == LANG_USER_DEFAULT) return module;

    CriticalSectionLock guard(m_lock);
    const auto [cached, isNew] = m_cache.try_emplace(language);
    if (isNew) cached->second.reset(LoadResourceDLL(m_defaultModule, language));
    if (cached->second) return cached->second.get();
    return m_defaultResourceModule ? m_defaultResourceModule.load() : m_defaultModule;
}

int32_t CResourceDLLManager::LoadString(LANGID language, uint32_t id, char16_t* buffer, int32_t capacity) {
    return ::LoadString(GetResourceInstance(language), id, buffer, capacity);
}

void SetDefaultInstances(HMODULE module, HMODULE resourceModule) {
    theManager.SetDefaultInstances(module, resourceModule);
}

void LoadStringBSTR(LANGID language, uint32_t id, BSTR* text) {
    char16_t buffer[512];
    if (text && theManager.LoadString(language, id, buffer, std::ssize(buffer)) > 0)
        *text = SysAllocString(buffer);
}

}  // namespace _res_util
