// VARIANTs as XML elements: an attribute names the type, so that the value reads back as what it was.
#pragma once

#include "objectmodels/lib/xmlutil.h"

namespace _xml_util {

// A type without a place in the format (error, 64-bit, by reference, array) raises the status of its
// conversion to text, or E_UNEXPECTED when it has a text form. A date outside the calendar raises
// E_INVALIDARG.
void WriteVariant(const XmlElement& element, const VARIANT& value, IUnknown* context);
void WriteChildVariant(const XmlElement& parent, const OLECHAR* name, const VARIANT& value,
                       IUnknown* context);

// Integers come back as VT_I4 (VT_UI4 above its range), floats as VT_R8 and objects as VT_UNKNOWN. A date
// text that is no calendar time reads as date 0.
CComVariant ReadVariant(const XmlElement& element, IPersistXmlObjectFactory* factory, IUnknown* context);
CComVariant ReadChildVariant(const XmlElement& parent, const OLECHAR* name, IPersistXmlObjectFactory* factory,
                             IUnknown* context);

}  // namespace _xml_util
