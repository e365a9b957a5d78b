// Objects as XML elements: "xsi:type" names the class, and the object writes its own content.
//
// With a context, an element also carries the object's "id", and may carry a "content-id" in place of content
// that was written before. An element without a type, which the context does not resolve, is no object.
#pragma once

#include "objectmodels/lib/xmlutil.h"

namespace _xml_util {

void WriteObject(const XmlElement& element, ISPersistXml* object, IUnknown* context);
// No object gives an empty element, or none at all when the context skips empty values.
void WriteChildObject(const XmlElement& parent, const OLECHAR* name, ISPersistXml* object, IUnknown* context);

// Without a factory, the context's is used. A new object that does not answer `wanted` reads as no object,
// and is dropped before it is registered or loaded: nothing that it would have built can outlive the load.
CComPtr<ISPersistXml> ReadObject(const XmlElement& element, IPersistXmlObjectFactory* factory,
                                 IUnknown* context, const IID& wanted = iid_of<IUnknown>);
CComPtr<ISPersistXml> ReadChildObject(const XmlElement& parent, const OLECHAR* name,
                                      IPersistXmlObjectFactory* factory, IUnknown* context,
                                      const IID& wanted = iid_of<IUnknown>);

// The factory has the first say; then the registry is asked for "<type name>.2", whatever the version.
CComPtr<ISPersistXml> CreateObject(IPersistXmlObjectFactory* factory, BSTR typeName, BSTR version);
CComPtr<ISPersistXml> CreateObjectFromProgID(const OLECHAR* typeName, const OLECHAR* version);

// An object that is held through interface I. One of another kind reads as no object.
template <class I>
struct CAtlComPointerSerializer {
    static void Save(const XmlElement& element, I* object, IUnknown* context) {
        WriteObject(element, QueryAs<ISPersistXml>(object), context);
    }
    static CComPtr<I> Load(const XmlElement& element, IUnknown* context) {
        return QueryAs<I>(ReadObject(element, nullptr, context, iid_of<I>));
    }
};

}  // namespace _xml_util
