// VARIANT: a value that carries its type.
#pragma once

#include <cstdint>

#include "platform/automation/bstr.h"
#include "platform/com/unknown.h"
#include "platform/os/language.h"

struct IDispatch;

using VARTYPE = uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_CY = 6,
                         VT_DATE = 7, VT_BSTR = 8, VT_DISPATCH = 9, VT_ERROR = 10, VT_BOOL = 11,
                         VT_VARIANT = 12, VT_UNKNOWN = 13, VT_DECIMAL = 14, VT_I1 = 16, VT_UI1 = 17,
                         VT_UI2 = 18, VT_UI4 = 19, VT_I8 = 20, VT_UI8 = 21, VT_INT = 22, VT_UINT = 23;
inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF, VT_ARRAY = 0x2000, VT_BYREF = 0x4000;

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// Days since 30 December 1899; the fraction is the time of day.
using DATE = double;

// Currency: the amount times 10000.
struct CY {
    int64_t int64;

    static constexpr CY FromHalves(uint32_t low, int32_t high) { return {int64_t(high) << 32 | low}; }
    constexpr uint32_t Lo() const { return uint32_t(int64); }
    constexpr int32_t Hi() const { return int32_t(int64 >> 32); }
    friend constexpr bool operator==(CY, CY) = default;
};
using CURRENCY = CY;

// A 96-bit integer divided by ten to the power of `scale`. In a VARIANT, wReserved is the type.
struct DECIMAL {
    uint16_t wReserved;
    uint8_t scale;
    uint8_t sign;
    uint32_t Hi32;
    uint64_t Lo64;
};
inline constexpr uint8_t DECIMAL_NEG = 0x80;

struct VARIANT {
    union {
        struct {
            VARTYPE vt;
            uint16_t wReserved1, wReserved2, wReserved3;
            union {
                int64_t llVal;
                uint64_t ullVal;
                int32_t lVal, intVal;
                uint32_t ulVal, uintVal;
                int16_t iVal;
                uint16_t uiVal;
                int8_t cVal;
                uint8_t bVal;
                float fltVal;
                double dblVal;
                VARIANT_BOOL boolVal;
                HRESULT scode;
                CY cyVal;
                DATE date;
                BSTR bstrVal;
                IUnknown* punkVal;
                IDispatch* pdispVal;
                void* parray;
                void* byref;
                BSTR* pbstrVal;
                VARIANT* pvarVal;
            };
        };
        DECIMAL decVal;
    };
};
static_assert(sizeof(VARIANT) == 16);
