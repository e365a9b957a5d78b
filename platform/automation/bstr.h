// Automation strings: UTF-16 text behind a 32-bit length in bytes and before a terminator. The text may hold
// zero characters, and a null string counts as the empty one.
#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "platform/os/export.h"
#include "platform/os/status.h"

using OLECHAR = char16_t;
using BSTR = OLECHAR*;

// Null for a null text, and when memory has run out.
PLATFORM_API BSTR SysAllocString(const OLECHAR* text);
// Exactly `length` characters, all zero when the text is null. Null when memory has run out.
PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length);
// Replace *string; `text` may point into it. With a null text, SysReAllocStringLen keeps the old characters
// that fit. False, with *string unchanged, when memory has run out.
PLATFORM_API bool SysReAllocString(BSTR* string, const OLECHAR* text);
PLATFORM_API bool SysReAllocStringLen(BSTR* string, const OLECHAR* text, uint32_t length);
PLATFORM_API uint32_t SysStringLen(const OLECHAR* string);
PLATFORM_API uint32_t SysStringByteLen(const OLECHAR* string);
PLATFORM_API void SysFreeString(BSTR string);

// The whole of an automation string, zero characters included.
inline std::u16string_view BstrView(const OLECHAR* string) {
    return {string ? string : u"", SysStringLen(string)};
}

// Hands out a text as a new automation string, which is never null on success.
inline HRESULT CopyToBstr(std::u16string_view text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = text.size() <= UINT32_MAX ? SysAllocStringLen(text.data(), uint32_t(text.size())) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

// An owned automation string, which may be null. Construction throws std::bad_alloc when memory has run out.
class CComBSTR {
public:
    CComBSTR() = default;
    explicit CComBSTR(std::u16string_view text) {
        if (FAILED(CopyToBstr(text, &m_string))) throw std::bad_alloc();
    }
    explicit CComBSTR(const OLECHAR* text)
        : CComBSTR(text ? CComBSTR(std::u16string_view(text)) : CComBSTR()) {}
    CComBSTR(const CComBSTR& other) : CComBSTR(other.m_string ? CComBSTR(other.View()) : CComBSTR()) {}
    CComBSTR(CComBSTR&& other) noexcept : m_string(other.Detach()) {}
    ~CComBSTR() { SysFreeString(m_string); }

    CComBSTR& operator=(CComBSTR other) noexcept {
        std::swap(m_string, other.m_string);
        return *this;
    }

    BSTR Get() const { return m_string; }
    operator BSTR() const { return m_string; }
    std::u16string_view View() const { return BstrView(m_string); }

    // The place for an out argument; what was held is freed first.
    BSTR* Out() {
        SysFreeString(Detach());
        return &m_string;
    }
    void Attach(BSTR string) { *Out() = string; }
    [[nodiscard]] BSTR Detach() { return std::exchange(m_string, nullptr); }

private:
    BSTR m_string = nullptr;
};
