#include "tests/support/standard_dom.h"

#include "platform/com/implements.h"

namespace {

// What a wrapper wraps. Only wrappers answer it.
struct Wrapped : IUnknown {
    CComPtr<IXMLDOMNode> inner;
};

}  // namespace

template <>
inline constexpr IID iid_of<Wrapped> = "{3A9C4E21-6B7D-4F10-8E2A-5C1D9B0F7A31}"_guid;

namespace {

HRESULT Wrap(IXMLDOMNode* inner, IXMLDOMNode** out);

template <class Interface>
HRESULT WrapAs(Interface* inner, Interface** out) {
    CComPtr<IXMLDOMNode> wrapped;
    const HRESULT status = Wrap(inner, wrapped.Out());
    *out = QueryAs<Interface>(wrapped).Detach();
    return status;
}

template <class Interface>
class Node : public Implements<Interface, Wrapped> {
public:
    explicit Node(CComPtr<Interface> node) {
        m_node = node;
        this->inner = node.Get();
    }

    HRESULT get_childNodes(IXMLDOMNodeList** children) override;
    HRESULT get_firstChild(IXMLDOMNode** child) override {
        return Forward(&IXMLDOMNode::get_firstChild, child);
    }
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override {
        return Forward(&IXMLDOMNode::get_nextSibling, sibling);
    }
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override {
        CComPtr<IXMLDOMDocument> inner;
        const HRESULT status = m_node->get_ownerDocument(inner.Out());
        return FAILED(status) || !inner ? (*document = nullptr, status) : WrapAs(inner.Get(), document);
    }
    HRESULT appendChild(IXMLDOMNode* child) override {
        const auto wrapped = QueryAs<Wrapped>(child);
        return m_node->appendChild(wrapped ? wrapped->inner.Get() : child);
    }

protected:
    void* FindInterface(const IID& iid) override {
        if (iid == iid_of<IXMLDOMNode>) return static_cast<Interface*>(this);
        return Implements<Interface, Wrapped>::FindInterface(iid);
    }

    HRESULT Forward(HRESULT (IXMLDOMNode::*get)(IXMLDOMNode**), IXMLDOMNode** out) {
        CComPtr<IXMLDOMNode> inner;
        const HRESULT status = (m_node.Get()->*get)(inner.Out());
        return FAILED(status) || !inner ? (*out = nullptr, status) : Wrap(inner, out);
    }

    CComPtr<Interface> m_node;
};

class ChildList final : public Implements<IXMLDOMNodeList> {
public:
    explicit ChildList(CComPtr<IXMLDOMNodeList> list) : m_list(std::move(list)) {}

    HRESULT get_item(int32_t index, IXMLDOMNode** item) override {
        CComPtr<IXMLDOMNode> inner;
        const HRESULT status = m_list->get_item(index, inner.Out());
        return FAILED(status) || !inner ? (*item = nullptr, status) : Wrap(inner, item);
    }
    HRESULT get_length(int32_t* length) override { return m_list->get_length(length); }

private:
    CComPtr<IXMLDOMNodeList> m_list;
};

template <class Interface>
HRESULT Node<Interface>::get_childNodes(IXMLDOMNodeList** children) {
    CComPtr<IXMLDOMNodeList> inner;
    const HRESULT status = m_node->get_childNodes(inner.Out());
    if (FAILED(status)) return status;
    *children = MakeObject<ChildList>(std::move(inner)).Detach();
    return status;
}

class Element final : public Node<IXMLDOMElement> {
public:
    using Node::Node;
    HRESULT get_tagName(BSTR* name) override { return m_node->get_tagName(name); }
    HRESULT getAttribute(const OLECHAR* name, BSTR* value) override {
        return m_node->getAttribute(name, value);
    }
    HRESULT setAttribute(const OLECHAR* name, const OLECHAR* value) override {
        return m_node->setAttribute(name, value);
    }
};

class Text final : public Node<IXMLDOMText> {
public:
    using Node::Node;
    HRESULT get_data(BSTR* data) override { return m_node->get_data(data); }
};

class Document final : public Node<IXMLDOMDocument> {
public:
    using Node::Node;
    HRESULT get_documentElement(IXMLDOMElement** element) override {
        CComPtr<IXMLDOMElement> inner;
        const HRESULT status = m_node->get_documentElement(inner.Out());
        return FAILED(status) || !inner ? (*element = nullptr, status) : WrapAs(inner.Get(), element);
    }
    HRESULT createElement(const OLECHAR* name, IXMLDOMElement** element) override {
        CComPtr<IXMLDOMElement> inner;
        const HRESULT status = m_node->createElement(name, inner.Out());
        return FAILED(status) ? (*element = nullptr, status) : WrapAs(inner.Get(), element);
    }
    HRESULT createTextNode(const OLECHAR* data, IXMLDOMText** text) override {
        CComPtr<IXMLDOMText> inner;
        const HRESULT status = m_node->createTextNode(data, inner.Out());
        return FAILED(status) ? (*text = nullptr, status) : WrapAs(inner.Get(), text);
    }
};

HRESULT Wrap(IXMLDOMNode* inner, IXMLDOMNode** out) {
    if (auto element = QueryAs<IXMLDOMElement>(inner)) {
        *out = MakeObject<Element>(std::move(element)).Detach();
    } else if (auto text = QueryAs<IXMLDOMText>(inner)) {
        *out = MakeObject<Text>(std::move(text)).Detach();
    } else if (auto document = QueryAs<IXMLDOMDocument>(inner)) {
        *out = MakeObject<Document>(std::move(document)).Detach();
    } else {
        *out = MakeObject<Node<IXMLDOMNode>>(inner).Detach();
    }
    return S_OK;
}

}  // namespace

CComPtr<IXMLDOMElement> WithStandardInterfacesOnly(IXMLDOMElement* element) {
    CComPtr<IXMLDOMElement> wrapped;
    WrapAs(element, wrapped.Out());
    return wrapped;
}
