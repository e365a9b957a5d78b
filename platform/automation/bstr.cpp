#include "platform/automation/bstr.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kPrefixSize = sizeof(uint32_t);
constexpr size_t kMaxLength = (UINT32_MAX - kPrefixSize) / sizeof(OLECHAR) - 1;

// A string of `length` characters that starts with as much of `text` as fits and is zero after it.
BSTR Allocate(std::u16string_view text, size_t length) {
    if (length > kMaxLength) return nullptr;
    const auto byteLength = uint32_t(length * sizeof(OLECHAR));
    auto* block =
        static_cast<char*>(::operator new(kPrefixSize + byteLength + sizeof(OLECHAR), std::nothrow));
    if (!block) return nullptr;
    std::memcpy(block, &byteLength, kPrefixSize);
    const auto string = reinterpret_cast<BSTR>(block + kPrefixSize);
    std::fill(string + text.copy(string, length), string + length + 1, u'\0');
    return string;
}

bool Replace(BSTR* string, BSTR replacement) {
    SysFreeString(std::exchange(*string, replacement));
    return true;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (!text) return nullptr;
    const std::u16string_view view(text);
    return Allocate(view, view.size());
}

BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length) {
    return Allocate({text, text ? length : 0}, length);
}

bool SysReAllocString(BSTR* string, const OLECHAR* text) {
    if (!string) return false;
    BSTR replacement = SysAllocString(text);
    return (replacement || !text) && Replace(string, replacement);
}

bool SysReAllocStringLen(BSTR* string, const OLECHAR* text, uint32_t length) {
    if (!string) return false;
    const bool keepsOldText = !text || text == *string;
    BSTR replacement = Allocate(keepsOldText ? BstrView(*string) : std::u16string_view(text, length), length);
    return replacement && Replace(string, replacement);
}

uint32_t SysStringByteLen(const OLECHAR* string) {
    uint32_t byteLength = 0;
    if (string) std::memcpy(&byteLength, reinterpret_cast<const char*>(string) - kPrefixSize, kPrefixSize);
    return byteLength;
}

uint32_t SysStringLen(const OLECHAR* string) { return SysStringByteLen(string) / sizeof(OLECHAR); }

void SysFreeString(BSTR string) {
    if (string) ::operator delete(reinterpret_cast<char*>(string) - kPrefixSize);
}
