// Comparing VARIANTs, reading them as numbers, and making them from texts. Nothing here raises or leaves
// error information, and a null out argument gives E_POINTER.
#pragma once

#include "platform/automation/variant.h"

// The plain integers up to 32 bits (but not VT_INT and VT_UINT), the floats and the decimal.
bool IsNumericVarType(VARTYPE type);

// What a by-reference value refers to, sharing its string or object: there is nothing to free. A reference
// to a type that is not followed gives an empty value. A null reference is returned as it is.
VARIANT VariantDeref(const VARIANT& value);

// Objects are equal when IQORObject says so or, if neither has it, when they are the same. Numbers of
// different types are compared as doubles. Within one type the stored form counts: a null string differs from
// an empty one, and the decimal 1.0 from 1. NaN equals NaN, so that a copy equals its source.
bool VariantEqual(const VARIANT& a, const VARIANT& b);

// Empty and null are 0, true is -1, and a text is parsed (a null string gives E_POINTER). Any other type that
// is not numeric gives S_OK and leaves the result untouched, as every failure does.
HRESULT VariantToDouble(const VARIANT& value, double* result);
// The same, with a fraction cut off and VT_UI4 read as signed. DISP_E_OVERFLOW beyond 32 bits.
HRESULT VariantToLong(const VARIANT& value, int32_t* result);

// Locale 0 reads numbers as English (United Kingdom), dates in the fixed form, and "yes" and "no" as truth
// values too. Integers below 32 bits are cut to their width. An unsupported type gives S_OK and leaves the
// result untouched. What the result held is not freed, and it is of use only on success.
HRESULT StringToVariant(VARTYPE type, const OLECHAR* text, VARIANT* result, LCID locale);

// Locale 0 reads the fixed form "%d-%u-%uT%u:%u:%u.%u" (year to milliseconds) as far as the text follows it;
// the other fields are 0. E_FAIL when that is no calendar time.
HRESULT StringToDate(LCID locale, const OLECHAR* text, DATE* result);
