// The registry: a tree of keys with named values, shared by all processes of a user through one file.
//
// The file is the one that the environment variable LAMIDOR_REGISTRY names, else lamidor/registry.reg under
// $XDG_CONFIG_HOME or ~/.config. Readers get a snapshot; writers change the tree in one transaction.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/export.h"
#include "platform/os/status.h"
#include "platform/os/unicode.h"

inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

// Text for REG_SZ; bytes for every other type.
struct RegistryValue {
    uint32_t type = REG_SZ;
    std::u16string text;
    std::vector<uint8_t> bytes;
};

// Names are compared ignoring case. A path is key names joined by backslashes; the empty path is the key
// itself, and the empty value name is the key's default value.
class PLATFORM_API RegistryKey {
public:
    using SubKeyMap = std::map<std::u16string, RegistryKey, LessIgnoreCase>;
    using ValueMap = std::map<std::u16string, RegistryValue, LessIgnoreCase>;

    // Null when there is no such key.
    const RegistryKey* OpenKey(std::u16string_view path) const;
    // Opens the key, creating it and the keys above it where they are missing.
    RegistryKey& CreateKey(std::u16string_view path);
    // Removes the key with everything below it; false when there was none.
    bool DeleteTree(std::u16string_view path);

    void SetValue(std::u16string_view name, RegistryValue value);
    void SetText(std::u16string_view name, std::u16string_view text);
    // None when the key or the value is missing, or the value is not a text.
    std::optional<std::u16string_view> QueryText(std::u16string_view path,
                                                 std::u16string_view name = {}) const;

    const SubKeyMap& SubKeys() const { return m_subKeys; }
    const ValueMap& Values() const { return m_values; }

private:
    SubKeyMap m_subKeys;
    ValueMap m_values;
};

// The registry's file, as the environment names it. Throws std::runtime_error when it names none.
PLATFORM_API std::string RegistryFile();
// The registry's file when it does not exist, for the words of a failure that this explains: none when it
// exists, or cannot be looked at.
PLATFORM_API std::optional<std::string> MissingRegistryFile();

inline constexpr std::u16string_view HKEY_CLASSES_ROOT = u"HKEY_CLASSES_ROOT";
inline constexpr std::u16string_view HKEY_LOCAL_MACHINE = u"HKEY_LOCAL_MACHINE";

// The tree under a root as it is now; later changes do not reach the snapshot. A missing file is an empty
// registry. A file that cannot be read or parsed gives REGDB_E_READREGDB, with the reason in
// GetLastErrorText.
PLATFORM_API HRESULT ReadRegistry(std::u16string_view root, std::shared_ptr<const RegistryKey>& snapshot);

// Lets `change` edit the tree under a root and stores the result, all or nothing, while other writers wait.
// REGDB_E_READREGDB leaves a file that does not parse untouched; REGDB_E_WRITEREGDB means nothing was stored.
PLATFORM_API HRESULT UpdateRegistry(std::u16string_view root,
                                    const std::function<void(RegistryKey&)>& change);
