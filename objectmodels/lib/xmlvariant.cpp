/*
 * Stores a VARIANT in an XML element and rebuilds it from there. Writing takes one of three ways:
 * a date is marked by the xsi type attribute, an object writes itself through ISPersistXml, and
 * any other value becomes text beside a type name from kTypeNames. Reading first turns the
 * attributes back into one VARTYPE and then converts the content to it. Failures found here leave
 * as exceptions.
 */
#include "objectmodels/lib/xmlvariant.h"

#include <cstdio>

#include "objectmodels/lib/xmlobjects.h"
#include "platform/automation/date.h"
#include "platform/automation/variant_types.h"
#include "platform/os/unicode.h"
#include "shared/lib/variantutil.h"
#include "shared/lib/vz_error.h"

namespace _xml_util {
namespace {

// The first row of a name is the type that it reads as.
constexpr struct {
    const OLECHAR* name;
    VARTYPE type;
} kTypeNames[] = {
    {u"String", VT_BSTR},     {u"Integer", VT_I4},      {u"Integer", VT_I1},    {u"Integer", VT_UI1},
    {u"Integer", VT_I2},      {u"Integer", VT_UI2},     {u"Integer", VT_UI4},   {u"Integer", VT_INT},
    {u"Integer", VT_UINT},    {u"Boolean", VT_BOOL},    {u"Double", VT_R8},     {u"Double", VT_R4},
    {u"Currency", VT_CY},     {u"Decimal", VT_DECIMAL}, {u"DateTime", VT_DATE}, {u"Object", VT_UNKNOWN},
    {u"Object", VT_DISPATCH}, {u"Nothing", VT_EMPTY},   {u"Null", VT_NULL},
};

// The search goes by type, so types that share a name all find it. One without a row, such as
// VT_I8, raises E_UNEXPECTED.
void SetTypeAttribute(const XmlElement& element, VARTYPE type) {
    for (const auto& row : kTypeNames) {
        if (row.type == type) return SetAttribute(element, VariantTypeAttr, row.name);
    }
    throw CComError(E_UNEXPECTED);
}

// Without the type attribute, the element is a date if the xsi attribute says so and null
// otherwise. With it, the first matching row decides: "Integer" gives VT_I4, though VT_UI1 and
// others share that name.
VARTYPE TypeOfElement(const XmlElement& element) {
    const CComBSTR name = GetAttribute(element, VariantTypeAttr);
    if (!name)
        return EqualsIgnoreCase(GetAttribute(element, XsiTypeAttr).View(), DateTimeTypeValue) ? VT_DATE
                                                                                              : VT_NULL;
    for (const auto& row : kTypeNames) {
        if (EqualsIgnoreCase(name.View(), row.name)) return row.type;
    }
    throw CComError(E_UNEXPECTED);
}

void WriteDate(const XmlElement& element, DATE date) {
    SYSTEMTIME time;
    // Checked before the element is touched, so a date that fails leaves no attribute behind.
    if (!VariantTimeToSystemTime(date, &time)) throw CComError(E_INVALIDARG);
    char text[64];
    std::snprintf(text, sizeof text, DateTimeTextFormat, time.wYear, time.wMonth, time.wDay, time.wHour,
                  time.wMinute, time.wSecond, time.wMilliseconds);
    SetAttribute(element, XsiTypeAttr, DateTimeTypeValue);
    SetElementString(element, ToUtf16(text).c_str());
}

CComVariant ReadDate(const CComVariant& text) {
    CComVariant value;
    if (text.vt != VT_BSTR) return value;
    // The tag is set first because the parse writes straight into the union's date member.
    value.vt = VT_DATE;
    if (FAILED(StringToDate(0, text.bstrVal, &value.date))) value.date = 0;
    return value;
}

// Unsigned 32-bit values are written under the same name as signed ones.
CComVariant ReadInteger(const CComVariant& text) {
    CComVariant value;
    // "42" ends here as VT_I4. "3000000000" is above 2147483647, so it overflows and is converted
    // from the text again as VT_UI4. Other failures are raised.
    const HRESULT status = VariantChangeTypeEx(&value, &text, kXmlLocale, 0, VT_I4);
    if (status == DISP_E_OVERFLOW) return ConvertValue(text, VT_UI4);
    RaiseIfFailed(status);
    return value;
}

}  // namespace

void WriteVariant(const XmlElement& element, const VARIANT& value, IUnknown* context) {
    // Dates leave before SetTypeAttribute, so the VT_DATE row of the table serves reading only.
    if (value.vt == VT_DATE) return WriteDate(element, value.date);

    if (IsObjectType(value.vt)) {
        SetTypeAttribute(element, value.vt);
        return WriteObject(element, QueryAs<ISPersistXml>(value.punkVal), context);
    }
    // The conversion precedes the attribute, so a value without a text form raises while the
    // element is still unchanged. Null is replaced by an empty variant because automation cannot
    // convert it to a string.
    const CComVariant text = value.vt == VT_NULL ? CComVariant() : ConvertValue(value, VT_BSTR);
    SetTypeAttribute(element, value.vt);
    SetElementText(element, text);
}

void WriteChildVariant(const XmlElement& parent, const OLECHAR* name, const VARIANT& value,
                       IUnknown* context) {
    WriteChild(parent, name, [&](const XmlElement& child) { WriteVariant(child, value, context); });
}

CComVariant ReadVariant(const XmlElement& element, IPersistXmlObjectFactory* factory, IUnknown* context) {
    switch (const VARTYPE type = TypeOfElement(element)) {
        case VT_UNKNOWN: {
            const auto object = QueryAs<IUnknown>(ReadObject(element, factory, context));
            // A null object reads back as VT_EMPTY, not as a VT_UNKNOWN with a null pointer.
            return object ? CComVariant(object.Get()) : CComVariant();
        }
        case VT_DATE: return ReadDate(GetElementText(element));
        case VT_I4: return ReadInteger(GetElementText(element));
        default: return ConvertValue(GetElementText(element), type);
    }
}

CComVariant ReadChildVariant(const XmlElement& parent, const OLECHAR* name, IPersistXmlObjectFactory* factory,
                             IUnknown* context) {
    const XmlElement child = FindChild(parent, name);
    // A missing child is no error but reads as VT_EMPTY.
    return child ? ReadVariant(child, factory, context) : CComVariant();
}

}  // namespace _xml_util
