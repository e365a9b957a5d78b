/*
 * Checks that each of the 256 bytes of the ANSI code page survives a trip through UTF-16, and that
 * characters without a byte become question marks.
 */
#include "platform/os/code_page.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(CodePage, EveryByteComesBack) {
    std::string bytes(256, 0);
    std::iota(bytes.begin(), bytes.end(), 0);
    bool usedDefault = true;
    EXPECT_EQ(ToAnsi(FromAnsi(bytes), &usedDefault), bytes);
    EXPECT_FALSE(usedDefault);
    EXPECT_EQ(FromAnsi("z\x80\x81\x9F\xE9"), u"z€\u0081Ÿé");
}

TEST(CodePage, OtherCharactersBecomeQuestionMarks) {
    bool usedDefault = false;
    // The emoji takes two UTF-16 units and gives two question marks, which makes five with U+0080,
    // Ł and 日.
    EXPECT_EQ(ToAnsi(u"a\u0080Ł日😀é", &usedDefault), "a?????\xE9");
    EXPECT_TRUE(usedDefault);
}
