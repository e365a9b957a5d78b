// An automation string that grows as text is appended.
#pragma once

#include <string_view>

#include "platform/automation/bstr.h"

// Whatever needs room that cannot be had raises E_OUTOFMEMORY and leaves the text as it was.
class CVZBstrBuffer {
public:
    CVZBstrBuffer() = default;
    CVZBstrBuffer(const CVZBstrBuffer&) = delete;
    CVZBstrBuffer& operator=(const CVZBstrBuffer&) = delete;

    void Reserve(size_t length);
    void Append(const OLECHAR* text);
    void AppendChar(OLECHAR character) { AppendChars(&character, 1); }
    // The characters may be the buffer's own.
    void AppendChars(const OLECHAR* characters, size_t count);
    void Free();

    // Terminated, and never null. Not to be passed as a BSTR: the length before it is the capacity.
    const OLECHAR* Text() const { return m_string ? m_string.Get() : u""; }
    std::u16string_view View() const { return {Text(), m_end}; }
    size_t Capacity() const { return SysStringLen(m_string); }

private:
    // Returns the string that a larger one has replaced, if any.
    CComBSTR Grow(size_t length);

    CComBSTR m_string;
    size_t m_end = 0;
};
