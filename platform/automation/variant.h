// VARIANT: a value that carries its type.
#pragma once

#include <concepts>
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

// All functions below refuse a null pointer with E_INVALIDARG and an unknown type with DISP_E_BADVARTYPE, and
// leave their destination as it was when they fail. A destination must be initialised: what it held is freed.
// It may be the source itself.
//
// There are no arrays here. A value may carry the array flag, but its array is never read or freed, and a
// copy that would have to own it is refused with DISP_E_BADVARTYPE.

inline void VariantInit(VARIANT* value) { *value = VARIANT{}; }

// Frees the string or releases the object, and leaves the value empty.
PLATFORM_API HRESULT VariantClear(VARIANT* value);

// The copy has its own string or its own reference to the object; a by-reference value stays one.
PLATFORM_API HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);

// Copies what a by-reference value refers to. E_INVALIDARG for a null reference, and for a reference to a
// VARIANT that refers to a VARIANT again.
PLATFORM_API HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source);

// Converts a value, or what it refers to, to a plain type. `flags` must be 0. DISP_E_OVERFLOW: the value is
// outside the type's range. DISP_E_TYPEMISMATCH: there is no such conversion, or the text is no such value.
//
// - Numbers are rounded half to even. Between the signed and the unsigned 32-bit integers the bits are kept,
//   so that a script, which has signed integers only, can pass any colour.
// - True is -1 (in an unsigned type, all bits set) and is written "-1"; "true" and "false" are read as well.
// - Numbers are spelt the English way in every locale ("-1,234.5E-3"). A float is written with the fewest
//   digits that read back exactly, or as "INF", "-INF" or "NaN". A decimal keeps its scale ("1.50").
//   For dates, see date_text.h.
// - Empty becomes zero, false, the empty text or null. Null becomes nothing else; any other value becomes
//   empty, and a blank text also null.
// - An object becomes the other kind of object by a query, and a dispatch object any other type through its
//   default property.
PLATFORM_API HRESULT VariantChangeTypeEx(VARIANT* destination, const VARIANT* source, LCID locale,
                                         uint16_t flags, VARTYPE type);

// An owned VARIANT. Construction and copying throw std::bad_alloc when the value cannot be copied.
class CComVariant : public VARIANT {
public:
    CComVariant() : VARIANT{} {}
    CComVariant(int32_t value) : CComVariant(OfType{VT_I4}) { lVal = value; }
    CComVariant(int16_t value) : CComVariant(OfType{VT_I2}) { iVal = value; }
    CComVariant(double value) : CComVariant(OfType{VT_R8}) { dblVal = value; }
    CComVariant(CY value) : CComVariant(OfType{VT_CY}) { cyVal = value; }
    // A template, so that no stray pointer is taken for a truth value.
    CComVariant(std::same_as<bool> auto value) : CComVariant(OfType{VT_BOOL}) {
        boolVal = ToVariantBool(value);
    }
    CComVariant(const OLECHAR* text) : CComVariant(OfType{VT_BSTR}) { bstrVal = CComBSTR(text).Detach(); }
    explicit CComVariant(std::u16string_view text) : CComVariant(OfType{VT_BSTR}) {
        bstrVal = CComBSTR(text).Detach();
    }
    CComVariant(IUnknown* object) : CComVariant(OfType{VT_UNKNOWN}) {
        punkVal = object;
        if (object) object->AddRef();
    }
    PLATFORM_API CComVariant(IDispatch* object);

    explicit CComVariant(const VARIANT& other) : CComVariant() {
        if (FAILED(VariantCopy(this, &other))) throw std::bad_alloc();
    }
    CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
    CComVariant(CComVariant&& other) noexcept : VARIANT(other.Detach()) {}
    ~CComVariant() { VariantClear(this); }

    CComVariant& operator=(CComVariant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    // The place for an out argument; what was held is freed first.
    VARIANT* Out() {
        *this = CComVariant();
        return this;
    }
    [[nodiscard]] VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }

private:
    struct OfType {
        VARTYPE type;
    };
    explicit CComVariant(OfType of) : VARIANT{} { vt = of.type; }
};
static_assert(sizeof(CComVariant) == sizeof(VARIANT));
