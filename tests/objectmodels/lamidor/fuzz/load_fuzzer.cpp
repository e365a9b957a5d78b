// libFuzzer's entry points for the load path: each input goes through RoundTrip (load_round_trip.h), and
// whatever does not hold there stops the fuzzer with the input.

#include <cstdio>
#include <cstdlib>

#include "platform/os/library.h"
#include "tests/objectmodels/lamidor/fuzz/load_round_trip.h"
#include "tests/support/modules.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Loading reads the registry and never writes it.
    setenv("LAMIDOR_REGISTRY", BuildRegistryPath().c_str(), 1);
    setenv("LAMIDOR_LANGUAGE", "ENU", 1);
    // The fuzzer keeps reading the coverage of every module that it has seen, so none may go away again:
    // each is loaded once more here, the resource library that a module frees whenever it is idle included.
    for (const char* module : kModelModules) LoadLibrary(ModulePath(module).c_str());
    LoadLibrary(ModulePath("Lamidor_RES_EN.so").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string failure = RoundTrip({reinterpret_cast<const char*>(data), size});
    if (failure.empty()) return 0;
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
}
