#include <gtest/gtest.h>

#include "tests/support/environment.h"

// GCC 12's LeakSanitizer takes a module's thread-local block that happens to start 16 bytes into a page for
// one with a header of old glibc versions, and scans the range that this "header" seems to give, which
// crashes it. It is told to leave those blocks alone: no thread-local of these modules holds the only pointer
// to anything.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// No test sees the registry or the language of whoever runs it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ScopedRegistry registry;
    const ScopedVariable language("LAMIDOR_LANGUAGE", "ENU");
    return RUN_ALL_TESTS();
}
