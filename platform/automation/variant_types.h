// Facts about the types of a VARIANT.
#pragma once

#include <cstddef>

#include "platform/automation/variant.h"

// The bytes that a value of a plain or array type takes; 0 for a type without a value or an unknown one.
constexpr size_t ValueSize(VARTYPE type) {
    if (type & VT_ARRAY) return sizeof(void*);
    switch (type) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN: return sizeof(void*);
        case VT_DECIMAL: return sizeof(DECIMAL);
        default: return 0;
    }
}

constexpr bool IsValidType(VARTYPE type) {
    const VARTYPE base = type & ~(VT_ARRAY | VT_BYREF);
    if (base == VT_EMPTY || base == VT_NULL) return type == base;
    if (base == VT_VARIANT) return type != base;
    return ValueSize(base) != 0;
}

constexpr bool IsObjectType(VARTYPE type) { return type == VT_UNKNOWN || type == VT_DISPATCH; }

// The value that `source` holds or refers to, sharing its string or object. Fails as VariantCopyInd does.
// Internal to the platform.
HRESULT Dereference(const VARIANT& source, VARIANT& plain);
