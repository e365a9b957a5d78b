// Between the DOM's objects and the pugixml tree behind them, for the parser and the writer.
#pragma once

#include <pugixml.hpp>

#include "platform/host/xml_document.h"

namespace hostkit {

// Throws std::bad_alloc when memory has run out.
CComPtr<IXMLDOMDocument> MakeDocument(pugi::xml_document&& tree);

// The first of the nodes at the top of a document. Null unless the document is ours and has a root element.
pugi::xml_node FirstNodeToWrite(IXMLDOMDocument* document);

inline bool IsText(pugi::xml_node node) {
    const pugi::xml_node_type type = node.type();  // a call into the library, made once
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

}  // namespace hostkit
