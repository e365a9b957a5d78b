// A way into the host kit's documents beside the standard interfaces, for a reader or writer that knows it:
// every element of its DOM answers it. It reaches a node without a handle for each, compares names where
// they lie, and reads texts without a string for each.
//
// A node is an XmlNode, good while its document lives and the node stays where it is. Any node of the
// element's document may be passed, and only the kind that a function names. Texts come as the document
// stores them: UTF-8, in which half a surrogate pair is encoded like any other character. What the standard
// interfaces refuse or fail with, these refuse or fail with too.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/host/xml_dom.h"

struct XmlNodeData;            // the host's own
using XmlNode = XmlNodeData*;  // null: no node

struct IXmlDirect : IUnknown {
    // The element of this handle.
    virtual XmlNode Node() = 0;
    // The first child element of the name, or null. Among the children of this handle's element, the search
    // starts after the one found last, so that asking for them in their order costs one walk over them.
    virtual XmlNode FindChildElement(XmlNode parent, std::u16string_view name) = 0;
    virtual HRESULT GetHandle(XmlNode element, IXMLDOMElement** handle) = 0;

    // Null after the last.
    virtual XmlNode FirstChild(XmlNode node) = 0;
    virtual XmlNode NextSibling(XmlNode node) = 0;
    virtual bool IsElementNamed(XmlNode node, std::u16string_view name) = 0;

    // The text of the element's first child, when that is a text node.
    virtual bool GetLeadingText(XmlNode element, std::string_view* text) = 0;
    virtual bool GetAttribute(XmlNode element, std::u16string_view name, std::string_view* value) = 0;
    // GetAttribute for each of the names, in one walk over the element's attributes: none where it has none.
    virtual void GetAttributes(XmlNode element, std::span<const std::u16string_view> names,
                               std::span<std::optional<std::string_view>> values) = 0;
    virtual HRESULT StoredToBstr(std::string_view stored, BSTR* text) = 0;

    // A new element or text goes straight to the end of its parent element.
    virtual HRESULT AppendElement(XmlNode parent, std::u16string_view name, XmlNode* element) = 0;
    virtual HRESULT AppendText(XmlNode element, std::u16string_view text) = 0;
    virtual HRESULT AppendStoredText(XmlNode element, std::string_view text) = 0;
    virtual HRESULT SetAttribute(XmlNode element, std::u16string_view name, std::u16string_view value) = 0;
    // Takes an element that AppendElement made out of the document again, with all that it holds.
    virtual void Remove(XmlNode element) = 0;
};
template <>
inline constexpr IID iid_of<IXmlDirect> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F10}"_guid;
