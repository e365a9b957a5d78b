// Texts that are secrets, such as passwords. Their memory is overwritten before it is given back, so that no
// copy of a secret lingers in memory that has been freed.
#pragma once

#include <cstddef>

#include "platform/automation/bstr.h"

// Overwrites with zeros, in a way that the compiler keeps although nothing reads the memory again.
void WipeMemory(void* memory, size_t size);

// Wipes a string of the standard library, all of its buffer, when the scope ends. A buffer that the string
// has grown out of before is not reached: the string has to be made at its full size.
template <class Text>
class WipedAtExit {
public:
    explicit WipedAtExit(Text& text) : m_text(text) {}
    WipedAtExit(const WipedAtExit&) = delete;
    ~WipedAtExit() {
        m_text.resize(m_text.capacity());
        WipeMemory(m_text.data(), m_text.size() * sizeof m_text[0]);
    }

private:
    Text& m_text;
};

// An owned automation string, which may be null, and whose characters are wiped when it is replaced or
// released.
class CSecretBstr {
public:
    CSecretBstr() = default;
    CSecretBstr(const CSecretBstr&) = delete;
    CSecretBstr& operator=(const CSecretBstr&) = delete;
    ~CSecretBstr() { Attach(nullptr); }

    BSTR Get() const { return m_string; }
    std::u16string_view View() const { return BstrView(m_string); }

    // Takes the string over, and wipes and frees what was held.
    void Attach(BSTR string);
    // The place for an out argument; what was held is wiped and freed first.
    BSTR* Out() {
        Attach(nullptr);
        return &m_string;
    }

private:
    BSTR m_string = nullptr;
};
