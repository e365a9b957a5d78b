/*
 * Puts a wrapper around each DOM node that a caller reaches, so that only the interfaces listed
 * here are answered. A call on a wrapper is first counted, then forwarded to the inner node, and a
 * node that comes back is wrapped before it is handed out. All wrappers that grow from one root
 * share one CallFailure, so its number counts across the whole tree. Nodes passed in to be
 * appended are unwrapped again, which keeps wrappers out of the real tree.
 */
#include "tests/support/standard_dom.h"

#include "platform/com/implements.h"

namespace {

// What a wrapper wraps. Only wrappers answer it.
struct Wrapped : IUnknown {
    // Lets appendChild get at the real node without knowing which wrapper class it was given.
    CComPtr<IXMLDOMNode> inner;
};

}  // namespace

// Must come before Node, whose base class uses this identifier, and outside the unnamed namespace,
// because a specialisation belongs to the namespace of its template.
template <>
inline constexpr IID iid_of<Wrapped> = "{3A9C4E21-6B7D-4F10-8E2A-5C1D9B0F7A31}"_guid;

namespace {

using Calls = std::shared_ptr<CallFailure>;

// The calls of a wrapper, of which one may fail. A call that fails does nothing else: its out argument is
// left as it was.
class CountedCalls {
protected:
    // A null pointer means that nothing is counted and nothing fails.
    explicit CountedCalls(Calls calls) : m_calls(std::move(calls)) {}

    // Advances the count, so a method calls it once, before it touches the inner node or its out
    // argument.
    bool Strikes() const { return m_calls && m_calls->Strikes(); }
    // Only to be called after Strikes was true, which proves that m_calls is not null.
    HRESULT Failure() const { return m_calls->Status(); }
    const Calls& AllCalls() const { return m_calls; }

private:
    Calls m_calls;
};

// Declared ahead because the methods of Node wrap their results, while the wrapper classes that
// this needs derive from Node.
HRESULT Wrap(IXMLDOMNode* inner, const Calls& calls, IXMLDOMNode** out);
template <class Interface>
HRESULT WrapAs(Interface* inner, const Calls& calls, Interface** out);

// The wrapper for a node of any kind. Interface is the DOM interface it offers, and the derived
// classes add the methods that go beyond IXMLDOMNode.
template <class Interface>
class Node : public Implements<Interface, Wrapped>, protected CountedCalls {
public:
    Node(CComPtr<Interface> node, Calls calls) : CountedCalls(std::move(calls)), m_node(std::move(node)) {
        // Taken from m_node, as the parameter has been moved from by now.
        this->inner = m_node.Get();
    }

    HRESULT QueryInterface(const IID& iid, void** object) override {
        // Queries for IUnknown and Wrapped stay out of the count. The second comes from
        // appendChild itself, so appending a wrapped node costs one call and not two.
        if (iid != iid_of<IUnknown> && iid != iid_of<Wrapped> && Strikes()) return Failure();
        return Implements<Interface, Wrapped>::QueryInterface(iid, object);
    }

    HRESULT get_childNodes(IXMLDOMNodeList** children) override;
    HRESULT get_firstChild(IXMLDOMNode** child) override {
        return Forward(&IXMLDOMNode::get_firstChild, child);
    }
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override {
        return Forward(&IXMLDOMNode::get_nextSibling, sibling);
    }
    HRESULT get_parentNode(IXMLDOMNode** parent) override {
        return Forward(&IXMLDOMNode::get_parentNode, parent);
    }
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMDocument> inner;
        const HRESULT status = m_node->get_ownerDocument(inner.Out());
        // A missing node is no error: the caller gets null together with the inner status, which
        // may be a success code other than S_OK.
        return FAILED(status) || !inner ? (*document = nullptr, status)
                                        : WrapAs(inner.Get(), AllCalls(), document);
    }
    HRESULT appendChild(IXMLDOMNode* child) override {
        if (Strikes()) return Failure();
        // If createElement gave wrapper W around element E, appending W appends E. A node that is
        // not wrapped goes in as it is.
        const auto wrapped = QueryAs<Wrapped>(child);
        return m_node->appendChild(wrapped ? wrapped->inner.Get() : child);
    }

protected:
    void* FindInterface(const IID& iid) override {
        // Interface derives from IXMLDOMNode but the base is given only Interface and Wrapped, so
        // the query for the common base is answered here.
        if (iid == iid_of<IXMLDOMNode>) return static_cast<Interface*>(this);
        return Implements<Interface, Wrapped>::FindInterface(iid);
    }

    // The shared path of the getters that return a plain node: count, call the inner getter, then
    // wrap what it gave.
    HRESULT Forward(HRESULT (IXMLDOMNode::*get)(IXMLDOMNode**), IXMLDOMNode** out) {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMNode> inner;
        const HRESULT status = (m_node.Get()->*get)(inner.Out());
        return FAILED(status) || !inner ? (*out = nullptr, status) : Wrap(inner, AllCalls(), out);
    }

    CComPtr<Interface> m_node;
};

// Wraps the list itself, since items taken from the inner list would otherwise reach the caller
// bare.
class ChildList final : public Implements<IXMLDOMNodeList>, CountedCalls {
public:
    ChildList(CComPtr<IXMLDOMNodeList> list, Calls calls)
        : CountedCalls(std::move(calls)), m_list(std::move(list)) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
        // Wrapped needs no exception here, because a list is never appended and does not answer
        // it.
        if (iid != iid_of<IUnknown> && Strikes()) return Failure();
        return Implements::QueryInterface(iid, object);
    }
    HRESULT get_item(int32_t index, IXMLDOMNode** item) override {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMNode> inner;
        const HRESULT status = m_list->get_item(index, inner.Out());
        // When the inner list succeeds without giving a node, its status is passed on with a null
        // item.
        return FAILED(status) || !inner ? (*item = nullptr, status) : Wrap(inner, AllCalls(), item);
    }
    HRESULT get_length(int32_t* length) override {
        if (Strikes()) return Failure();
        return m_list->get_length(length);
    }

private:
    CComPtr<IXMLDOMNodeList> m_list;
};

// Defined after ChildList, which has to be complete before an object of it can be made.
template <class Interface>
HRESULT Node<Interface>::get_childNodes(IXMLDOMNodeList** children) {
    if (Strikes()) return Failure();
    CComPtr<IXMLDOMNodeList> inner;
    const HRESULT status = m_node->get_childNodes(inner.Out());
    // Unlike the getters of single nodes, this leaves the out argument alone when the inner call
    // fails.
    if (FAILED(status)) return status;
    *children = MakeObject<ChildList>(std::move(inner), AllCalls()).Detach();
    return status;
}

class Element final : public Node<IXMLDOMElement> {
public:
    using Node::Node;
    HRESULT get_tagName(BSTR* name) override {
        if (Strikes()) return Failure();
        return m_node->get_tagName(name);
    }
    HRESULT getAttribute(const OLECHAR* name, BSTR* value) override {
        if (Strikes()) return Failure();
        return m_node->getAttribute(name, value);
    }
    HRESULT setAttribute(const OLECHAR* name, const OLECHAR* value) override {
        if (Strikes()) return Failure();
        return m_node->setAttribute(name, value);
    }
};

class Text final : public Node<IXMLDOMText> {
public:
    using Node::Node;
    HRESULT get_data(BSTR* data) override {
        if (Strikes()) return Failure();
        return m_node->get_data(data);
    }
};

class Document final : public Node<IXMLDOMDocument> {
public:
    using Node::Node;
    HRESULT get_documentElement(IXMLDOMElement** element) override {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMElement> inner;
        const HRESULT status = m_node->get_documentElement(inner.Out());
        return FAILED(status) || !inner ? (*element = nullptr, status)
                                        : WrapAs(inner.Get(), AllCalls(), element);
    }
    // The new element is wrapped with the same calls, so setting its attributes and appending to
    // it count as well.
    HRESULT createElement(const OLECHAR* name, IXMLDOMElement** element) override {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMElement> inner;
        const HRESULT status = m_node->createElement(name, inner.Out());
        return FAILED(status) ? (*element = nullptr, status) : WrapAs(inner.Get(), AllCalls(), element);
    }
    HRESULT createTextNode(const OLECHAR* data, IXMLDOMText** text) override {
        if (Strikes()) return Failure();
        CComPtr<IXMLDOMText> inner;
        const HRESULT status = m_node->createTextNode(data, inner.Out());
        return FAILED(status) ? (*text = nullptr, status) : WrapAs(inner.Get(), AllCalls(), text);
    }
};

// Maps a DOM interface to its wrapper class. The general template has no definition, so WrapAs
// with an interface not listed below does not compile.
template <class Interface>
struct WrapperOf;
template <>
struct WrapperOf<IXMLDOMElement> {
    using Type = Element;
};
template <>
struct WrapperOf<IXMLDOMText> {
    using Type = Text;
};
template <>
struct WrapperOf<IXMLDOMDocument> {
    using Type = Document;
};

// For a node whose kind is known from its static type. Each call makes a new wrapper, so reaching
// one node twice gives two objects with different addresses.
template <class Interface>
HRESULT WrapAs(Interface* inner, const Calls& calls, Interface** out) {
    *out = MakeObject<typename WrapperOf<Interface>::Type>(inner, calls).Detach();
    return S_OK;
}

// Asking the host's node what it is is no call of the wrapped DOM.
HRESULT Wrap(IXMLDOMNode* inner, const Calls& calls, IXMLDOMNode** out) {
    // Finds the kind by asking the inner node, as its static type says only IXMLDOMNode. A node
    // that is no element, text or document gets the plain wrapper, without which it would reach
    // the caller bare.
    if (auto element = QueryAs<IXMLDOMElement>(inner)) {
        *out = MakeObject<Element>(std::move(element), calls).Detach();
    } else if (auto text = QueryAs<IXMLDOMText>(inner)) {
        *out = MakeObject<Text>(std::move(text), calls).Detach();
    } else if (auto document = QueryAs<IXMLDOMDocument>(inner)) {
        *out = MakeObject<Document>(std::move(document), calls).Detach();
    } else {
        *out = MakeObject<Node<IXMLDOMNode>>(inner, calls).Detach();
    }
    return S_OK;
}

}  // namespace

// Wrapping the root is not itself a counted call: with number 0, the first counted call that the
// caller makes on the result fails.
CComPtr<IXMLDOMElement> WithStandardInterfacesOnly(IXMLDOMElement* element,
                                                   std::shared_ptr<CallFailure> calls) {
    CComPtr<IXMLDOMElement> wrapped;
    WrapAs(element, calls, wrapped.Out());
    return wrapped;
}
