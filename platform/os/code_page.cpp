#include "platform/os/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// The bytes 0x80 to 0x9F; every other byte is the character of its own number.
constexpr uint8_t kFirstSpecial = 0x80;
constexpr std::array<char16_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t Decode(uint8_t byte) {
    const size_t index = size_t(byte) - kFirstSpecial;
    return index < kSpecials.size() ? kSpecials[index] : byte;
}

std::optional<char> Encode(char16_t c) {
    if (Decode(uint8_t(c)) == c) return char(c);
    const auto special = std::ranges::find(kSpecials, c);
    if (special == kSpecials.end()) return std::nullopt;
    return char(kFirstSpecial + (special - kSpecials.begin()));
}

}  // namespace

std::string ToAnsi(std::u16string_view text, bool* usedDefault) {
    if (usedDefault)
        *usedDefault = !std::ranges::all_of(text, [](char16_t c) { return Encode(c).has_value(); });
    std::string bytes(text.size(), 0);
    std::ranges::transform(text, bytes.begin(), [](char16_t c) { return Encode(c).value_or('?'); });
    return bytes;
}

std::u16string FromAnsi(std::string_view bytes) {
    std::u16string text(bytes.size(), 0);
    std::ranges::transform(bytes, text.begin(), Decode);
    return text;
}
