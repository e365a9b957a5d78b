// The reversible scrambling of stored passwords. It keeps a password from a casual glance and is no
// encryption: whoever has the key table, or one known password with its text, can read the others.
//
// The text is "#", then the length and then the scrambled bytes, three to every four characters from "?" to
// "~". None of these needs escaping in XML.
//
// The key table is the binary registry value kScramblerKeyValue of the key kScramblerKeyPath under
// HKEY_LOCAL_MACHINE, of any length but zero; without that value, a built-in table. A text reads back only
// with the table that it was written with.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/os/status.h"

inline constexpr std::u16string_view kScramblerKeyPath = u"Software\\Brevant\\9.0\\Tarvel Reports";
inline constexpr std::u16string_view kScramblerKeyValue = u"PasswordKey";

// Both take the room in the buffer as `capacity` (a null buffer has none) and leave in it the size of the
// result, which is not terminated. On failure they leave the capacity to call again with, or 0 when none
// would help, and `failure`, if given, tells why: E_OUTOFMEMORY when memory has run out, E_FAIL when the key
// setting is unusable or the input too long.

// Takes fewer than 2^24 bytes. No bytes give the empty text, terminated where there is room.
bool ScrambleText(const char* bytes, size_t length, char* buffer, size_t& capacity,
                  HRESULT* failure = nullptr);

// Also reads two older forms: the same without the "#", and the bare scrambled bytes. Whatever is neither of
// the first two is taken for the last, so a damaged text gives other bytes, not a failure.
bool UnscrambleText(const char* text, size_t length, char* buffer, size_t& capacity,
                    HRESULT* failure = nullptr);
