#include "shared/lib/modulefilename.h"

uint32_t GetModuleFileNameUnicode(HMODULE module, char16_t* buffer, uint32_t capacity) {
    return GetModuleFileName(module, buffer, capacity);
}
