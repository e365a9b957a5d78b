// The ANSI code page, which is Windows-1252 on every machine: one byte for each character.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/export.h"

// Every UTF-16 unit that the code page lacks becomes "?" (no look-alike is tried), which `usedDefault` tells.
PLATFORM_API std::string ToAnsi(std::u16string_view text, bool* usedDefault = nullptr);

// Loses nothing: the five unassigned bytes become the control characters of the same numbers.
PLATFORM_API std::u16string FromAnsi(std::string_view bytes);
