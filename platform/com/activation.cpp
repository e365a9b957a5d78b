#include "platform/com/activation.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/com/com_ptr.h"
#include "platform/com/task_memory.h"
#include "platform/os/last_error.h"
#include "platform/os/library.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_scope.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::minutes kDefaultUnloadDelay{10};

struct GuidHash {
    size_t operator()(const GUID& guid) const {
        uint64_t halves[2];
        std::memcpy(halves, &guid, sizeof halves);
        return size_t(halves[0] * 0x9E3779B97F4A7C15 ^ halves[1]);
    }
};

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
};

struct Server {
    LoadedLibrary module;
    HRESULT (*getClassObject)(const CLSID&, const IID&, void**) = nullptr;
    HRESULT (*canUnloadNow)() = nullptr;
    // When the module first said it could unload, if it has not been asked for a class since. Under the lock.
    std::optional<Clock::time_point> unusedSince;
};

// The modules in use, by registered path. No module code runs under the lock: whoever calls into a module
// holds a reference to its Server, and that keeps the module loaded.
struct Servers {
    std::mutex lock;
    std::unordered_map<std::u16string, std::shared_ptr<Server>, TextHash, std::equal_to<>> byPath;
    uint64_t requests = 0;
};

// Never destroyed: objects may outlive the platform's statics while the process exits.
Servers& TheServers() {
    static Servers& servers = *new Servers;
    return servers;
}

// The status of a module that LoadLibrary did not load.
HRESULT ModuleLoadFailure() { return GetLastError() == ERROR_OUTOFMEMORY ? E_OUTOFMEMORY : CO_E_DLLNOTFOUND; }

HRESULT FindServer(std::u16string_view path, std::shared_ptr<Server>& server) {
    Servers& servers = TheServers();
    {
        std::lock_guard guard(servers.lock);
        ++servers.requests;
        if (const auto found = servers.byPath.find(path); found != servers.byPath.end()) {
            server = found->second;
            server->unusedSince.reset();
            return S_OK;
        }
    }
    const auto loaded = std::make_shared<Server>();
    loaded->module.reset(LoadLibrary(std::u16string(path).c_str()));
    if (!loaded->module) return ModuleLoadFailure();
    loaded->getClassObject =
        GetExport<HRESULT(const CLSID&, const IID&, void**)>(loaded->module.get(), "DllGetClassObject");
    loaded->canUnloadNow = GetExport<HRESULT()>(loaded->module.get(), "DllCanUnloadNow");
    if (!loaded->getClassObject) return CO_E_ERRORINDLL;

    std::lock_guard guard(servers.lock);
    ++servers.requests;
    server = servers.byPath.try_emplace(std::u16string(path), loaded).first->second;
    return S_OK;
}

// What the registry answered, kept for as long as it stays as it was; a question without an answer is asked
// again. Never destroyed, like the servers.
template <class Key, class Value, class Hash>
class KnownAnswers {
public:
    bool Find(const std::shared_ptr<const RegistryKey>& classes, const auto& key, Value& value) {
        std::lock_guard guard(m_lock);
        if (classes != m_classes) return false;
        const auto found = m_answers.find(key);
        if (found == m_answers.end()) return false;
        value = found->second;
        return true;
    }

    // Without the memory for it, the answer is not kept.
    void Remember(const std::shared_ptr<const RegistryKey>& classes, const auto& key, const Value& value) {
        std::lock_guard guard(m_lock);
        if (classes != m_classes) {
            m_answers.clear();
            m_classes = classes;  // held, so that no later version of the registry can have its address
        }
        try {
            m_answers.insert_or_assign(Key(key), value);
        } catch (const std::bad_alloc&) {
        }
    }

private:
    std::mutex m_lock;
    std::shared_ptr<const RegistryKey> m_classes;
    std::unordered_map<Key, Value, Hash, std::equal_to<>> m_answers;
};

// Answers that this thread had lately, for the version of the registry that they came from: a document names
// a few classes again and again, and these need no lock. The version is watched, not held, so that no old one
// is kept for them; while it is watched, no other can be taken for it.
class RecentAnswers {
public:
    bool Find(const std::shared_ptr<const RegistryKey>& classes, std::u16string_view name,
              CLSID& clsid) const {
        if (name.empty() || !IsFrom(classes)) return false;
        const Answer& answer = m_answers[SlotOf(name)];
        if (answer.name.size() != name.size() ||
            std::memcmp(answer.name.data(), name.data(), name.size() * sizeof(char16_t)) != 0)
            return false;
        clsid = answer.clsid;
        return true;
    }

    // Without the memory for it, the answer is not kept.
    void Remember(const std::shared_ptr<const RegistryKey>& classes, std::u16string_view name,
                  const CLSID& clsid) {
        if (name.empty()) return;
        if (!IsFrom(classes)) {
            m_classes = classes;
            m_key = classes.get();
            for (Answer& answer : m_answers) answer.name.clear();
        }
        Answer& answer = m_answers[SlotOf(name)];
        try {
            answer.name = name;
            answer.clsid = clsid;
        } catch (const std::bad_alloc&) {
            answer.name.clear();
        }
    }

private:
    struct Answer {
        std::u16string name;  // empty: no answer
        CLSID clsid;
    };

    // Program identifiers differ most in their lengths and towards their ends, before a version that many
    // of them share.
    static size_t SlotOf(std::u16string_view name) {
        const size_t size = name.size();
        const auto at = [&](size_t i) { return uint64_t(name[std::min(i, size - 1)]); };
        const uint64_t mix = size ^ at(size / 2) << 8 ^ at(size - 5) << 16 ^ at(size - 3) << 24 ^
                             at(size * 3 / 4) << 40;
        return size_t(mix * 0x9E3779B97F4A7C15 >> (64 - kSlotBits));
    }

    bool IsFrom(const std::shared_ptr<const RegistryKey>& classes) const {
        return m_key == classes.get() && !m_classes.owner_before(classes) && !classes.owner_before(m_classes);
    }

    std::weak_ptr<const RegistryKey> m_classes;
    const RegistryKey* m_key = nullptr;
    static constexpr int kSlotBits = 8;
    Answer m_answers[size_t(1) << kSlotBits];
};

thread_local RecentAnswers recentProgIds;

auto& ClassesOfProgIds() {
    static auto& known = *new KnownAnswers<std::u16string, CLSID, TextHash>;
    return known;
}

auto& ServersOfClasses() {
    static auto& known = *new KnownAnswers<CLSID, std::shared_ptr<const std::u16string>, GuidHash>;
    return known;
}

// A class that the registry does not have, when there is no registry at all: the last error text says what
// was asked for, and where the registry was looked for.
template <class Asked>
void ReportIfNoRegistry(const Asked& asked) {
    try {
        if (const auto file = MissingRegistryFile())
            SetLastErrorText(asked() + ": the registry file " + *file + " does not exist; regsvr makes it");
    } catch (const std::bad_alloc&) {
    }
}

// The default value of a subkey of the class's key.
HRESULT ReadClassSetting(const RegistryKey& classes, const CLSID& clsid, std::u16string_view subKey,
                         std::u16string& text) {
    const RegistryKey* key = classes.OpenKey(u"CLSID\\" + StringFromGUID(clsid));
    text = key ? key->QueryText(subKey).value_or(u"") : u"";
    return text.empty() ? REGDB_E_CLASSNOTREG : S_OK;
}

HRESULT FindServerOfClass(const CLSID& clsid, uint32_t context, std::shared_ptr<Server>& server) {
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    std::shared_ptr<const RegistryKey> classes;
    if (const HRESULT status = ReadRegistry(HKEY_CLASSES_ROOT, classes); FAILED(status)) return status;
    return CatchOutOfMemory([&] {
        std::shared_ptr<const std::u16string> path;
        if (!ServersOfClasses().Find(classes, clsid, path)) {
            std::u16string setting;
            if (const HRESULT status = ReadClassSetting(*classes, clsid, u"InprocServer32", setting);
                FAILED(status)) {
                ReportIfNoRegistry([&] { return "class " + ToUtf8(StringFromGUID(clsid)); });
                return status;
            }
            path = std::make_shared<const std::u16string>(std::move(setting));
            ServersOfClasses().Remember(classes, clsid, path);
        }
        return FindServer(*path, server);
    });
}

// The factories that the thread's outermost registry scope has been handed, with the servers that keep them
// loaded: a load creates objects of the same few classes over and over.
using FactoriesInScope =
    std::unordered_map<CLSID, std::pair<std::shared_ptr<Server>, CComPtr<IClassFactory>>, GuidHash>;

// Null outside a scope, or without the memory for it. `holder` keeps it for as long as it is used.
FactoriesInScope* FactoriesOfScope(std::shared_ptr<void>& holder) {
    std::shared_ptr<void>* kept = RegistryScope::Kept();
    if (!kept) return nullptr;
    if (!*kept) {
        try {
            *kept = std::make_shared<FactoriesInScope>();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    holder = *kept;
    return static_cast<FactoriesInScope*>(holder.get());
}

// A class's factory, and what keeps it and its server loaded while it is called: in a registry scope, the
// scope's table, which holds both; elsewhere, a reference to each. A load creates objects by the thousand, and
// a reference to a factory is taken under its lock.
struct FactoryInUse {
    IClassFactory* factory = nullptr;
    std::shared_ptr<void> scope;
    std::shared_ptr<Server> server;
    CComPtr<IClassFactory> reference;
};

HRESULT FindFactoryOfClass(const CLSID& clsid, uint32_t context, FactoryInUse& use) {
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    // Brings the scope up to date.
    std::shared_ptr<const RegistryKey> classes;
    if (const HRESULT status = ReadRegistry(HKEY_CLASSES_ROOT, classes); FAILED(status)) return status;
    std::shared_ptr<void> holder;
    FactoriesInScope* const known = FactoriesOfScope(holder);
    if (known) {
        if (const auto found = known->find(clsid); found != known->end()) {
            use.factory = found->second.second.Get();
            use.scope = std::move(holder);
            return S_OK;
        }
    }

    HRESULT status = FindServerOfClass(clsid, context, use.server);
    if (FAILED(status)) return status;
    void* classObject = nullptr;
    status = use.server->getClassObject(clsid, iid_of<IClassFactory>, &classObject);
    if (FAILED(status)) return status;
    use.reference.Attach(static_cast<IClassFactory*>(classObject));
    use.factory = use.reference.Get();
    if (known) {
        try {
            known->try_emplace(clsid, use.server, use.reference);
        } catch (const std::bad_alloc&) {
        }
    }
    return S_OK;
}

HRESULT CallRegistrationExport(const char16_t* path, const char* name) {
    const LoadedLibrary module(LoadLibrary(path));
    if (!module) return ModuleLoadFailure();
    if (auto* entryPoint = GetExport<HRESULT()>(module.get(), name)) return entryPoint();
    SetLastErrorText("the module does not export the registration functions");
    return CO_E_ERRORINDLL;
}

}  // namespace

HRESULT CoGetClassObject(const CLSID& clsid, uint32_t context, const IID& iid, void** object) {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    std::shared_ptr<Server> server;
    const HRESULT status = FindServerOfClass(clsid, context, server);
    return FAILED(status) ? status : server->getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                         void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    FactoryInUse use;
    const HRESULT status = FindFactoryOfClass(clsid, context, use);
    return FAILED(status) ? status : use.factory->CreateInstance(outer, iid, object);
}

void CoFreeUnusedLibrariesEx(uint32_t unloadDelay, uint32_t /*reserved*/) {
    const Clock::duration delay = unloadDelay == INFINITE ? Clock::duration(kDefaultUnloadDelay)
                                                          : std::chrono::milliseconds(unloadDelay);
    Servers& servers = TheServers();
    std::unique_lock guard(servers.lock);
    const uint64_t requestsAtStart = servers.requests;
    // A server that only the table refers to has no request under way.
    std::vector<std::shared_ptr<Server>> idle;
    for (const auto& [path, server] : servers.byPath) {
        if (server.use_count() == 1 && server->canUnloadNow) idle.push_back(server);
    }
    guard.unlock();

    std::vector<bool> unused;
    for (const auto& server : idle) unused.push_back(server->canUnloadNow() == S_OK);
    const auto now = Clock::now();

    guard.lock();
    // A request made meanwhile may have created an object after its module had answered.
    if (servers.requests != requestsAtStart) return;
    for (size_t i = 0; i < idle.size(); ++i) {
        auto& since = idle[i]->unusedSince;
        if (!unused[i]) {
            since.reset();
        } else if (!since) {
            since = now;
        }
    }
    std::erase_if(servers.byPath, [&](const auto& entry) {
        const auto& since = entry.second->unusedSince;
        return since && now - *since >= delay && std::ranges::count(idle, entry.second) > 0;
    });
    // The modules are freed with the last references, which are in `idle`: outside the lock.
    guard.unlock();
}

void CoFreeUnusedLibraries() { CoFreeUnusedLibrariesEx(INFINITE, 0); }

HRESULT ProgIDFromCLSID(const CLSID& clsid, char16_t** progId) {
    if (!progId) return E_INVALIDARG;
    *progId = nullptr;
    std::shared_ptr<const RegistryKey> classes;
    if (const HRESULT status = ReadRegistry(HKEY_CLASSES_ROOT, classes); FAILED(status)) return status;
    return CatchOutOfMemory([&] {
        std::u16string text;
        if (const HRESULT status = ReadClassSetting(*classes, clsid, u"ProgID", text); FAILED(status))
            return status;
        *progId = static_cast<char16_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
        CopyTruncated(text, *progId, text.size() + 1);
        return *progId ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
    if (!progId || !clsid) return E_INVALIDARG;
    *clsid = GUID_NULL;
    std::shared_ptr<const RegistryKey> classes;
    if (const HRESULT status = ReadRegistry(HKEY_CLASSES_ROOT, classes); FAILED(status)) return status;
    const std::u16string_view name = progId;
    RecentAnswers& recent = recentProgIds;
    if (recent.Find(classes, name, *clsid)) return S_OK;
    if (ClassesOfProgIds().Find(classes, name, *clsid)) {
        recent.Remember(classes, name, *clsid);
        return S_OK;
    }

    // Program identifiers come from documents: one is a single key name, never a path to some other key.
    const auto key = classes->SubKeys().find(name);
    if (key == classes->SubKeys().end()) {
        ReportIfNoRegistry([&] { return "program identifier \"" + ToUtf8(name) + "\""; });
        return CO_E_CLASSSTRING;
    }
    const auto parsed = ParseGuid(key->second.QueryText(u"CLSID").value_or(u""));
    if (!parsed) return CO_E_CLASSSTRING;
    *clsid = *parsed;
    ClassesOfProgIds().Remember(classes, name, *parsed);
    recent.Remember(classes, name, *parsed);
    return S_OK;
}

HRESULT RegisterServerModule(const char16_t* path) {
    return CallRegistrationExport(path, "DllRegisterServer");
}

HRESULT UnregisterServerModule(const char16_t* path) {
    return CallRegistrationExport(path, "DllUnregisterServer");
}
