#include "platform/host/xml_characters.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace hostkit {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kNameStart[] = {{'a', 'z'},       {'A', 'Z'},       {':', ':'},       {'_', '_'},
                                {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr Range kNameRest[] = {{'0', '9'}, {'-', '.'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

template <size_t N>
constexpr bool IsIn(const Range (&ranges)[N], char32_t c) {
    return std::ranges::any_of(ranges, [c](Range range) { return c >= range.first && c <= range.last; });
}

constexpr auto IsAscii = [](auto unit) { return (unit & ~0x7F) == 0; };

using Units = uint16_t __attribute__((vector_size(16)));
using EightBytes = uint8_t __attribute__((vector_size(8)));

Units EightUnitsAt(const char16_t* text) {
    Units units;
    std::memcpy(&units, text, sizeof units);
    return units;
}

bool AllZero(Units units) {
    uint64_t halves[2];
    std::memcpy(halves, &units, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

void StoreEightBytes(Units units, char* stored) {
    const EightBytes bytes = __builtin_convertvector(units, EightBytes);
    std::memcpy(stored, &bytes, sizeof bytes);
}

// Whether each of eight units is an ASCII character that may go on a name: a letter, a digit or "_:-.".
bool AreNameUnits(Units units) {
    const auto isLetter = ((units | 0x20) - u'a') < 26, isDigit = (units - u'0') < 10;
    const auto isSign = (units == u'_') | (units == u':') | (units == u'-') | (units == u'.');
    return AllZero(Units(~(isLetter | isDigit | isSign)));
}

std::u16string Widen(std::string_view stored) {
    std::u16string text;
    text.reserve(stored.size());
    while (!stored.empty()) AppendCharacter(TakeCharacter(stored), text);
    return text;
}

}  // namespace

std::string_view StoreInto(std::u16string_view text, std::string& room) {
    // A unit takes at most three bytes, and a pair of them four.
    if (room.size() < 3 * text.size() + 1) room.resize(std::max(3 * text.size() + 1, 2 * room.size()));
    char* const stored = room.data();
    // Nearly every name and value is ASCII, which is copied as it stands, eight characters at a time.
    size_t length = 0;
    for (; length + 8 <= text.size(); length += 8) {
        const Units units = EightUnitsAt(text.data() + length);
        if (!AllZero(units & 0xFF80)) break;
        StoreEightBytes(units, stored + length);
    }
    for (; length < text.size() && IsAscii(text[length]); ++length) stored[length] = char(text[length]);
    for (text.remove_prefix(length); !text.empty();)
        length += EncodeCharacter(TakeCharacter(text), stored + length);
    stored[length] = 0;
    return {stored, length};
}

void Store(std::u16string_view text, std::string& stored) { stored.resize(StoreInto(text, stored).size()); }

HRESULT StoredToBstr(std::string_view stored, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const auto widened = [&] { return CatchOutOfMemory([&] { return CopyToBstr(Widen(stored), out); }); };
    if (stored.size() > UINT32_MAX) return widened();
    // Nearly every name and value is ASCII, which is copied as it stands, eight characters at a time; the
    // first other character starts again with the whole conversion.
    BSTR const text = SysAllocStringLen(nullptr, uint32_t(stored.size()));
    if (!text) return E_OUTOFMEMORY;
    size_t length = 0;
    for (; length + 8 <= stored.size(); length += 8) {
        EightBytes bytes;
        std::memcpy(&bytes, stored.data() + length, sizeof bytes);
        uint64_t all;
        std::memcpy(&all, &bytes, sizeof all);
        if (all & 0x8080808080808080) break;
        const Units units = __builtin_convertvector(bytes, Units);
        std::memcpy(text + length, &units, sizeof units);
    }
    for (; length < stored.size() && IsAscii(stored[length]); ++length) text[length] = char16_t(stored[length]);
    if (length == stored.size()) {
        *out = text;
        return S_OK;
    }
    SysFreeString(text);
    return widened();
}

// Whether eight units are the ASCII characters of eight bytes.
bool AreAsciiUnitsOf(const char* stored, const char16_t* text) {
    using Bytes = uint8_t __attribute__((vector_size(8)));
    using Units = uint16_t __attribute__((vector_size(16)));
    Bytes bytes;
    Units units;
    std::memcpy(&bytes, stored, sizeof bytes);
    std::memcpy(&units, text, sizeof units);
    const Units differs = (__builtin_convertvector(bytes, Units) ^ units) | (units & 0xFF80);
    uint64_t halves[2];
    std::memcpy(halves, &differs, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

bool IsStoredForm(std::string_view stored, std::u16string_view text) {
    // Names are nearly always ASCII, which is the same in both forms: as a rule, the same name. Eight
    // characters at a time, the last eight perhaps again.
    if (const size_t size = text.size(); stored.size() == size && size >= 8) {
        bool isSame = AreAsciiUnitsOf(stored.data() + size - 8, text.data() + size - 8);
        for (size_t i = 0; isSame && i + 8 < size; i += 8)
            isSame = AreAsciiUnitsOf(stored.data() + i, text.data() + i);
        if (isSame) return true;
    } else if (stored.size() == size) {
        unsigned differs = 0;
        for (size_t i = 0; i < size; ++i) differs |= (text[i] ^ uint8_t(stored[i])) | (text[i] & ~0x7F);
        if (!differs) return true;
    }
    const size_t ascii = std::min(stored.size(), text.size());
    size_t same = 0;
    while (same < ascii && IsAscii(text[same]) && stored[same] == char(text[same])) ++same;
    stored.remove_prefix(same);
    text.remove_prefix(same);
    while (!stored.empty() && !text.empty()) {
        if (TakeCharacter(stored) != TakeCharacter(text)) return false;
    }
    return stored.empty() && text.empty();
}

// For ASCII: 1 where a name may start with the character, 2 where it may go on with it.
constexpr auto kAsciiNameCharacters = [] {
    std::array<uint8_t, 128> table{};
    for (char32_t c = 0; c < 128; ++c) table[c] = IsIn(kNameStart, c) ? 3 : IsIn(kNameRest, c) ? 2 : 0;
    return table;
}();

std::string_view StoreNameInto(std::u16string_view name, std::string& room) {
    if (room.size() < name.size() + 1) room.resize(std::max(name.size() + 1, 2 * room.size()));
    char* const stored = room.data();
    // Eight characters at a time, the last eight perhaps again, once the first has been seen to start a name.
    if (const size_t size = name.size(); size >= 8 && name[0] < 128 && (kAsciiNameCharacters[name[0]] & 1)) {
        for (size_t i = 0;; i += 8) {
            const size_t at = std::min(i, size - 8);
            const Units units = EightUnitsAt(name.data() + at);
            if (!AreNameUnits(units)) break;
            StoreEightBytes(units, stored + at);
            if (at == size - 8) {
                stored[size] = 0;
                return {stored, size};
            }
        }
    }
    // The first character takes a mark of its own.
    for (size_t i = 0, mark = 1; i < name.size(); ++i, mark = 2) {
        const char16_t c = name[i];
        if (c >= 128 || !(kAsciiNameCharacters[c] & mark)) {
            const std::string_view other = StoreInto(name, room);
            return IsXmlName(other) ? other : std::string_view();
        }
        stored[i] = char(c);
    }
    stored[name.size()] = 0;
    return {stored, name.size()};
}

bool IsXmlName(std::string_view stored) {
    if (stored.empty()) return false;
    const auto isAsciiName = [](std::string_view name) {
        for (size_t i = 0; i < name.size(); ++i) {
            const auto c = uint8_t(name[i]);
            if (c >= 128 || !(kAsciiNameCharacters[c] & (i == 0 ? 1 : 2))) return false;
        }
        return true;
    };
    if (isAsciiName(stored)) return true;
    if (!IsIn(kNameStart, TakeCharacter(stored))) return false;
    while (!stored.empty()) {
        const char32_t c = TakeCharacter(stored);
        if (!IsIn(kNameStart, c) && !IsIn(kNameRest, c)) return false;
    }
    return true;
}

}  // namespace hostkit
