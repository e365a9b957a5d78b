/*
 * Walks and edits a tree whose keys own their subkeys and values in maps ordered without case.
 * Lookup, creation and deletion all take names off the front of a path and go down one level for
 * each.
 */
#include "platform/registry/registry.h"

namespace {

// `A\B` gives `A` and leaves `B` in `path`. The min covers the last name, which has no backslash
// after it.
std::u16string_view TakeKeyName(std::u16string_view& path) {
    const std::u16string_view name = path.substr(0, path.find(u'\\'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

}  // namespace

const RegistryKey* RegistryKey::OpenKey(std::u16string_view path) const {
    const RegistryKey* key = this;
    while (!path.empty()) {
        const auto found = key->m_subKeys.find(TakeKeyName(path));
        if (found == key->m_subKeys.end()) return nullptr;
        key = &found->second;
    }
    return key;
}

RegistryKey& RegistryKey::CreateKey(std::u16string_view path) {
    RegistryKey* key = this;
    while (!path.empty()) {
        const std::u16string_view name = TakeKeyName(path);
        // Empty names are passed over, so `A\\B` creates the same key as `A\B`; OpenKey finds
        // nothing for the doubled form.
        if (!name.empty()) key = &key->m_subKeys[std::u16string(name)];
    }
    return *key;
}

bool RegistryKey::DeleteTree(std::u16string_view path) {
    const auto found = m_subKeys.find(TakeKeyName(path));
    if (found == m_subKeys.end()) return false;
    if (!path.empty()) return found->second.DeleteTree(path);
    m_subKeys.erase(found);
    return true;
}

void RegistryKey::SetValue(std::u16string_view name, RegistryValue value) {
    m_values[std::u16string(name)] = std::move(value);
}

void RegistryKey::SetText(std::u16string_view name, std::u16string_view text) {
    SetValue(name, {REG_SZ, std::u16string(text), {}});
}

std::optional<std::u16string_view> RegistryKey::QueryText(std::u16string_view path,
                                                          std::u16string_view name) const {
    const RegistryKey* key = OpenKey(path);
    if (!key) return std::nullopt;
    const auto found = key->m_values.find(name);
    if (found == key->m_values.end() || found->second.type != REG_SZ) return std::nullopt;
    // The view points into the tree, so it lasts only until this value is replaced or removed.
    return found->second.text;
}
