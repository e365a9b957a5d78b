// VariantChangeTypeEx. Every function here fills in the value of `result`; its type is set at the very end.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/automation/date.h"
#include "platform/automation/date_text.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/number.h"
#include "platform/automation/variant_types.h"
#include "platform/com/com_ptr.h"
#include "platform/os/unicode.h"

namespace {

constexpr int kCurrencyScale = 4;
constexpr int kMaxDecimalScale = 28;

constexpr std::u16string_view kInfinity = u"INF";
constexpr std::u16string_view kNegativeInfinity = u"-INF";
constexpr std::u16string_view kNotANumber = u"NaN";

constexpr bool IsRealType(VARTYPE type) { return type == VT_R4 || type == VT_R8 || type == VT_DATE; }

constexpr bool IsUnsignedType(VARTYPE type) {
    return type == VT_UI1 || type == VT_UI2 || type == VT_UI4 || type == VT_UINT || type == VT_UI8;
}

constexpr bool IsInteger32Type(VARTYPE type) {
    return type == VT_I4 || type == VT_UI4 || type == VT_INT || type == VT_UINT;
}

// Subtracting in unsigned arithmetic gives the lowest int64_t its magnitude, 2^63, where negating
// the signed value would overflow.
Number SignedNumber(int64_t value, int scale = 0) {
    return {value < 0, value < 0 ? 0 - uint64_t(value) : uint64_t(value), scale};
}

// Without trailing zeros in the fraction.
Number CurrencyNumber(CY amount) {
    // An amount stored as 15000 at scale 4 is cut to 15 at scale 1, so it is written "1.5". Zero
    // goes down to scale 0.
    int scale = kCurrencyScale;
    for (; scale > 0 && amount.int64 % 10 == 0; --scale) amount.int64 /= 10;
    return SignedNumber(amount.int64, scale);
}

// The value of the types that hold a number exactly.
std::optional<Number> ExactValue(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY: return Number();
        // Any stored value other than 0 counts as -1, so a truth value of 1 also converts as true.
        case VT_BOOL: return SignedNumber(ToVariantBool(value.boolVal));
        case VT_I1: return SignedNumber(value.cVal);
        case VT_UI1: return SignedNumber(value.bVal);
        case VT_I2: return SignedNumber(value.iVal);
        case VT_UI2: return SignedNumber(value.uiVal);
        case VT_I4:
        case VT_INT: return SignedNumber(value.lVal);
        case VT_UI4:
        case VT_UINT: return SignedNumber(value.ulVal);
        case VT_I8: return SignedNumber(value.llVal);
        case VT_UI8: return Number(false, value.ullVal);
        case VT_CY: return CurrencyNumber(value.cyVal);
        case VT_DECIMAL:
            return Number(value.decVal.sign == DECIMAL_NEG,
                          Magnitude(value.decVal.Hi32) << 64 | value.decVal.Lo64, value.decVal.scale);
        default: return std::nullopt;
    }
}

template <class Integer>
HRESULT StoreInteger(const Number& number, Integer& result, int scale = 0) {
    using Limits = std::numeric_limits<Integer>;
    const std::optional<Magnitude> magnitude = number.Scaled(scale);
    // A signed type reaches one further below zero: for int8_t the limits are 128 and 127. For an
    // unsigned type the negative limit is 0, so -0.4 is stored as 0 while -1 overflows.
    const Magnitude limit = number.IsNegative() ? 0 - Magnitude(Limits::min()) : Magnitude(Limits::max());
    if (!magnitude || *magnitude > limit) return DISP_E_OVERFLOW;
    result = Integer(number.IsNegative() ? 0 - *magnitude : *magnitude);
    return S_OK;
}

// Keeps as many of the fraction's digits as fit.
HRESULT StoreDecimal(const Number& number, DECIMAL& result) {
    // Each attempt rounds the original number, never an already rounded one.
    // 12345678901234567890123456789.5 does not fit in 96 bits at scale 1, so scale 0 is tried and
    // the half goes to the even neighbour, ending in 790.
    for (auto scale = int(std::min<int64_t>(number.Scale(), kMaxDecimalScale)); scale >= 0; --scale) {
        if (const std::optional<Magnitude> magnitude = number.Scaled(scale)) {
            result.scale = uint8_t(scale);
            // A negative number that rounds to nothing, such as -1E-29 at scale 28, is stored
            // without a sign.
            result.sign = number.IsNegative() && *magnitude != 0 ? DECIMAL_NEG : 0;
            result.Hi32 = uint32_t(*magnitude >> 64);
            result.Lo64 = uint64_t(*magnitude);
            return S_OK;
        }
    }
    return DISP_E_OVERFLOW;
}

template <class Real>
HRESULT StoreReal(const Number& number, Real& result) {
    const std::optional<Real> value = number.ToReal<Real>();
    result = value.value_or(0);
    return value ? S_OK : DISP_E_OVERFLOW;
}

// The broken-down time is thrown away; the call only tells whether the day number lies in the
// range that dates have.
HRESULT CheckDate(DATE date) {
    SYSTEMTIME time;
    return VariantTimeToSystemTime(date, &time) ? S_OK : DISP_E_OVERFLOW;
}

// Copying widens each char to one UTF-16 unit, which is right for ASCII only.
HRESULT StoreText(std::string_view ascii, BSTR& result) {
    result = SysAllocStringLen(nullptr, uint32_t(ascii.size()));
    if (!result) return E_OUTOFMEMORY;
    std::ranges::copy(ascii, result);
    return S_OK;
}

HRESULT FromNumber(const Number& number, VARTYPE type, VARIANT& result) {
    switch (type) {
        case VT_I1: return StoreInteger(number, result.cVal);
        case VT_UI1: return StoreInteger(number, result.bVal);
        case VT_I2: return StoreInteger(number, result.iVal);
        case VT_UI2: return StoreInteger(number, result.uiVal);
        case VT_I4:
        case VT_INT: return StoreInteger(number, result.lVal);
        case VT_UI4:
        case VT_UINT: return StoreInteger(number, result.ulVal);
        case VT_I8: return StoreInteger(number, result.llVal);
        case VT_UI8: return StoreInteger(number, result.ullVal);
        // 1.00005 becomes 10000.5 ten-thousandths and is stored as 10000, the even neighbour.
        case VT_CY: return StoreInteger(number, result.cyVal.int64, kCurrencyScale);
        case VT_DECIMAL: return StoreDecimal(number, result.decVal);
        case VT_R4: return StoreReal(number, result.fltVal);
        case VT_R8: return StoreReal(number, result.dblVal);
        case VT_DATE:
            return FAILED(StoreReal(number, result.date)) ? DISP_E_OVERFLOW : CheckDate(result.date);
        // Nothing is rounded before this test, so 0.4 is true although it becomes 0 as an integer.
        case VT_BOOL: result.boolVal = ToVariantBool(!number.IsZero()); return S_OK;
        case VT_BSTR: return StoreText(number.ToFixedText(), result.bstrVal);
        default: return DISP_E_TYPEMISMATCH;
    }
}

template <class Real>
HRESULT RealToText(Real value, BSTR& result) {
    if (std::isnan(value)) return CopyToBstr(kNotANumber, &result);
    if (std::isinf(value)) return CopyToBstr(value < 0 ? kNegativeInfinity : kInfinity, &result);
    const Number number = Number::FromReal(value);
    // The bounds are rounded to Real because the float nearest to 0.0001 lies slightly below the
    // double 1e-4; compared with the double, it would be written in scientific form. The upper
    // bound is exclusive: 1e15 is written "1E+15".
    const bool isModerate = value == 0 || (std::abs(value) >= Real(1e-4) && std::abs(value) < Real(1e15));
    return StoreText(isModerate ? number.ToFixedText() : number.ToScientificText(), result);
}

template <class Real>
HRESULT FromReal(Real value, VARTYPE type, VARIANT& result) {
    switch (type) {
        case VT_BSTR: return RealToText(value, result.bstrVal);
        // NaN differs from 0 and so becomes true.
        case VT_BOOL: result.boolVal = ToVariantBool(value != 0); return S_OK;
        case VT_R8: result.dblVal = value; return S_OK;
        case VT_DATE: result.date = value; return CheckDate(value);
        case VT_R4:
            result.fltVal = float(value);
            // An infinity passes through as one; only a finite double that grew into an infinity
            // has overflowed.
            return std::isinf(result.fltVal) && !std::isinf(value) ? DISP_E_OVERFLOW : S_OK;
        case VT_CY:
        case VT_DECIMAL:
            // Going through the shortest digits makes the float 0.1 exactly 0.1 here, not the
            // longer binary value behind it.
            return std::isfinite(value) ? FromNumber(Number::FromReal(value), type, result) : DISP_E_OVERFLOW;
        default: {
            // Not through the shortest digits, which are not those of a large float's exact value.
            const Real whole = std::abs(std::nearbyint(value));
            // Written as a negation so that NaN fails as well. The bound comes before the cast,
            // since converting a value of 2^64 or more to uint64_t is undefined; the range of the
            // actual type is checked later by StoreInteger.
            if (!(whole < Real(0x1p64))) return DISP_E_OVERFLOW;
            return FromNumber(Number(value < 0, uint64_t(whole)), type, result);
        }
    }
}

// The spelling must match exactly, case included, and is the one that RealToText writes, so these
// values survive a trip through text.
std::optional<double> ParseNonFinite(std::u16string_view word) {
    if (word == kInfinity) return HUGE_VAL;
    if (word == kNegativeInfinity) return -HUGE_VAL;
    if (word == kNotANumber) return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// The texts that are values without being numbers.
HRESULT FromWord(std::u16string_view word, VARTYPE type, VARIANT& result) {
    if (type == VT_BOOL && (EqualsIgnoreCase(word, u"true") || EqualsIgnoreCase(word, u"false"))) {
        result.boolVal = ToVariantBool(EqualsIgnoreCase(word, u"true"));
        return S_OK;
    }
    // For an integer, currency or decimal type these words are a type mismatch, not an overflow.
    const std::optional<double> value = IsRealType(type) ? ParseNonFinite(word) : std::nullopt;
    return value ? FromReal(*value, type, result) : DISP_E_TYPEMISMATCH;
}

HRESULT FromText(std::u16string_view text, LCID locale, VARTYPE type, VARIANT& result) {
    if (type == VT_DATE) return ParseDate(text, locale, result.date);
    const std::optional<Number> number = Number::Parse(text);
    // Numbers are tried first, also for a truth value: "0" is false and "-1" is true, and only a
    // text that is no number is looked up as a word.
    return number ? FromNumber(*number, type, result) : FromWord(TrimBlanks(text), type, result);
}

// To a number, a date, a truth value or a text, from another type.
HRESULT ToScalar(const VARIANT& value, LCID locale, VARTYPE type, VARIANT& result) {
    // The order of the tests matters: the special pairs come before the general routes that would
    // also accept them. Below, an empty value would become the text "0" by way of ExactValue, and
    // a date would be written as its day number by way of FromReal.
    if (value.vt == VT_BSTR) return FromText(BstrView(value.bstrVal), locale, type, result);
    if (value.vt == VT_EMPTY && type == VT_BSTR) return StoreText("", result.bstrVal);
    if (value.vt == VT_DATE && type == VT_BSTR) return FormatDate(value.date, locale, result.bstrVal);
    if (value.vt == VT_R4) return FromReal(value.fltVal, type, result);
    // A date is read through `dblVal` too, as both are doubles in the same place of the union.
    if (IsRealType(value.vt)) return FromReal(value.dblVal, type, result);
    // No range is checked: -1 as VT_I4 becomes 0xFFFFFFFF as VT_UI4. The text "-1" does not come
    // this way and overflows for VT_UI4.
    if (IsInteger32Type(value.vt) && IsInteger32Type(type)) {
        result.lVal = value.lVal;
        return S_OK;
    }
    // True counts as -1 in ExactValue, which StoreInteger would refuse for an unsigned type. Only
    // as many bytes are set as the type has, so VT_UI1 gets 255.
    if (value.vt == VT_BOOL && value.boolVal && IsUnsignedType(type)) {
        std::memset(&result.ullVal, 0xFF, ValueSize(type));
        return S_OK;
    }
    // A decimal comes from the caller with its fields unchecked; a scale above 28 or a sign bit
    // other than DECIMAL_NEG is refused before it is used as a number.
    if (value.vt == VT_DECIMAL &&
        (value.decVal.scale > kMaxDecimalScale || (value.decVal.sign & ~DECIMAL_NEG))) {
        return E_INVALIDARG;
    }
    const std::optional<Number> number = ExactValue(value);
    return number ? FromNumber(*number, type, result) : DISP_E_TYPEMISMATCH;
}

HRESULT ToObject(const VARIANT& value, VARTYPE type, VARIANT& result) {
    if (!IsObjectType(value.vt)) return DISP_E_TYPEMISMATCH;
    // A null object stays null and only changes its kind; `result` was zeroed by the caller.
    if (!value.punkVal) return S_OK;
    const HRESULT status = type == VT_DISPATCH ? QueryInterface(value.punkVal, &result.pdispVal)
                                               : QueryInterface(value.punkVal, &result.punkVal);
    // A missing interface is reported as a failed conversion; other failures keep their own
    // status.
    return status == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : status;
}

bool IsBlank(const VARIANT& value) {
    return value.vt == VT_EMPTY || (value.vt == VT_BSTR && TrimBlanks(BstrView(value.bstrVal)).empty());
}

HRESULT FromDefaultProperty(IDispatch* object, LCID locale, VARTYPE type, VARIANT& result) {
    DISPPARAMS none{};
    CComVariant value;
    // Any failure of the call ends up as a type mismatch below, so the object's own error code is
    // not passed on.
    const bool answers =
        object && SUCCEEDED(object->Invoke(DISPID_VALUE, IID_NULL, locale, DISPATCH_PROPERTYGET, &none,
                                           value.Out(), nullptr, nullptr));
    // A further object is not followed: the chain might never end.
    if (!answers || IsObjectType(value.vt) || (value.vt & VT_BYREF)) return DISP_E_TYPEMISMATCH;
    // This call back into the public function goes one level deep at most, as `value` is no object
    // here. `value` owns what the property returned and frees it on return.
    return VariantChangeTypeEx(&result, &value, locale, 0, type);
}

HRESULT Convert(const VARIANT& value, LCID locale, VARTYPE type, VARIANT& result) {
    // Comes before the refusals below, so that null to null and an error code to an error code are
    // plain copies.
    if (value.vt == type) return VariantCopy(&result, &value);
    if (value.vt == VT_NULL || type == VT_ERROR || (type & (VT_ARRAY | VT_BYREF))) return DISP_E_TYPEMISMATCH;
    if (type == VT_EMPTY) return S_OK;
    if (type == VT_NULL) return IsBlank(value) ? S_OK : DISP_E_TYPEMISMATCH;
    // Must stay ahead of the default property: a dispatch object asked for as VT_UNKNOWN is
    // queried, not evaluated. A VT_UNKNOWN source has no default property to ask and ends in
    // ToScalar as a type mismatch.
    if (IsObjectType(type)) return ToObject(value, type, result);
    if (value.vt == VT_DISPATCH) return FromDefaultProperty(value.pdispVal, locale, type, result);
    return ToScalar(value, locale, type, result);
}

}  // namespace

HRESULT VariantChangeTypeEx(VARIANT* destination, const VARIANT* source, LCID locale, uint16_t flags,
                            VARTYPE type) {
    if (!destination || !source || flags != 0) return E_INVALIDARG;
    if (!IsValidType(destination->vt) || !IsValidType(type)) return DISP_E_BADVARTYPE;

    // `value` only borrows the source's string or object and must not be cleared. `result` owns
    // what it gets, and stays apart from the destination until the conversion has succeeded.
    VARIANT value, result{};
    HRESULT status = Dereference(*source, value);
    if (SUCCEEDED(status)) status = CatchOutOfMemory([&] { return Convert(value, locale, type, result); });
    if (FAILED(status)) return status;
    result.vt = type;
    // The old value leaves the destination only now, so source and destination may be the same
    // VARIANT; it is then freed through `result`.
    std::swap(*destination, result);
    return VariantClear(&result);
}
