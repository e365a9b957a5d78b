// The kind of an area or a section in XML: a pair of texts in the report schema's namespace, such as
// "qzs:Group" and "qzs:Footer". Only the kinds of a band have a pair; any other is written as nothing and
// reads back as qzAreaSectionKindInvalid.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/propertytypes.h"

namespace _xml_util {

// Declares the namespace on the element and writes the pair under it.
void WriteAreaKind(IXMLDOMElement* element, int32_t kind, IUnknown* context);
// Letter case does not matter. The kind is set to none first, so a read that fails leaves none.
void ReadAreaKind(IXMLDOMElement* element, QzAreaSectionKindEnum& kind);

}  // namespace _xml_util

// A kind property whose elements are the codec's, whatever the row names.
struct AreaKind : PlainValue<QzAreaSectionKindEnum> {
    void Save(const PropertyElement& xml) const { _xml_util::WriteAreaKind(xml.parent, value, xml.context); }
    void Load(const PropertyElement& xml) { _xml_util::ReadAreaKind(xml.parent, value); }
};
