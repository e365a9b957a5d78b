// A module's file name as wide text.
#pragma once

#include "platform/os/library.h"

// The full path. Returns its length, the capacity when it was cut short, or 0 on failure.
uint32_t GetModuleFileNameUnicode(HMODULE module, char16_t* buffer, uint32_t capacity);
