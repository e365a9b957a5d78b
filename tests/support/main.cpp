#include <gtest/gtest.h>

#include "tests/support/environment.h"

// No test sees the registry or the language of whoever runs it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ScopedRegistry registry;
    const ScopedVariable language("LAMIDOR_LANGUAGE", "ENU");
    return RUN_ALL_TESTS();
}
