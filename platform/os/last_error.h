// The words behind a status: why a module did not load, or which line of the registry file is wrong.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/export.h"

// What the calling thread's last failure of the module loader or the registry was, for a person to read.
PLATFORM_API std::string GetLastErrorText();
PLATFORM_API void SetLastErrorText(std::string_view text);
