// An element of the host's document, and the host's direct way into it where its DOM offers one.
//
// The readers and writers take elements as these, made from the element's handle: an object's element is
// made into one once and handed to all its properties, so the DOM is asked for its direct way once. Where it
// has one, child elements and texts are reached without a handle or a string for each; elsewhere, through the
// standard interfaces. Both ways give the same results.
#pragma once

#include "platform/com/com_ptr.h"
#include "platform/host/xml_direct.h"

namespace _xml_util {

class XmlElement {
public:
    XmlElement() = default;
    XmlElement(IXMLDOMElement* element);
    XmlElement(const CComPtr<IXMLDOMElement>& element) : XmlElement(element.Get()) {}

    // An element reached directly through another one, which must outlive it.
    static XmlElement Reached(IXmlDirect* direct, XmlNode node);

    explicit operator bool() const { return m_handle || m_node; }

    // The element's handle. One reached directly is given one when first asked; a failure is raised.
    IXMLDOMElement* Get() const;
    operator IXMLDOMElement*() const { return Get(); }
    IXMLDOMElement* operator->() const { return Get(); }

    // Null where the DOM offers no direct way.
    IXmlDirect* Direct() const { return m_direct; }
    XmlNode Node() const { return m_node; }

private:
    mutable CComPtr<IXMLDOMElement> m_handle;
    // Held where this was made from the handle, which may answer with an object apart from itself.
    CComPtr<IXmlDirect> m_heldDirect;
    IXmlDirect* m_direct = nullptr;  // that, or the one of the element through which this was reached
    XmlNode m_node = nullptr;
};

}  // namespace _xml_util
