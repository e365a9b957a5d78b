/*
 * Collects characters in one automation string, which Grow replaces by a larger one when the room
 * runs out.
 */
#include "shared/lib/vzbstrbuffer.h"

#include <algorithm>

#include "platform/os/unicode.h"
#include "shared/lib/vz_error.h"

void CVZBstrBuffer::Reserve(size_t length) { Grow(length); }

void CVZBstrBuffer::Append(const OLECHAR* text) { AppendChars(text, TextView(text).size()); }

void CVZBstrBuffer::AppendChars(const OLECHAR* characters, size_t count) {
    if (count == 0) return;
    if (count > SIZE_MAX - m_end) throw CComError(E_OUTOFMEMORY);
    // The characters to append may lie in this buffer's own string.
    const CComBSTR former = Grow(m_end + count);  // lives until the characters are copied
    *std::copy_n(characters, count, m_string.Get() + m_end) = 0;
    m_end += count;
}

void CVZBstrBuffer::Free() {
    m_string = {};
    m_end = 0;
}

CComBSTR CVZBstrBuffer::Grow(size_t length) {
    if (length <= Capacity()) return {};
    // Doubling keeps reallocations few when many short texts are appended: at capacity 100, asking
    // for 101 gives 200.
    const size_t wanted = std::max(2 * Capacity(), length);
    CComBSTR larger;
    // The extra character is for the terminating zero, and the strict limit keeps the sum within
    // 32 bits.
    if (wanted < UINT32_MAX) larger.Attach(SysAllocStringLen(nullptr, uint32_t(wanted + 1)));
    if (!larger) throw CComError(E_OUTOFMEMORY);
    View().copy(larger, m_end);
    return std::exchange(m_string, std::move(larger));
}
