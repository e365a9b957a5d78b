// VARIANTs of any type, written in one expression. None of them owns anything.
#pragma once

#include <cstring>

#include "platform/automation/variant.h"

// Typed(VT_UI1, uint8_t(7)); Typed(VT_BYREF | VT_I4, &number)
template <class Value = int64_t>
VARIANT Typed(VARTYPE type, Value value = {}) {
    static_assert(sizeof value <= sizeof(int64_t));
    VARIANT variant{};
    variant.vt = type;
    std::memcpy(&variant.llVal, &value, sizeof value);
    return variant;
}

inline VARIANT Decimal(uint64_t low, uint8_t scale, uint8_t sign = 0, uint32_t high = 0) {
    VARIANT variant{};
    variant.decVal = {VT_DECIMAL, scale, sign, high, low};
    return variant;
}
