// The host kit's DOM as a DOM from elsewhere would be: the same nodes, answering the standard interfaces
// only, so that a reader or writer that would reach them directly has to take the standard way.
#pragma once

#include "platform/com/com_ptr.h"
#include "platform/host/xml_dom.h"

// Every node reached from it is wrapped in turn; a wrapped node appended anywhere goes in as itself.
CComPtr<IXMLDOMElement> WithStandardInterfacesOnly(IXMLDOMElement* element);
