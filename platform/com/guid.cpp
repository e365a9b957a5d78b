/*
 * Prints an identifier as plain ASCII and widens it character by character.
 */
#include "platform/com/guid.h"

#include <cstdio>

std::u16string StringFromGUID(const GUID& guid) {
    const auto& b = guid.Data4;
    // 38 characters and the terminator, which the result leaves out.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1,
                  guid.Data2, guid.Data3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    return {text, text + 38};
}
