// Type libraries in the registry, under HKEY_CLASSES_ROOT. Versions and locales are hexadecimal.
//
//   TypeLib\{libid}\<major>.<minor>                   the library's help string
//       <locale>\win32                                the module that carries it
//       FLAGS, HELPDIR
//   Interface\{iid}                                   the interface's name
//       TypeLib                                       {libid}, with the value Version

#include <charconv>
#include <filesystem>

#include "platform/com/com_ptr.h"
#include "platform/os/last_error.h"
#include "platform/registry/registry.h"
#include "platform/typelib/type_library.h"

namespace {

constexpr std::u16string_view kLibrariesKey = u"TypeLib";
constexpr std::u16string_view kInterfacesKey = u"Interface";
constexpr std::u16string_view kModuleKey = u"win32";

std::u16string Join(std::u16string_view parent, std::u16string_view child) {
    return std::u16string(parent).append(u"\\").append(child);
}

std::u16string Hexadecimal(uint32_t number) {
    char digits[8];
    return ToUtf16({digits, std::to_chars(digits, std::end(digits), number, 16).ptr});
}

std::u16string LibraryPath(const GUID& libid) { return Join(kLibrariesKey, StringFromGUID(libid)); }

std::u16string VersionName(uint16_t major, uint16_t minor) {
    return Hexadecimal(major).append(u".").append(Hexadecimal(minor));
}

// None unless the name is that of a version with this major number.
std::optional<uint16_t> MinorOf(std::u16string_view versionName, uint16_t major) {
    const std::string digits = ToUtf8(versionName.substr(versionName.find(u'.') + 1));
    uint16_t minor = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), minor, 16);
    return EqualsIgnoreCase(versionName, VersionName(major, minor)) ? std::optional(minor) : std::nullopt;
}

HRESULT RegistryStatus(HRESULT status) {
    return status == REGDB_E_READREGDB || status == REGDB_E_WRITEREGDB ? TYPE_E_REGISTRYACCESS : status;
}

// Registering

struct Registration {
    struct Interface {
        IID iid;
        CComBSTR name;
    };
    const TLIBATTR* attributes = nullptr;
    CComBSTR helpString;
    std::filesystem::path module;
    std::vector<Interface> interfaces;
};

HRESULT AddIfAutomationInterface(ITypeLib& library, uint32_t index, Registration& registration) {
    CComPtr<ITypeInfo> type;
    const TYPEATTR* attributes = nullptr;
    HRESULT status = library.GetTypeInfo(index, type.Out());
    if (SUCCEEDED(status)) status = type->GetTypeAttr(&attributes);
    if (FAILED(status)) return status;
    if (attributes->typekind != TKIND_DISPATCH && !(attributes->wTypeFlags & TYPEFLAG_FOLEAUTOMATION)) {
        return S_OK;
    }
    registration.interfaces.push_back({attributes->guid, {}});
    return type->GetDocumentation(MEMBERID_NIL, registration.interfaces.back().name.Out(), nullptr);
}

HRESULT Gather(ITypeLib& library, Registration& registration) {
    HRESULT status = library.GetLibAttr(&registration.attributes);
    if (SUCCEEDED(status)) status = library.GetDocumentation(-1, nullptr, registration.helpString.Out());
    for (uint32_t i = 0; i < library.GetTypeInfoCount() && SUCCEEDED(status); ++i) {
        status = AddIfAutomationInterface(library, i, registration);
    }
    return status;
}

void Write(const Registration& registration, RegistryKey& classes) {
    const auto& [libid, locale, major, minor] = *registration.attributes;
    RegistryKey& version = classes.CreateKey(Join(LibraryPath(libid), VersionName(major, minor)));
    version.SetText(u"", registration.helpString.View());
    version.CreateKey(Join(Hexadecimal(locale), kModuleKey))
        .SetText(u"", ToUtf16(registration.module.native()));
    version.CreateKey(u"FLAGS").SetText(u"", u"0");
    version.CreateKey(u"HELPDIR").SetText(u"", ToUtf16(registration.module.parent_path().native()));

    for (const auto& [iid, name] : registration.interfaces) {
        RegistryKey& key = classes.CreateKey(Join(kInterfacesKey, StringFromGUID(iid)));
        key.SetText(u"", name.View());
        RegistryKey& owner = key.CreateKey(u"TypeLib");
        owner.SetText(u"", StringFromGUID(libid));
        owner.SetText(u"Version", VersionName(major, minor));
    }
}

// Finding

const RegistryKey* FindVersion(const RegistryKey& library, uint16_t major, uint16_t minor) {
    if (const RegistryKey* exact = library.OpenKey(VersionName(major, minor))) return exact;
    const RegistryKey* latest = nullptr;
    for (const auto& [name, key] : library.SubKeys()) {
        if (const auto candidate = MinorOf(name, major); candidate && *candidate > minor) {
            minor = *candidate;
            latest = &key;
        }
    }
    return latest;
}

std::optional<std::u16string_view> ModuleOfAnyLocale(const RegistryKey& version) {
    for (const auto& [name, key] : version.SubKeys()) {
        if (const auto module = key.QueryText(kModuleKey)) return module;
    }
    return std::nullopt;
}

std::optional<std::u16string_view> FindModule(const RegistryKey& version, LCID locale) {
    for (const LCID candidate : {locale, LCID(PRIMARYLANGID(LANGID(locale))), LCID(0)}) {
        if (const auto module = version.QueryText(Join(Hexadecimal(candidate), kModuleKey))) return module;
    }
    return ModuleOfAnyLocale(version);
}

// A stale entry may name a module that now carries some other library.
HRESULT LoadExpected(const std::u16string& module, const GUID& libid, ITypeLib** library) {
    CComPtr<ITypeLib> loaded;
    const TLIBATTR* attributes = nullptr;
    HRESULT status = LoadTypeLib(module.c_str(), loaded.Out());
    if (SUCCEEDED(status)) status = loaded->GetLibAttr(&attributes);
    if (FAILED(status)) return status;
    if (attributes->guid == libid) return loaded.CopyTo(library);
    SetLastErrorText("the registered module carries another type library");
    return TYPE_E_CANTLOADLIBRARY;
}

// Unregistering

void DeleteIfEmpty(RegistryKey& classes, std::u16string_view path) {
    const RegistryKey* key = classes.OpenKey(path);
    if (key && key->SubKeys().empty() && key->Values().empty()) classes.DeleteTree(path);
}

// Goes by the registry and not by the library, whose module may be gone by now.
void DeleteInterfaces(RegistryKey& classes, std::u16string_view libid, std::u16string_view version) {
    const RegistryKey* interfaces = classes.OpenKey(kInterfacesKey);
    if (!interfaces) return;
    std::vector<std::u16string> owned;
    for (const auto& [iid, key] : interfaces->SubKeys()) {
        if (EqualsIgnoreCase(key.QueryText(u"TypeLib").value_or(u""), libid) &&
            EqualsIgnoreCase(key.QueryText(u"TypeLib", u"Version").value_or(u""), version)) {
            owned.push_back(Join(kInterfacesKey, iid));
        }
    }
    for (const std::u16string& path : owned) classes.DeleteTree(path);
}

// False when the library was not registered. The version and its interfaces go with its last locale.
bool Delete(const TLIBATTR& library, RegistryKey& classes) {
    const std::u16string version = VersionName(library.wMajorVerNum, library.wMinorVerNum);
    const std::u16string versionPath = Join(LibraryPath(library.guid), version);
    if (!classes.DeleteTree(Join(versionPath, Hexadecimal(library.lcid)))) return false;
    if (ModuleOfAnyLocale(*classes.OpenKey(versionPath))) return true;

    classes.DeleteTree(versionPath);
    DeleteInterfaces(classes, StringFromGUID(library.guid), version);
    DeleteIfEmpty(classes, LibraryPath(library.guid));
    DeleteIfEmpty(classes, kLibrariesKey);
    DeleteIfEmpty(classes, kInterfacesKey);
    return true;
}

}  // namespace

HRESULT RegisterTypeLib(ITypeLib* library, const char16_t* path) {
    if (!library || TextView(path).empty()) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        Registration registration;
        std::error_code error;
        registration.module = std::filesystem::absolute(ToUtf8(path), error);
        if (error) return E_INVALIDARG;
        if (const HRESULT status = Gather(*library, registration); FAILED(status)) return status;
        return RegistryStatus(
            UpdateRegistry(HKEY_CLASSES_ROOT, [&](RegistryKey& classes) { Write(registration, classes); }));
    });
}

HRESULT UnRegisterTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID locale) {
    return CatchOutOfMemory([&] {
        bool wasRegistered = false;
        const HRESULT status = UpdateRegistry(HKEY_CLASSES_ROOT, [&](RegistryKey& classes) {
            wasRegistered = Delete({libid, locale, major, minor}, classes);
        });
        if (FAILED(status)) return RegistryStatus(status);
        return wasRegistered ? S_OK : TYPE_E_LIBNOTREGISTERED;
    });
}

HRESULT LoadRegTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID locale, ITypeLib** library) {
    if (!library) return E_INVALIDARG;
    *library = nullptr;
    return CatchOutOfMemory([&] {
        std::shared_ptr<const RegistryKey> classes;
        const HRESULT status = ReadRegistry(HKEY_CLASSES_ROOT, classes);
        if (FAILED(status)) return RegistryStatus(status);

        const RegistryKey* versions = classes->OpenKey(LibraryPath(libid));
        const RegistryKey* version = versions ? FindVersion(*versions, major, minor) : nullptr;
        const auto module = version ? FindModule(*version, locale) : std::nullopt;
        return module ? LoadExpected(std::u16string(*module), libid, library) : TYPE_E_LIBNOTREGISTERED;
    });
}
