// The interfaces of the host's XML DOM, with the operations that persistence needs.
#pragma once

#include "platform/automation/variant.h"

struct IXMLDOMDocument;
struct IXMLDOMNodeList;

// A getter of a node that does not exist gives S_FALSE and null.
struct IXMLDOMNode : IUnknown {
    virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    // None for a document, and for a node that has not been appended.
    virtual HRESULT get_parentNode(IXMLDOMNode** parent) = 0;
    virtual HRESULT get_ownerDocument(IXMLDOMDocument** document) = 0;
    // Makes a node of the same document the last child.
    virtual HRESULT appendChild(IXMLDOMNode* child) = 0;
};
template <>
inline constexpr IID iid_of<IXMLDOMNode> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F01}"_guid;

struct IXMLDOMNodeList : IUnknown {
    virtual HRESULT get_item(int32_t index, IXMLDOMNode** item) = 0;
    virtual HRESULT get_length(int32_t* length) = 0;
};
template <>
inline constexpr IID iid_of<IXMLDOMNodeList> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F02}"_guid;

// Tag and attribute names are qualified names ("xsi:type"), taken as they stand.
struct IXMLDOMElement : IXMLDOMNode {
    virtual HRESULT get_tagName(BSTR* name) = 0;
    // S_FALSE and null when there is no such attribute; an empty attribute is an empty string.
    virtual HRESULT getAttribute(const OLECHAR* name, BSTR* value) = 0;
    virtual HRESULT setAttribute(const OLECHAR* name, const OLECHAR* value) = 0;
};
template <>
inline constexpr IID iid_of<IXMLDOMElement> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F03}"_guid;

// Character data, CDATA sections included.
struct IXMLDOMText : IXMLDOMNode {
    virtual HRESULT get_data(BSTR* data) = 0;
};
template <>
inline constexpr IID iid_of<IXMLDOMText> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F04}"_guid;

// A new node belongs to the document but has no parent until it is appended.
struct IXMLDOMDocument : IXMLDOMNode {
    virtual HRESULT get_documentElement(IXMLDOMElement** element) = 0;
    virtual HRESULT createElement(const OLECHAR* name, IXMLDOMElement** element) = 0;
    // A null text is the empty text.
    virtual HRESULT createTextNode(const OLECHAR* data, IXMLDOMText** text) = 0;
};
template <>
inline constexpr IID iid_of<IXMLDOMDocument> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F05}"_guid;
