/*
 * Holds strings as shared automation strings: the constructor copies a text once, and copies of
 * the value then share it until the last one frees it.
 */
#include "shared/lib/vzbstr.h"

#include "platform/os/unicode.h"
#include "shared/lib/vz_error.h"

CVZBstr::CVZBstr(const OLECHAR* text) {
    if (text) m_string.reset(CComBSTR(text).Detach(), SysFreeString);
}

HRESULT CVZBstr::CopyToBSTR(BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Length() == 0 ? S_OK : CopyToBstr(View(), out);
}

HRESULT CVZBstr::AssignBSTR(const OLECHAR* text) {
    return CatchOutOfMemory([&] {
        *this = CVZBstr(text);
        return S_OK;
    });
}

bool CVZBstr::IsEqual(const OLECHAR* a, const OLECHAR* b, bool ignoreCase) {
    return a == b || (ignoreCase ? EqualsIgnoreCase(TextView(a), TextView(b)) : TextView(a) == TextView(b));
}

CComBSTR CVZBstr::Join(std::initializer_list<const OLECHAR*> texts) {
    size_t length = 0;
    for (const OLECHAR* text : texts) length += TextView(text).size();

    CComBSTR joined;
    // A total that does not fit 32 bits leaves `joined` null and ends in the same error as a
    // failed allocation, instead of a block too short for the copy.
    if (length <= UINT32_MAX) joined.Attach(SysAllocStringLen(nullptr, uint32_t(length)));
    if (!joined) throw CComError(E_OUTOFMEMORY);

    OLECHAR* end = joined;
    for (const OLECHAR* text : texts) end = std::ranges::copy(TextView(text), end).out;
    return joined;
}
