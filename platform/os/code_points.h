// UTF-8 and UTF-16, one code point at a time. Half a surrogate pair is treated like any other code point, so
// nothing is lost here; whoever needs well-formed text tests for it.
#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;
inline constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Removes the first character of a text that is not empty; kNoCharacter for bytes that encode none.
constexpr char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kNoCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kNoCharacter;
        c = (c << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return c < kSmallest[following] || c > kLastCharacter ? kNoCharacter : c;
}

constexpr char32_t TakeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if ((first & 0xFC00) != 0xD800 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return first;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// Writes the UTF-8 of a character, at most four bytes, and returns how many.
constexpr size_t EncodeCharacter(char32_t c, char* bytes) {
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    bytes[0] = char(kLead[following] | (c >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) bytes[following - i] = char(0x80 | ((c >> (6 * i)) & 0x3F));
    return size_t(following) + 1;
}

inline void AppendCharacter(char32_t c, std::string& text) {
    char bytes[4];
    text.append(bytes, EncodeCharacter(c, bytes));
}

inline void AppendCharacter(char32_t c, std::u16string& text) {
    if (c < 0x10000) {
        text += char16_t(c);
    } else {
        text += char16_t(0xD800 + ((c - 0x10000) >> 10));
        text += char16_t(0xDC00 + (c & 0x3FF));
    }
}
