// Short forms of the DOM's calls; each fails the test when its call fails.
#pragma once

#include <gtest/gtest.h>

#include "platform/host/xml_document.h"

// A failure is recorded with the parser's message and column, but the test goes on with whatever
// pointer the parser left.
inline CComPtr<IXMLDOMDocument> Parse(std::string_view xml) {
    CComPtr<IXMLDOMDocument> document;
    XmlParseError error;
    EXPECT_EQ(ParseXml(xml, document.Out(), &error), S_OK) << error.message << " at column " << error.column;
    return document;
}

inline std::string Write(IXMLDOMDocument* document) {
    std::string xml;
    EXPECT_EQ(WriteXml(document, xml), S_OK);
    return xml;
}

inline CComPtr<IXMLDOMElement> Root(IXMLDOMDocument* document) {
    CComPtr<IXMLDOMElement> root;
    EXPECT_EQ(document->get_documentElement(root.Out()), S_OK);
    return root;
}

// Null when there is no child. S_FALSE is the normal answer then, so the check is only that status
// and pointer agree.
inline CComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node) {
    CComPtr<IXMLDOMNode> child;
    const HRESULT status = node->get_firstChild(child.Out());
    EXPECT_EQ(status, child ? S_OK : S_FALSE);
    return child;
}

// Null after the last sibling, which ends a loop begun with FirstChild.
inline CComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node) {
    CComPtr<IXMLDOMNode> sibling;
    const HRESULT status = node->get_nextSibling(sibling.Out());
    EXPECT_EQ(status, sibling ? S_OK : S_FALSE);
    return sibling;
}

// The element belongs to the document but has no place in its tree until it is appended.
inline CComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document, const OLECHAR* name) {
    CComPtr<IXMLDOMElement> element;
    EXPECT_EQ(document->createElement(name, element.Out()), S_OK);
    return element;
}

inline CComPtr<IXMLDOMText> NewText(IXMLDOMDocument* document, const OLECHAR* data) {
    CComPtr<IXMLDOMText> text;
    EXPECT_EQ(document->createTextNode(data, text.Out()), S_OK);
    return text;
}

inline CComPtr<IXMLDOMElement> AddElement(IXMLDOMNode* parent, const OLECHAR* name) {
    CComPtr<IXMLDOMDocument> owner;
    // A document has no owner document and answers S_FALSE. The parent is then the document itself
    // and creates the element.
    if (parent->get_ownerDocument(owner.Out()) == S_FALSE) owner = QueryAs<IXMLDOMDocument>(parent);
    auto element = NewElement(owner, name);
    EXPECT_EQ(parent->appendChild(element), S_OK);
    return element;
}

// Empty when there is no such attribute.
inline std::u16string Attribute(IXMLDOMElement* element, const OLECHAR* name) {
    CComBSTR value;
    const HRESULT status = element->getAttribute(name, value.Out());
    // An attribute that is present but empty must come with S_OK and a string that is not null,
    // although the caller sees the same empty text in both cases.
    EXPECT_EQ(status, value.Get() ? S_OK : S_FALSE);
    return std::u16string(value.View());
}
