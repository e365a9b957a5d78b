// The system's own words for a status.
#pragma once

#include <string_view>

#include "platform/os/language.h"
#include "platform/os/status.h"

// A sentence that ends in a carriage return and a line feed; empty when the status has none in that language.
// There are English messages only, and LANG_USER_DEFAULT falls back on them.
PLATFORM_API std::u16string_view GetSystemMessage(HRESULT status, LANGID language);
