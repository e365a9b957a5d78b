// Registers modules in the registry, or unregisters them.

#include <cstdio>
#include <span>
#include <string>

#include "platform/com/activation.h"
#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "platform/registry/registry.h"

namespace {

// kUsage spells out these values, so the two have to change together.
enum ExitStatus { kSuccess = 0, kBadUsage = 1, kNotLoaded = 3, kNoEntryPoint = 4, kFailed = 5 };

constexpr char kUsage[] = R"(usage: regsvr [-u] MODULE...

Registers each module (with -u: unregisters it) in the registry file that LAMIDOR_REGISTRY names,
by default ~/.config/lamidor/registry.reg. Stops at the first module that fails.

Exit status: 0 done, 1 bad usage, 3 the module does not load, 4 it has no registration entry point,
5 its entry point failed.
)";

ExitStatus Run(const char* path, bool unregister) {
    // Clears what an earlier module may have left, so that its text is not reported as the reason
    // for this one.
    SetLastErrorText("");
    const std::u16string widePath = ToUtf16(path);
    const HRESULT status = (unregister ? UnregisterServerModule : RegisterServerModule)(widePath.c_str());
    const char* verb = unregister ? "unregister" : "register";
    // Modules report no failure of unregistering, but the registry remembers that it could not be changed.
    const std::string reason = GetLastErrorText();
    // Unregistering succeeds only if no text was left either: S_OK with a reason goes on to the
    // error output and ends as kFailed.
    if (SUCCEEDED(status) && (!unregister || reason.empty())) {
        std::printf("%sed %s in %s\n", verb, path, RegistryFile().c_str());
        return kSuccess;
    }
    // The line is finished below, with the recorded reason or, if there is none, the status in
    // hexadecimal.
    std::fprintf(stderr, "regsvr: cannot %s %s: ", verb, path);
    if (reason.empty()) {
        std::fprintf(stderr, "status 0x%08X\n", uint32_t(status));
    } else {
        std::fprintf(stderr, "%s\n", reason.c_str());
    }
    // Any status other than these two, a success code included, counts as a failure of the entry
    // point.
    return status == CO_E_DLLNOTFOUND ? kNotLoaded : status == CO_E_ERRORINDLL ? kNoEntryPoint : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    std::span modules(argv + 1, argv + argc);
    // Only the first word can be the option. After "a.so", a "-u" is caught below as bad usage.
    const bool unregister = !modules.empty() && modules.front() == std::string_view("-u");
    if (unregister) modules = modules.subspan(1);
    // Refuses "-u" with no modules and any word that starts with a dash, before anything is
    // changed. A module whose name starts with one can be given as ./-name.so.
    if (modules.empty() || std::ranges::any_of(modules, [](const char* word) { return word[0] == '-'; })) {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }
    for (const char* path : modules) {
        // Modules handled before the failing one keep their new state; nothing is rolled back.
        if (const ExitStatus status = Run(path, unregister); status != kSuccess) return status;
    }
    return kSuccess;
}
