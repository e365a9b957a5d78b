/*
 * Compares VARIANTs and converts between them, numbers and texts. VariantDeref first turns a value
 * into a plain VARIANT that borrows its string or object, so the code behind it can switch on
 * simple types. Numbers go through ReadNumber as doubles, and a text there takes the way through
 * StringToVariant, which picks Parse, ParseNarrowed, ParseBoolean or StringToDate by the target
 * type. Parse swaps locale 0 for a real one just before the platform's conversion, while dates and
 * truth words in locale 0 are read by the code here.
 */
#include "shared/lib/variantutil.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "platform/automation/date.h"
#include "platform/automation/variant_types.h"
#include "platform/com/com_ptr.h"
#include "platform/os/unicode.h"
#include "shared/lib/iqorobject.h"

namespace {

constexpr LCID kFixedLocale = 0;
constexpr LCID kEnglishUnitedKingdom = 2057;

// The bytes of a value that fits beside the type; 0 for the types that are neither followed nor compared.
size_t ScalarSize(VARTYPE type) {
    const bool isTypedArray = (type & VT_ARRAY) && type != VT_ARRAY;
    return isTypedArray || type == VT_I8 || type == VT_UI8 || type == VT_DECIMAL ? 0 : ValueSize(type);
}

bool AreObjectsEqual(IUnknown* a, IUnknown* b) {
    const auto first = QueryAs<IQORObject>(a);
    const auto second = QueryAs<IQORObject>(b);
    // An object that has IQORObject never equals one that lacks it, and a failing Equals counts as
    // unequal.
    if (!first && !second) return IsSameObject(a, b);
    VARIANT_BOOL equals = VARIANT_FALSE;
    return first && second && SUCCEEDED(first->Equals(second, &equals)) && equals;
}

bool AreRealsEqual(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool AreEqualOfOneType(const VARIANT& a, const VARIANT& b) {
    switch (a.vt) {
        case VT_EMPTY:
        case VT_NULL: return true;
        case VT_R4: return AreRealsEqual(a.fltVal, b.fltVal);
        case VT_R8:
        case VT_DATE: return AreRealsEqual(a.dblVal, b.dblVal);
        // The bytes include the word shared with the type. Both hold VT_DECIMAL there by now, so
        // it cannot make a difference.
        case VT_DECIMAL: return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
        case VT_BSTR: return !a.bstrVal == !b.bstrVal && BstrView(a.bstrVal) == BstrView(b.bstrVal);
        case VT_ARRAY: return false;
        default: return ScalarSize(a.vt) != 0 && std::memcmp(&a.llVal, &b.llVal, ScalarSize(a.vt)) == 0;
    }
}

// Whether VariantToDouble and VariantToLong give a number for the type, rather than pass over it.
bool HasNumber(VARTYPE type) {
    return IsNumericVarType(type) || type == VT_EMPTY || type == VT_NULL || type == VT_BOOL ||
           type == VT_BSTR;
}

// `textType` is what a text is parsed as. A double holds every 32-bit integer exactly.
HRESULT ReadNumber(const VARIANT& value, VARTYPE textType, double& number) {
    switch (value.vt) {
        case VT_I1: number = value.cVal; return S_OK;
        case VT_UI1: number = value.bVal; return S_OK;
        case VT_I2:
        case VT_BOOL: number = value.iVal; return S_OK;
        case VT_UI2: number = value.uiVal; return S_OK;
        case VT_I4: number = value.lVal; return S_OK;
        case VT_UI4: number = value.ulVal; return S_OK;
        case VT_R4: number = value.fltVal; return S_OK;
        case VT_R8: number = value.dblVal; return S_OK;
        case VT_DECIMAL:
        case VT_BSTR: break;
        default: number = 0; return S_OK;
    }
    if (value.vt == VT_BSTR && !value.bstrVal) return E_POINTER;
    VARIANT converted{};
    const HRESULT status = value.vt == VT_BSTR
                               ? StringToVariant(textType, value.bstrVal, &converted, kFixedLocale)
                               : VariantChangeTypeEx(&converted, &value, kEnglishUnitedKingdom, 0, VT_R8);
    // The conversion gives VT_R8 or `textType`, which the callers set to VT_R8 or VT_I4, so this
    // recursion goes one level deep and `converted` holds nothing to free.
    return FAILED(status) ? status : ReadNumber(converted, textType, number);
}

// The platform's conversion of a text, to a type that owns nothing. A failure leaves the result untouched.
HRESULT Parse(VARTYPE type, const OLECHAR* text, LCID locale, VARIANT& result) {
    return CatchOutOfMemory([&] {
        CComVariant value(text);
        const HRESULT status = VariantChangeTypeEx(
            &value, &value, locale == kFixedLocale ? kEnglishUnitedKingdom : locale, 0, type);
        // This copies just the VARIANT itself, and `value` cleans up after itself on return, so a
        // type that owned something would be left dangling.
        if (SUCCEEDED(status)) result = value;
        return status;
    });
}

HRESULT ParseNarrowed(VARTYPE type, const OLECHAR* text, LCID locale, VARIANT& result) {
    VARIANT wide{};
    // Reading a wider type first lets a number beyond the narrow range through to be cut: "300" as
    // VT_UI1 becomes 300 - 256 = 44, and "-1" as VT_UI2 becomes 65535.
    const HRESULT status = Parse(type == VT_R4 ? VT_R8 : VT_I4, text, locale, wide);
    if (FAILED(status)) return status;
    result.vt = type;
    if (type == VT_R4) {
        result.fltVal = float(wide.dblVal);
    } else if (type == VT_I2 || type == VT_UI2) {
        result.uiVal = uint16_t(wide.lVal);
    } else {
        result.bVal = uint8_t(wide.lVal);
    }
    return S_OK;
}

// "1", "-1" and "0" need no entry: they are read as numbers.
std::optional<bool> ParseBooleanWord(std::u16string_view word) {
    if (EqualsIgnoreCase(word, u"true") || EqualsIgnoreCase(word, u"yes")) return true;
    if (EqualsIgnoreCase(word, u"false") || EqualsIgnoreCase(word, u"no")) return false;
    return std::nullopt;
}

HRESULT ParseBoolean(const OLECHAR* text, LCID locale, VARIANT& result) {
    result.vt = VT_BOOL;
    if (locale != kFixedLocale) {
        if (SUCCEEDED(Parse(VT_BOOL, text, locale, result))) return S_OK;
    } else if (const std::optional<bool> word = ParseBooleanWord(TextView(text))) {
        result.boolVal = ToVariantBool(*word);
        return S_OK;
    }
    // Reached when no truth word was recognised. Any number but 0 is true, so "0.5" gives true.
    VARIANT number{};
    const HRESULT status = Parse(VT_R8, text, locale, number);
    if (SUCCEEDED(status)) result.boolVal = ToVariantBool(number.dblVal != 0);
    return status;
}

// Reads a number as the C runtime's formatted scan does: white space, a sign, digits. One that is negative or
// too large becomes a value that no calendar accepts, instead of wrapping round to one that it does.
bool ScanField(const OLECHAR*& cursor, uint16_t& field) {
    constexpr int32_t kInvalid = UINT16_MAX;
    while (*cursor == u' ' || (*cursor >= u'\t' && *cursor <= u'\r')) ++cursor;
    const bool negative = *cursor == u'-';
    if (negative || *cursor == u'+') ++cursor;

    const OLECHAR* const digits = cursor;
    int32_t value = 0;
    // Stopping at 65535 after each digit also keeps `value * 10` far inside 32 bits. Without the
    // limit 67560 would wrap round to 67560 - 65536 = 2024, a valid year.
    for (; *cursor >= u'0' && *cursor <= u'9'; ++cursor)
        value = std::min(value * 10 + (*cursor - u'0'), kInvalid);
    field = uint16_t(negative && value != 0 ? kInvalid : value);
    return cursor != digits;
}

SYSTEMTIME ScanFixedForm(const OLECHAR* cursor) {
    SYSTEMTIME time{};
    const struct {
        OLECHAR separator;
        uint16_t& field;
    } afterYear[] = {{u'-', time.wMonth},  {u'-', time.wDay},    {u'T', time.wHour},
                     {u':', time.wMinute}, {u':', time.wSecond}, {u'.', time.wMilliseconds}};

    if (!ScanField(cursor, time.wYear)) return time;
    // The terminating zero matches no separator, so the loop stops before reading past it.
    // "2024-03-05T10" fills the fields up to hour 10 and leaves the rest 0. The last field is a
    // count, not a fraction: ".5" means 5 milliseconds.
    for (const auto& [separator, field] : afterYear) {
        if (*cursor++ != separator || !ScanField(cursor, field)) break;
    }
    return time;
}

}  // namespace

bool IsNumericVarType(VARTYPE type) {
    return type == VT_I1 || type == VT_UI1 || type == VT_I2 || type == VT_UI2 || type == VT_I4 ||
           type == VT_UI4 || type == VT_R4 || type == VT_R8 || type == VT_DECIMAL;
}

VARIANT VariantDeref(const VARIANT& value) {
    // A reference to a VARIANT is followed first, since what that one holds may itself be a
    // reference, which the code below resolves.
    const VARIANT& held = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
    if (!(held.vt & VT_BYREF) || !held.byref) return held;

    const VARTYPE type = held.vt & ~VT_BYREF;
    VARIANT plain{};
    if (type == VT_DECIMAL) {
        // A decimal outside a VARIANT may have anything in the word that becomes the type.
        plain.decVal = *static_cast<const DECIMAL*>(held.byref);
        plain.vt = VT_DECIMAL;
    } else if (ScalarSize(type) != 0) {
        std::memcpy(&plain.llVal, held.byref, ScalarSize(type));
        plain.vt = type;
    }
    return plain;
}

bool VariantEqual(const VARIANT& a, const VARIANT& b) {
    const VARIANT first = VariantDeref(a);
    const VARIANT second = VariantDeref(b);
    if (IsObjectType(first.vt) && IsObjectType(second.vt))
        return AreObjectsEqual(first.punkVal, second.punkVal);
    if (first.vt == second.vt) return AreEqualOfOneType(first, second);

    double x = 0, y = 0;
    // Texts, truth values and empty values take no part in this: the text "1" does not equal the
    // number 1. A VT_R4 of 0.1 differs from a VT_R8 of 0.1, because the float widens to about
    // 0.1000000015.
    return IsNumericVarType(first.vt) && IsNumericVarType(second.vt) &&
           SUCCEEDED(VariantToDouble(first, &x)) && SUCCEEDED(VariantToDouble(second, &y)) &&
           AreRealsEqual(x, y);
}

HRESULT VariantToDouble(const VARIANT& value, double* result) {
    if (!result) return E_POINTER;
    const VARIANT plain = VariantDeref(value);
    // ReadNumber would write 0 for a type it does not know, so HasNumber has to hold such types
    // back.
    return HasNumber(plain.vt) ? ReadNumber(plain, VT_R8, *result) : S_OK;
}

HRESULT VariantToLong(const VARIANT& value, int32_t* result) {
    if (!result) return E_POINTER;
    VARIANT plain = VariantDeref(value);
    if (!HasNumber(plain.vt)) return S_OK;
    // The bits stay and the type changes: 4294967295 is read as -1 and does not overflow.
    if (plain.vt == VT_UI4) plain.vt = VT_I4;

    double number = 0;
    if (const HRESULT status = ReadNumber(plain, VT_I4, number); FAILED(status)) return status;
    // The limits leave room for the fraction that is cut off: 2147483647.9 fits and gives
    // 2147483647, while 2147483648 does not fit. NaN fails both comparisons and so counts as
    // overflow.
    const bool fits = number > INT32_MIN - 1.0 && number < INT32_MAX + 1.0;
    if (!fits) return DISP_E_OVERFLOW;
    *result = int32_t(number);
    return S_OK;
}

HRESULT StringToVariant(VARTYPE type, const OLECHAR* text, VARIANT* result, LCID locale) {
    if (!result) return E_POINTER;
    switch (type) {
        case VT_EMPTY: VariantInit(result); return S_OK;
        case VT_I4:
        case VT_UI4:
        case VT_R8: return Parse(type, text, locale, *result);
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_R4: return ParseNarrowed(type, text, locale, *result);
        case VT_BOOL: return ParseBoolean(text, locale, *result);
        case VT_DATE: result->vt = VT_DATE; return StringToDate(locale, text, &result->date);
        case VT_BSTR:
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(text);
            // A null text gives a null string and is a success; a null from a real text means that
            // memory has run out.
            return result->bstrVal || !text ? S_OK : E_OUTOFMEMORY;
        default: return S_OK;
    }
}

HRESULT StringToDate(LCID locale, const OLECHAR* text, DATE* result) {
    if (!result) return E_POINTER;
    if (locale == kFixedLocale) {
        const SYSTEMTIME time = ScanFixedForm(text ? text : u"");
        // The platform checks the fields here, so this is where the 65535 that ScanField puts in
        // for a bad number is turned down.
        return SystemTimeToVariantTime(&time, result) ? S_OK : E_FAIL;
    }
    VARIANT value{};
    const HRESULT status = Parse(VT_DATE, text, locale, value);
    if (SUCCEEDED(status)) *result = value.date;
    return status;
}
