#include <gtest/gtest.h>

#include "tests/support/environment.h"

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of GCC 12 takes the bounds of a module's thread-local block from a header in front of it,
// which the C library no longer writes; at exit, what it finds there can crash it. Tests load and unload the
// modules, whose thread-local values hold nothing to look for leaks in, so it leaves those blocks alone.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

// No test sees the registry or the language of whoever runs it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ScopedRegistry registry;
    const ScopedVariable language("LAMIDOR_LANGUAGE", "ENU");
    return RUN_ALL_TESTS();
}
