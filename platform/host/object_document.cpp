/*
 * Writes a list of objects as sibling elements under one root and reads such a list back. Saving
 * asks each object for its type name, appends an element that carries it and lets the object fill
 * that element. Loading turns the type name into a class, the class into an instance, and has the
 * instance read its element. Both stop at the first failure and hand out a result only when every
 * step has succeeded.
 */
#include "platform/host/object_document.h"

#include <string>

#include "platform/host/xml_document.h"
#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "platform/registry/registry_scope.h"

namespace {

constexpr OLECHAR kTypeAttribute[] = u"xsi:type";

HRESULT AppendElement(IXMLDOMDocument* document, IXMLDOMNode* parent, const OLECHAR* name,
                      const OLECHAR* attribute, const OLECHAR* value, CComPtr<IXMLDOMElement>& element) {
    HRESULT status = document->createElement(name, element.Out());
    if (SUCCEEDED(status)) status = element->setAttribute(attribute, value);
    return FAILED(status) ? status : parent->appendChild(element);
}

HRESULT SaveObject(IXMLDOMDocument* document, IXMLDOMElement* root, IUnknown* object, IUnknown* context) {
    CComPtr<ISPersistXml> persist;
    CComBSTR typeName;
    CComPtr<IXMLDOMElement> element;
    HRESULT status = QueryInterface(object, persist.Out());
    if (SUCCEEDED(status)) status = persist->GetTypeName(typeName.Out());
    // The element is in the document before Save runs, so the object writes straight into its
    // final place.
    if (SUCCEEDED(status))
        status = AppendElement(document, root, u"Object", kTypeAttribute, typeName, element);
    return FAILED(status) ? status : persist->Save(element, 1, context);
}

// A failure says in the last error text which element it was, counted from 1, and of which type, followed by
// what the load left there: the element inside it whose type has no class, for one.
HRESULT LoadObject(IXMLDOMElement* element, size_t position, IUnknown* context, CComPtr<IUnknown>& object) {
    CComBSTR typeName;
    CLSID clsid;
    CComPtr<ISPersistXml> persist;
    HRESULT status = element->getAttribute(kTypeAttribute, typeName.Out());
    // A read that succeeds without yielding a type name still passes on a text, an empty one, so
    // the lookup never gets null.
    if (SUCCEEDED(status)) status = CLSIDFromProgID(typeName ? typeName.Get() : u"", &clsid);
    if (SUCCEEDED(status)) status = persist.CoCreateInstance(clsid, CLSCTX_INPROC_SERVER);
    if (SUCCEEDED(status)) status = persist->Load(element, context);
    if (SUCCEEDED(status)) return QueryInterface(persist, object.Out());

    CComBSTR tagName;
    element->get_tagName(tagName.Out());
    const std::string left = GetLastErrorText();
    SetLastErrorText("cannot load element " + std::to_string(position) + " under the root, \"" +
                     ToUtf8(tagName.View()) + "\" of type \"" + ToUtf8(typeName.View()) + "\"" +
                     (left.empty() ? "" : ": " + left));
    return status;
}

}  // namespace

HRESULT SaveObjects(std::span<const CComPtr<IUnknown>> objects, IUnknown* context,
                    IXMLDOMDocument** document) {
    const RegistryScope registry;
    return CatchOutOfMemory([&] {
        const auto created = CreateXmlDocument();
        CComPtr<IXMLDOMElement> root;
        HRESULT status = AppendElement(created, created, u"Objects", u"xmlns:xsi",
                                       u"http://www.w3.org/2001/XMLSchema-instance", root);
        for (size_t i = 0; SUCCEEDED(status) && i < objects.size(); ++i)
            status = SaveObject(created, root, objects[i], context);
        return FAILED(status) ? status : created.CopyTo(document);
    });
}

HRESULT LoadObjects(IXMLDOMDocument* document, IUnknown* context, std::vector<CComPtr<IUnknown>>& objects) {
    if (!document) return E_POINTER;
    const RegistryScope registry;
    return CatchOutOfMemory([&] {
        // Each element's load starts without a text, so that what a failed one leaves is its own; a load that
        // succeeds leaves the text of an earlier failure as it was.
        const std::string earlier = GetLastErrorText();
        CComPtr<IXMLDOMElement> root;
        CComPtr<IXMLDOMNode> node;
        HRESULT status = document->get_documentElement(root.Out());
        // A document without a root is refused, while a root without children ends with `objects`
        // emptied.
        if (SUCCEEDED(status)) status = root ? root->get_firstChild(node.Out()) : E_INVALIDARG;

        std::vector<CComPtr<IUnknown>> loaded;
        while (SUCCEEDED(status) && node) {
            // Moving out of `node` keeps this node alive and leaves `node` empty for
            // get_nextSibling to fill; after the last sibling it stays null and the loop ends.
            const auto current = std::move(node);
            if (const auto element = QueryAs<IXMLDOMElement>(current)) {
                // Only elements count: for a comment, an element, white space and an element, the
                // second element gets position 2. Taken before the call, because emplace_back
                // lengthens the list.
                const size_t position = loaded.size() + 1;
                SetLastErrorText({});
                status = LoadObject(element, position, context, loaded.emplace_back());
            }
            if (SUCCEEDED(status)) status = current->get_nextSibling(node.Out());
        }
        // The caller's list is still untouched here, and the text about the failed element stays
        // in place.
        if (FAILED(status)) return status;
        SetLastErrorText(earlier);
        objects = std::move(loaded);
        return S_OK;
    });
}
