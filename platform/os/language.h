// Languages and locales.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/os/export.h"

using LANGID = uint16_t;
using LCID = uint32_t;

inline constexpr LANGID LANG_USER_DEFAULT = 0x400;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;
inline constexpr LANGID LANG_JAPANESE = 0x11;

constexpr LANGID PRIMARYLANGID(LANGID language) { return language & 0x3FF; }

// The language that the environment variable LAMIDOR_LANGUAGE names, by abbreviation ("JPN") or by number
// ("0x411", "1041"). English (United States) when the variable is not set or names nothing.
PLATFORM_API LANGID GetUserDefaultLangID();

// The three-letter abbreviation of a language ("ENU"); empty for a language that is not known here.
PLATFORM_API std::u16string_view GetAbbreviatedLanguageName(LANGID language);
