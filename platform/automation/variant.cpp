/*
 * Frees and copies VARIANTs. Dereference yields a bitwise view that owns nothing; VariantCopy
 * turns such bits into an owner through TakeShare, and VariantCopyInd chains the two. The new
 * value is complete before the destination changes, and VariantClear then frees the old one, so a
 * failure leaves the destination alone.
 */
#include "platform/automation/variant.h"

#include <cstring>

#include "platform/automation/dispatch.h"
#include "platform/automation/variant_types.h"

namespace {

// Turns a value that shares its string or object with another into an owner.
HRESULT TakeShare(VARIANT& value) {
    // A by-reference value matches none of these tests, so its pointer is copied as it stands.
    if (value.vt == VT_BSTR && value.bstrVal) return CopyToBstr(BstrView(value.bstrVal), &value.bstrVal);
    if (IsObjectType(value.vt) && value.punkVal) value.punkVal->AddRef();
    if ((value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY && value.parray) return DISP_E_BADVARTYPE;
    return S_OK;
}

}  // namespace

HRESULT Dereference(const VARIANT& source, VARIANT& plain) {
    const VARIANT* value = &source;
    if (value->vt == (VT_BYREF | VT_VARIANT)) value = value->pvarVal;
    if (!value || value->vt == (VT_BYREF | VT_VARIANT)) return E_INVALIDARG;
    if (!IsValidType(value->vt)) return DISP_E_BADVARTYPE;
    if (!(value->vt & VT_BYREF)) {
        plain = *value;
        return S_OK;
    }
    if (!value->byref) return E_INVALIDARG;

    const VARTYPE type = value->vt & ~VT_BYREF;
    plain = VARIANT{};
    // A decimal fills all 16 bytes and its first field lies over `vt`, so it is copied to the
    // start of the VARIANT and the type is written afterwards.
    std::memcpy(type == VT_DECIMAL ? static_cast<void*>(&plain) : &plain.llVal, value->byref,
                ValueSize(type));
    plain.vt = type;
    return S_OK;
}

HRESULT VariantClear(VARIANT* value) {
    if (!value) return E_INVALIDARG;
    if (!IsValidType(value->vt)) return DISP_E_BADVARTYPE;
    // Emptied first: releasing an object may run code that looks at this value.
    const VARIANT held = std::exchange(*value, VARIANT{});
    if (held.vt == VT_BSTR) SysFreeString(held.bstrVal);
    if (IsObjectType(held.vt) && held.punkVal) held.punkVal->Release();
    return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
    if (!destination || !source) return E_INVALIDARG;
    if (!IsValidType(destination->vt) || !IsValidType(source->vt)) return DISP_E_BADVARTYPE;
    VARIANT copy = *source;
    if (const HRESULT status = TakeShare(copy); FAILED(status)) return status;
    // After the swap `copy` holds the destination's old value, which is freed last because the
    // source may be that same value.
    std::swap(*destination, copy);
    return VariantClear(&copy);
}

HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source) {
    if (!source) return E_INVALIDARG;
    VARIANT plain;
    const HRESULT status = Dereference(*source, plain);
    return FAILED(status) ? status : VariantCopy(destination, &plain);
}

CComVariant::CComVariant(IDispatch* object) : CComVariant(static_cast<IUnknown*>(object)) {
    vt = VT_DISPATCH;
}
