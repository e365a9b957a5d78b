// The characters of a document, between the UTF-16 of the interfaces and the "stored" form that the tree
// holds: UTF-8 in which half a surrogate pair is encoded like any other character, so that no text is changed
// on its way through.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/bstr.h"

namespace hostkit {

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;
inline constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Removes the first character of a text that is not empty; kNoCharacter for bytes that encode none.
char32_t TakeCharacter(std::string_view& stored);

// Replaces the content of `stored`, whose memory is used again.
void Store(std::u16string_view text, std::string& stored);
HRESULT StoredToBstr(std::string_view stored, BSTR* out);

bool IsXmlName(std::string_view stored);

}  // namespace hostkit
