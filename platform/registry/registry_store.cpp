// The registry's file: where it is, when it is read again, and how it is replaced.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/os/file.h"
#include "platform/os/last_error.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_format.h"
#include "platform/registry/registry_scope.h"

std::string RegistryFile() {
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (auto path = setting("LAMIDOR_REGISTRY"); !path.empty()) return path;
    if (auto folder = setting("XDG_CONFIG_HOME"); !folder.empty()) return folder + "/lamidor/registry.reg";
    if (auto home = setting("HOME"); !home.empty()) return home + "/.config/lamidor/registry.reg";
    throw std::runtime_error("set LAMIDOR_REGISTRY or HOME to say where it is");
}

std::optional<std::string> MissingRegistryFile() {
    try {
        std::string path = RegistryFile();
        struct stat status;
        if (stat(path.c_str(), &status) != 0 && errno == ENOENT) return path;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

namespace {

// One parsed version of the file. Writers replace the file, so a new version has a new inode; the file is
// kept open so that its inode cannot be handed to a later version. Size and time catch an edit in place.
class Version {
public:
    explicit Version(const std::string& path)
        : m_file(path, O_RDONLY), m_status(m_file.Status()), m_top(ParseRegistry(m_file.ReadAll())) {}

    bool Is(const struct stat& now) const {
        const auto identity = [](const struct stat& s) {
            return std::tie(s.st_dev, s.st_ino, s.st_size, s.st_mtim.tv_sec, s.st_mtim.tv_nsec);
        };
        return identity(now) == identity(m_status);
    }
    mode_t Mode() const { return m_status.st_mode & 07777; }
    const RegistryKey& Top() const { return m_top; }

private:
    File m_file;
    struct stat m_status;
    RegistryKey m_top;
};

// Null when there is no file yet.
std::shared_ptr<const Version> CurrentVersion(const std::string& path) {
    // Never destroyed: the registry can be read while the process exits.
    static auto& cached = *new std::shared_ptr<const Version>;
    static std::mutex lock;

    struct stat now;
    if (stat(path.c_str(), &now) != 0) {
        if (errno == ENOENT) return nullptr;
        throw std::system_error(errno, std::generic_category());
    }
    std::lock_guard guard(lock);
    if (!cached || !cached->Is(now)) cached = std::make_shared<Version>(path);
    return cached;
}

// Every change that this process stores, counted, so that a scope sees it at once.
std::atomic<uint64_t> changesStored = 0;

// The outermost scope of the thread, if there is one.
[[gnu::tls_model("initial-exec")]] thread_local RegistryScope* currentScope = nullptr;

template <class Body>
HRESULT Reporting(const HRESULT& failure, const std::string& path, Body body) {
    return CatchOutOfMemory([&] {
        try {
            body();
            return S_OK;
        } catch (const std::runtime_error& error) {
            SetLastErrorText("registry file " + path + ": " + error.what());
            return failure;
        }
    });
}

}  // namespace

struct RegistryScopeAccess {
    // The tree under a root as the scope found it, unless the scope has yet to read it.
    static bool ReadInScope(std::u16string_view root, std::shared_ptr<const RegistryKey>& snapshot) {
        const RegistryScope* scope = currentScope;
        if (!scope || !IsCurrent(*scope) || root.size() != scope->m_root.size()) return false;
        if (root.data() != scope->m_rootText && root != scope->m_root) return false;
        snapshot = std::static_pointer_cast<const RegistryKey>(scope->m_snapshot);
        return true;
    }

    // The version to read from. `path` is set when the file is looked at, which is when a read can fail.
    static std::shared_ptr<const Version> VersionToRead(std::string& path) {
        RegistryScope* scope = currentScope;
        if (scope && IsCurrent(*scope)) return std::static_pointer_cast<const Version>(scope->m_read);
        const uint64_t changes = changesStored.load(std::memory_order_acquire);
        path = RegistryFile();
        auto version = CurrentVersion(path);
        if (scope) {
            scope->m_read = version;
            scope->m_changes = changes;
            scope->m_hasRead = true;
            scope->m_root.clear();
            scope->m_kept.reset();
        }
        return version;
    }

    static void Keep(std::u16string_view root, const std::shared_ptr<const RegistryKey>& snapshot) {
        if (RegistryScope* scope = currentScope) {
            scope->m_root = root;
            scope->m_rootText = root.data();
            scope->m_snapshot = snapshot;
        }
    }

private:
    static bool IsCurrent(const RegistryScope& scope) {
        return scope.m_hasRead && scope.m_changes == changesStored.load(std::memory_order_acquire);
    }
};

RegistryScope::RegistryScope() {
    if (currentScope) return;
    m_isOutermost = true;
    currentScope = this;
}

RegistryScope::~RegistryScope() {
    if (m_isOutermost) currentScope = nullptr;
}

std::shared_ptr<void>* RegistryScope::Kept() { return currentScope ? &currentScope->m_kept : nullptr; }

HRESULT ReadRegistry(std::u16string_view root, std::shared_ptr<const RegistryKey>& snapshot) {
    if (RegistryScopeAccess::ReadInScope(root, snapshot)) return S_OK;
    std::string path;
    return Reporting(REGDB_E_READREGDB, path, [&] {
        const auto version = RegistryScopeAccess::VersionToRead(path);
        const RegistryKey* key = version ? version->Top().OpenKey(root) : nullptr;
        snapshot = key ? std::shared_ptr<const RegistryKey>(version, key) : std::make_shared<RegistryKey>();
        RegistryScopeAccess::Keep(root, snapshot);
    });
}

HRESULT UpdateRegistry(std::u16string_view root, const std::function<void(RegistryKey&)>& change) {
    std::string path;
    HRESULT failure = REGDB_E_WRITEREGDB;
    return Reporting(failure, path, [&] {
        path = RegistryFile();
        // Links are followed, so that every writer locks and replaces the same file.
        path = std::filesystem::weakly_canonical(std::filesystem::absolute(path));
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const File lock(path + ".lock", O_RDWR | O_CREAT);
        lock.Lock();

        failure = REGDB_E_READREGDB;
        const auto version = CurrentVersion(path);
        failure = REGDB_E_WRITEREGDB;

        RegistryKey top = version ? version->Top() : RegistryKey();
        change(top.CreateKey(root));

        const std::string temporary = path + ".new";
        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (version) file.SetMode(version->Mode());
        file.Write(FormatRegistry(top));
        file.Sync();
        std::filesystem::rename(temporary, path);
        changesStored.fetch_add(1, std::memory_order_release);
    });
}
