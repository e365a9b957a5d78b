// A document that holds a list of objects: the host's side of a save and of a load.
#pragma once

#include <span>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/host/persist_xml.h"

// A new document whose root, "Objects", has one "Object" element for each object. The context may be null.
HRESULT SaveObjects(std::span<const CComPtr<IUnknown>> objects, IUnknown* context,
                    IXMLDOMDocument** document);

// Creates an object for each element under the root, through the registry by its type name, and loads it.
// When one fails, GetLastErrorText says which element it was and of which type, and then what its load left
// there: for an element inside it whose type has no class, that type and the path to the element. A load that
// succeeds leaves GetLastErrorText as it was.
HRESULT LoadObjects(IXMLDOMDocument* document, IUnknown* context, std::vector<CComPtr<IUnknown>>& objects);
