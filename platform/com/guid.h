// Identifiers of interfaces, classes and type libraries.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/export.h"

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    std::array<uint8_t, 8> Data4;

    friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
    // Every interface query compares identifiers, so this takes two comparisons and no call.
    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        const auto x = std::bit_cast<std::array<uint64_t, 2>>(a),
                   y = std::bit_cast<std::array<uint64_t, 2>>(b);
        return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
    }
};

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};

// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", in either case.
template <class Char>
constexpr std::optional<GUID> ParseGuid(std::basic_string_view<Char> text) {
    constexpr std::string_view kShape = "{........-....-....-....-............}";
    if (text.size() != kShape.size()) return std::nullopt;

    uint64_t halves[2] = {};
    for (size_t i = 0, digits = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (kShape[i] != '.') {
            if (c != Char(kShape[i])) return std::nullopt;
            continue;
        }
        const bool isDigit = c >= '0' && c <= '9';
        if (!isDigit && ((c | 0x20) < 'a' || (c | 0x20) > 'f')) return std::nullopt;
        uint64_t& half = halves[digits++ / 16];
        half = half << 4 | (isDigit ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    GUID guid{uint32_t(halves[0] >> 32), uint16_t(halves[0] >> 16), uint16_t(halves[0]), {}};
    for (int i = 0; i < 8; ++i) guid.Data4[i] = uint8_t(halves[1] >> (56 - 8 * i));
    return guid;
}

// "{...}"_guid; a malformed text does not compile.
consteval GUID operator""_guid(const char* text, size_t length) {
    return ParseGuid(std::string_view(text, length)).value();
}

// In braces and upper case, as the registry holds it.
PLATFORM_API std::u16string StringFromGUID(const GUID& guid);

// The identifier of an interface. Every interface gives its own right after its declaration:
//     template <> inline constexpr IID iid_of<IThing> = "{...}"_guid;
template <class Interface>
inline constexpr IID iid_of = Interface::this_interface_has_no_identifier;
