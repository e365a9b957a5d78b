// The words behind a status: why a module did not load, or which line of the registry file is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/export.h"

// What the calling thread's last failure of the module loader or the registry was, for a person to read.
PLATFORM_API std::string GetLastErrorText();
PLATFORM_API void SetLastErrorText(std::string_view text);

// The same failure as an error number, such as ERROR_OUTOFMEMORY, for a caller to decide on; a call that sets
// it says so.
PLATFORM_API uint32_t GetLastError();
PLATFORM_API void SetLastError(uint32_t error);
