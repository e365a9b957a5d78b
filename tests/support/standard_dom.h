// The host kit's DOM as a DOM from elsewhere would be: the same nodes, answering the standard interfaces
// only, so that a reader or writer that would reach them directly has to take the standard way.
#pragma once

#include <memory>

#include "platform/com/com_ptr.h"
#include "platform/host/xml_dom.h"
#include "tests/support/call_failure.h"

// Every node reached from it is wrapped in turn; a wrapped node appended anywhere goes in as itself. With
// `calls`, every call of a wrapped node counts, a query for a DOM interface included, and the one that
// `calls` picks fails.
CComPtr<IXMLDOMElement> WithStandardInterfacesOnly(IXMLDOMElement* element,
                                                   std::shared_ptr<CallFailure> calls = nullptr);
