/*
 * Saves and loads currency and variant members, replaces string values, and makes the copy or
 * clone that a variant's CopyTo hands to the target's putter.
 */
#include "objectmodels/lib/propertytypes.h"

#include "objectmodels/lib/xmlvariant.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/variant_types.h"

using namespace _xml_util;

void Currency::Save(const PropertyElement& xml) const {
    const std::u16string name = xml.name;
    // The low half is written as signed: -0.0001 is held as -1, so both elements read -1, and the
    // cast in Load turns Low back into 0xFFFFFFFF.
    WriteChildLong(xml.parent, (name + u".Low").c_str(), int32_t(value.Lo()));
    WriteChildLong(xml.parent, (name + u".High").c_str(), value.Hi());
}

void Currency::Load(const PropertyElement& xml) {
    const std::u16string name = xml.name;
    const auto low = uint32_t(ReadChildLong(xml.parent, (name + u".Low").c_str()));
    value = CY::FromHalves(low, ReadChildLong(xml.parent, (name + u".High").c_str()));
}

HRESULT String::Put(const OLECHAR* given) {
    return CatchOutOfMemory([&] {
        value = CComBSTR(given);
        return S_OK;
    });
}

HRESULT SecretString::Get(BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    return value.View().empty() ? S_OK : CopyToBstr(value.View(), out);
}

HRESULT SecretString::Put(const OLECHAR* given) {
    const BSTR copy = SysAllocString(given);
    // A null text also gives a null copy, so only null from a non-null text means that memory ran
    // out; the old secret is then kept.
    if (given && !copy) return E_OUTOFMEMORY;
    value.Attach(copy);
    return S_OK;
}

HRESULT Variant::Get(VARIANT* out) const {
    if (!out) return E_POINTER;
    // VariantCopy clears its destination first, so the caller's uninitialised memory has to become
    // VT_EMPTY before that.
    VariantInit(out);
    return VariantCopy(out, &value);
}

void Variant::Save(const PropertyElement& xml) const {
    WriteChildVariant(xml.parent, xml.name, value, xml.context);
}

void Variant::Load(const PropertyElement& xml) {
    value = ReadChildVariant(xml.parent, xml.name, nullptr, xml.context);
}

HRESULT Variant::CloneOrShare(VARIANT_BOOL deep, CComVariant& copy) const {
    // Without a deep copy, or an object that answers IQORObject, VariantCopy shares the object by
    // reference.
    const auto object = QueryAs<IQORObject>(deep && IsObjectType(value.vt) ? value.punkVal : nullptr);
    if (!object) return VariantCopy(&copy, &value);

    CComPtr<IQORObject> clone;
    if (const HRESULT status = object->Clone(deep, clone.Out()); FAILED(status)) return status;
    // The clone keeps the original's variant type, VT_DISPATCH or VT_UNKNOWN.
    copy = value.vt == VT_DISPATCH ? CComVariant(QueryAs<IDispatch>(clone).Get())
                                   : CComVariant(QueryAs<IUnknown>(clone).Get());
    return S_OK;
}
