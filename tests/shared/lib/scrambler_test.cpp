/*
 * Checks that ScrambleText turns bytes into printable text, that UnscrambleText turns it back, and
 * what both do without room, a usable key or memory. Most cases go through Negotiate, which asks
 * for the capacity first and then calls again with a buffer of that size. The key comes from the
 * registry, so a test that sets one declares a ScopedRegistry before it calls SetKey.
 */
#include "shared/lib/scrambler.h"

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/environment.h"

namespace {

// Asks for the capacity and calls again with exactly that. None when no capacity helps, which is for the
// reason given.
std::optional<std::string> Negotiate(decltype(ScrambleText) operation, std::string_view input,
                                     HRESULT why = E_FAIL) {
    size_t capacity = 100;
    HRESULT failure = S_OK;
    // Success without a buffer is right only for an empty result, where capacity is 0 and this
    // gives an empty string. Otherwise the question marks match no expected value here.
    if (operation(input.data(), input.size(), nullptr, capacity, nullptr)) return std::string(capacity, '?');
    std::vector<char> buffer(capacity);
    if (operation(input.data(), input.size(), buffer.data(), capacity, &failure))
        return std::string(buffer.data(), capacity);
    EXPECT_EQ(capacity, 0u);
    EXPECT_EQ(failure, why);
    return std::nullopt;
}

void SetKey(const RegistryValue& value) {
    UpdateRegistry(HKEY_LOCAL_MACHINE, [&](RegistryKey& root) {
        root.CreateKey(kScramblerKeyPath).SetValue(kScramblerKeyValue, value);
    });
}

TEST(Scrambler, GivesBackEveryByteAtEveryLength) {
    std::string plain;
    for (size_t length = 1; length <= 300; ++length) {
        // Inserting at the front moves the earlier bytes along the key, and char(length) wraps at
        // 256, so zero occurs as well.
        plain.insert(0, 1, char(length));
        const std::string text = Negotiate(ScrambleText, plain).value();
        // The mark and the length take five characters, and each started group of three bytes
        // takes four: 4 bytes give 5 + 6 / 3 * 4 = 13.
        ASSERT_EQ(text.size(), 5 + (length + 2) / 3 * 4);
        ASSERT_TRUE(text[0] == '#' &&
                    std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '?' && c <= '~'; }));
        ASSERT_EQ(Negotiate(UnscrambleText, text), plain);
    }
}

// Stored documents hold such texts.
TEST(Scrambler, KeepsItsBuiltInKey) {
    EXPECT_EQ(Negotiate(UnscrambleText, R"(#???bA_zCer}ZBu`QglnzDWiKQ~ecHfXhLaJAgDuAUTmRi\?HOlC?)"),
              "a password as long as the key table");
}

TEST(Scrambler, ReadsThreeFormsWithTheKeyOfTheSetting) {
    const ScopedRegistry registry;
    SetKey({REG_BINARY, {}, {1, 2, 3}});
    EXPECT_EQ(Negotiate(ScrambleText, "\3\2\1\7"), "#???C????@???");

    // The mark decides the order of the key. Marked text applies it as 3, 2, 1, 3, unmarked text
    // as 1, 2, 3, 1, so the same characters give 7 or 5 as their last byte. Bare bytes also start
    // with 1: '#' is 0x23 and becomes 0x22, the quote.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#???C????@???", "\3\2\1\7"},
        {"???C????@???", "\1\2\3\5"},
        {"", ""},
        // Damaged armour, taken for bare bytes: too short, the wrong length, a character outside the
        // alphabet.
        {"#", "\""},
        {"#??", "\"=<"},
        {"#~~~~", "\"|}\x7F|"},
        {"#???@??\?>", "\"=<>B<>=="},
        {"???@???\xBF", ">=<A=<>\xBD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Negotiate(UnscrambleText, text), plain) << text;
}

TEST(Scrambler, FailsOnAnUnusableSetting) {
    const ScopedRegistry registry;
    for (const RegistryValue& value :
         {RegistryValue{REG_BINARY, {}, {}}, RegistryValue{REG_SZ, u"key", {}}}) {
        SetKey(value);
        EXPECT_EQ(Negotiate(ScrambleText, "a"), std::nullopt);
        EXPECT_EQ(Negotiate(UnscrambleText, "a"), std::nullopt);
    }
}

TEST(Scrambler, WritesNothingWithoutRoom) {
    const struct {
        decltype(ScrambleText)* operation;
        std::string_view input;
        size_t capacity;
        bool succeeds;
        size_t reported;
    } cases[] = {
        {ScrambleText, "", 0, true, 0},
        {ScrambleText, "abcd", 15, false, 16},
        {UnscrambleText, "#???C????@???", 6, false, 7},
        {UnscrambleText, "bare", 3, false, 4},
    };
    std::string buffer(16, '.');
    // The rows are copied because the operation overwrites capacity. What it reports may exceed
    // the result: "abcd" needs 13 characters, yet 16 are asked for.
    for (auto [operation, input, capacity, succeeds, reported] : cases) {
        EXPECT_EQ(operation(input.data(), input.size(), buffer.data(), capacity, nullptr), succeeds);
        EXPECT_EQ(capacity, reported);
        EXPECT_EQ(buffer, std::string(16, '.'));
    }
    size_t capacity = 1;
    EXPECT_TRUE(ScrambleText(nullptr, 0, buffer.data(), capacity) && buffer[0] == 0);
    EXPECT_EQ(Negotiate(ScrambleText, ""), "");
    // 1 << 24 is one more than the largest length that 24 bits can hold.
    EXPECT_EQ(Negotiate(ScrambleText, std::string(1 << 24, 'a')), std::nullopt) << "the length has 24 bits";
}

TEST(Scrambler, FailsWhenMemoryRunsOutAndSaysSo) {
    const std::string plain(20, 'a');
    char buffer[64];
    HRESULT failure = S_OK;
    FailEachAllocation(
        [&] {
            // Each run overwrites the capacity, so it has to be set again here.
            size_t capacity = sizeof buffer;
            return ScrambleText(plain.data(), plain.size(), buffer, capacity, &failure);
        },
        [&](bool succeeded, bool failed) {
            EXPECT_NE(succeeded, failed);
            if (failed) {
                EXPECT_EQ(failure, E_OUTOFMEMORY);
            }
        });
}

}  // namespace
