#include "shared/lib/secrettext.h"

#include <utility>

void WipeMemory(void* memory, size_t size) {
    volatile auto* bytes = static_cast<volatile unsigned char*>(memory);
    for (size_t i = 0; i < size; ++i) bytes[i] = 0;
}

void CSecretBstr::Attach(BSTR string) {
    const BSTR old = std::exchange(m_string, string);
    WipeMemory(old, SysStringByteLen(old));
    SysFreeString(old);
}
