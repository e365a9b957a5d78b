// A stretch of work in which the registry's file is looked at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/os/export.h"

// While one is alive, the calling thread reads the registry through what its first read found, and looks at
// the file again only when this process has changed the registry since. A load or a save is one, so that
// finding the classes of many objects costs one look at the file; a change that another process makes
// meanwhile is seen by the next one. Scopes nest; the outermost decides.
class PLATFORM_API RegistryScope {
public:
    RegistryScope();
    RegistryScope(const RegistryScope&) = delete;
    ~RegistryScope();

    // Room in the thread's outermost scope for what a reader works out from the registry as the scope reads
    // it; null outside a scope. It is emptied whenever the scope reads the registry again, and goes with the
    // scope. A reader looks at it only after it has read the registry, so that it is up to date.
    static std::shared_ptr<void>* Kept();

private:
    friend struct RegistryScopeAccess;

    bool m_isOutermost = false;
    bool m_hasRead = false;
    uint64_t m_changes = 0;              // this process's changes to the registry when it was read
    std::shared_ptr<const void> m_read;  // the version that was read; null when there was no file
    std::u16string m_root;               // the root asked for last, where its text lay, and what it gave
    const char16_t* m_rootText = nullptr;
    std::shared_ptr<const void> m_snapshot;
    std::shared_ptr<void> m_kept;
};
