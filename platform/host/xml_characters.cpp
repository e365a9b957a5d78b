#include "platform/host/xml_characters.h"

#include <algorithm>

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
bool IsIn(const Range (&ranges)[N], char32_t c) {
    return std::ranges::any_of(ranges, [c](Range range) { return c >= range.first && c <= range.last; });
}

constexpr auto IsAscii = [](auto unit) { return (unit & ~0x7F) == 0; };

void AppendCharacter(char32_t c, std::string& stored) {
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    stored += char(kLead[following] | (c >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) stored += char(0x80 | ((c >> (6 * i)) & 0x3F));
}

std::u16string Widen(std::string_view stored) {
    std::u16string text;
    text.reserve(stored.size());
    while (!stored.empty()) {
        const char32_t c = TakeCharacter(stored);
        if (c < 0x10000) {
            text += char16_t(c);
        } else {
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + (c & 0x3FF));
        }
    }
    return text;
}

}  // namespace

char32_t TakeCharacter(std::string_view& stored) {
    const auto lead = static_cast<unsigned char>(stored.front());
    stored.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kNoCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (stored.empty() || (stored.front() & 0xC0) != 0x80) return kNoCharacter;
        c = (c << 6) | (stored.front() & 0x3F);
        stored.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return c < kSmallest[following] || c > kLastCharacter ? kNoCharacter : c;
}

void Store(std::u16string_view text, std::string& stored) {
    stored.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (IsAscii(c)) {
            stored += char(c);
        } else if ((c & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            AppendCharacter(0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00), stored);
        } else {
            AppendCharacter(c, stored);
        }
    }
}

HRESULT StoredToBstr(std::string_view stored, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (stored.size() > UINT32_MAX || !std::ranges::all_of(stored, IsAscii)) {
        return CatchOutOfMemory([&] { return CopyToBstr(Widen(stored), out); });
    }
    // Nearly every name and value is ASCII, which needs no text in between.
    *out = SysAllocStringLen(nullptr, uint32_t(stored.size()));
    if (!*out) return E_OUTOFMEMORY;
    std::ranges::copy(stored, *out);
    return S_OK;
}

bool IsXmlName(std::string_view stored) {
    if (stored.empty() || !IsIn(kNameStart, TakeCharacter(stored))) return false;
    while (!stored.empty()) {
        const char32_t c = TakeCharacter(stored);
        if (!IsIn(kNameStart, c) && !IsIn(kNameRest, c)) return false;
    }
    return true;
}

}  // namespace hostkit
