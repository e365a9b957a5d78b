// The DOM's objects. The document owns a pugixml tree; every other object is a small handle into that tree,
// made when it is asked for, so that nothing but the tree grows with the document.

#include "platform/host/xml_nodes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/com/implements.h"
#include "platform/host/xml_characters.h"
#include "platform/host/xml_direct.h"
#include "platform/os/unicode.h"

namespace hostkit {
namespace {

class Document;

// Where a node stands. Only our own nodes answer it.
struct NodePlace : IUnknown {
    Document* m_document = nullptr;
    pugi::xml_node m_node;
};

}  // namespace
}  // namespace hostkit

template <>
inline constexpr IID iid_of<hostkit::NodePlace> = "{7C1B6E50-3A52-4F0E-9B1D-5E0A4C8D2F80}"_guid;

namespace hostkit {
namespace {

template <class Interface, class... More>
class Node : public Implements<Interface, NodePlace, More...> {
public:
    HRESULT get_childNodes(IXMLDOMNodeList** children) override;
    HRESULT get_firstChild(IXMLDOMNode** child) override;
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override;
    HRESULT get_parentNode(IXMLDOMNode** parent) override;
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override;
    HRESULT appendChild(IXMLDOMNode* child) override;

protected:
    void* FindInterface(const IID& iid) override {
        if (iid == iid_of<Interface> || iid == iid_of<IXMLDOMNode>) return static_cast<Interface*>(this);
        return Implements<Interface, NodePlace, More...>::FindInterface(iid);
    }
};

// Whether two stretches of memory of the same size are the same. Names are short, and are compared without
// calling out: eight bytes at a time, the last eight perhaps again.
bool AreSameBytes(const void* one, const void* other, size_t size) {
    const auto at = [](const void* bytes, size_t offset) {
        uint64_t part;
        std::memcpy(&part, static_cast<const char*>(bytes) + offset, sizeof part);
        return part;
    };
    if (size < 8) return std::memcmp(one, other, size) == 0;
    uint64_t differs = at(one, size - 8) ^ at(other, size - 8);
    for (size_t i = 0; i + 8 < size; i += 8) differs |= at(one, i) ^ at(other, i);
    return differs == 0;
}

// The stored forms of names stored before, by where their text is: a model names its elements and attributes
// with the same constant texts again and again. What a text is found to hold is compared with it in full.
class NameMemo {
public:
    // StoreNameInto, until the next call.
    std::string_view Stored(std::u16string_view name, std::string& room) {
        if (!m_entries) m_entries = std::make_unique_for_overwrite<Entry[]>(kEntries);
        Entry& entry = m_entries[reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15 >> 55];
        if (entry.text == name.data() && entry.size == name.size() &&
            AreSameBytes(entry.units, name.data(), name.size() * sizeof(char16_t)))
            return {entry.stored, entry.storedSize};
        const std::string_view stored = StoreNameInto(name, room);
        if (stored.empty() || name.size() > kLongest || stored.size() > kLongest) return stored;
        entry.text = name.data();
        entry.size = uint8_t(name.size());
        entry.storedSize = uint8_t(stored.size());
        std::ranges::copy(name, entry.units);
        std::copy_n(stored.data(), stored.size() + 1, entry.stored);
        return {entry.stored, entry.storedSize};
    }

private:
    static constexpr size_t kEntries = 512, kLongest = 32;
    static_assert(kEntries == size_t(1) << (64 - 55));
    struct Entry {
        const char16_t* text = nullptr;
        uint8_t size = 0, storedSize = 0;
        char16_t units[kLongest];
        char stored[kLongest + 1];
    };

    std::unique_ptr<Entry[]> m_entries;
};

class Document final : public Node<IXMLDOMDocument> {
public:
    explicit Document(pugi::xml_document&& tree) : m_tree(std::move(tree)), m_loose(m_tree.prepend_child()) {
        if (!m_loose) throw std::bad_alloc();
        m_document = this;
        m_node = m_tree;
    }

    HRESULT get_documentElement(IXMLDOMElement** element) override;
    HRESULT createElement(const OLECHAR* name, IXMLDOMElement** element) override;
    HRESULT createTextNode(const OLECHAR* data, IXMLDOMText** text) override;

    pugi::xml_node FirstChild(pugi::xml_node node) const {
        return node == m_node ? m_loose.next_sibling() : node.first_child();
    }
    pugi::xml_node NextSibling(pugi::xml_node node) const {
        return IsLoose(node) ? pugi::xml_node() : node.next_sibling();
    }
    pugi::xml_node Parent(pugi::xml_node node) const {
        return IsLoose(node) ? pugi::xml_node() : node.parent();
    }
    pugi::xml_node RootElement() const;
    HRESULT Append(pugi::xml_node parent, pugi::xml_node& child);
    // Where a node goes that has been made and is not wanted, as if it had never been appended.
    void Discard(pugi::xml_node node) {
        if (m_loose.append_move(node)) ++m_removals;
    }

    // How often a node has left a parent.
    uint64_t Removals() const { return m_removals; }

    // The stored form of a text, until the next call.
    std::string_view Stored(std::u16string_view text) { return StoreInto(text, m_stored); }
    std::string_view Stored(const OLECHAR* text) { return Stored(TextView(text)); }
    // Empty when the text is not a name.
    std::string_view StoredName(std::u16string_view name) { return m_names.Stored(name, m_stored); }
    std::string_view StoredName(const OLECHAR* name) { return StoredName(TextView(name)); }

private:
    bool IsLoose(pugi::xml_node node) const { return node.parent() == m_loose; }
    HRESULT AppendByCopy(pugi::xml_node parent, pugi::xml_node& leaf);

    pugi::xml_document m_tree;
    // pugixml has no nodes without a parent: they wait under this element, the tree's hidden first child.
    pugi::xml_node m_loose;
    uint64_t m_removals = 0;
    std::string m_stored;
    NameMemo m_names;
};

// A node other than the document. As it stands, a comment or a processing instruction.
template <class Interface, class... More>
class InnerNode : public Node<Interface, More...> {
public:
    InnerNode(Document* document, pugi::xml_node node) {
        this->m_document = document;
        this->m_node = node;
        document->AddRef();
    }
    ~InnerNode() override { this->m_document->Release(); }
};

// Null when memory has run out, where pugixml would leave an attribute without a name.
pugi::xml_attribute AddAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.append_attribute(name);
    if (*attribute.name()) return attribute;
    element.remove_attribute(attribute);
    return {};
}

// A pugixml node handle is its node's address, as its header shows: taken as it stands, without a call into
// the library. Null is no node.
static_assert(sizeof(pugi::xml_node) == sizeof(XmlNode) && std::is_trivially_copyable_v<pugi::xml_node>);
pugi::xml_node At(XmlNode node) { return std::bit_cast<pugi::xml_node>(node); }
XmlNode Of(pugi::xml_node node) { return std::bit_cast<XmlNode>(node); }

// IsStoredForm, with the tests first that tell most other names from the name without a call: a character is
// never stored in fewer bytes than it has units, and an ASCII character is stored as itself.
bool IsNamed(std::string_view stored, std::u16string_view name) {
    if (!stored.empty() && !name.empty() &&
        (stored.size() < name.size() || (uint8_t(stored[0]) < 0x80 && char16_t(stored[0]) != name[0])))
        return false;
    return IsStoredForm(stored, name);
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, std::u16string_view name) {
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (IsNamed(attribute.name(), name)) return attribute;
    }
    return {};
}

pugi::xml_node FindChild(pugi::xml_node parent, std::u16string_view name) {
    for (pugi::xml_node child = parent.first_child(); Of(child); child = child.next_sibling()) {
        if (child.type() == pugi::node_element && IsNamed(child.name(), name)) return child;
    }
    return {};
}

// Marks for a set of names: two of 256 for each, from its length and three of its bytes. A name that the set
// holds always finds its marks; another name finds both of its own only now and then.
class NameMarks {
public:
    // Adds the name. True where both of its marks were there before: the set may have held it.
    bool Add(std::string_view stored) {
        const uint64_t marks = MarksOf(stored);
        const uint8_t one = uint8_t(marks >> 56), other = uint8_t(marks >> 48);
        const uint64_t oneBit = uint64_t(1) << (one % 64), otherBit = uint64_t(1) << (other % 64);
        const bool mayHold = (m_bits[one / 64] & oneBit) && (m_bits[other / 64] & otherBit);
        m_bits[one / 64] |= oneBit;
        m_bits[other / 64] |= otherBit;
        return mayHold;
    }

private:
    // Names are never empty.
    static uint64_t MarksOf(std::string_view stored) {
        const uint64_t bytes = uint8_t(stored.front()) | uint64_t(uint8_t(stored[stored.size() / 2])) << 8 |
                               uint64_t(uint8_t(stored.back())) << 16 | uint64_t(stored.size()) << 24;
        return bytes * 0x9E3779B97F4A7C15;
    }

    uint64_t m_bits[4] = {};
};

class Element final : public InnerNode<IXMLDOMElement, IXmlDirect> {
public:
    using InnerNode::InnerNode;

    HRESULT get_tagName(BSTR* name) override { return StoredToBstr(m_node.name(), name); }

    HRESULT getAttribute(const OLECHAR* name, BSTR* value) override {
        if (!value) return E_POINTER;
        *value = nullptr;
        if (!name) return E_INVALIDARG;
        return CatchOutOfMemory([&] {
            const pugi::xml_attribute attribute = m_node.attribute(m_document->Stored(name).data());
            return attribute ? StoredToBstr(attribute.value(), value) : S_FALSE;
        });
    }

    HRESULT setAttribute(const OLECHAR* name, const OLECHAR* value) override {
        return CatchOutOfMemory([&] {
            const std::string_view storedName = m_document->StoredName(name);
            if (storedName.empty()) return E_INVALIDARG;
            pugi::xml_attribute attribute = m_node.attribute(storedName.data());
            if (!attribute) attribute = AddAttribute(m_node, storedName.data());
            return attribute.set_value(m_document->Stored(value).data()) ? S_OK : E_OUTOFMEMORY;
        });
    }

    XmlNode Node() override { return Of(m_node); }
    XmlNode FindChildElement(XmlNode parent, std::u16string_view name) override;
    HRESULT GetHandle(XmlNode element, IXMLDOMElement** handle) override;

    XmlNode FirstChild(XmlNode node) override { return Of(m_document->FirstChild(At(node))); }
    XmlNode NextSibling(XmlNode node) override { return Of(m_document->NextSibling(At(node))); }
    bool IsElementNamed(XmlNode node, std::u16string_view name) override {
        return At(node).type() == pugi::node_element && IsNamed(At(node).name(), name);
    }

    bool GetLeadingText(XmlNode element, std::string_view* text) override {
        const pugi::xml_node first = At(element).first_child();
        if (!IsText(first)) return false;
        *text = first.value();
        return true;
    }
    bool GetAttribute(XmlNode element, std::u16string_view name, std::string_view* value) override {
        const pugi::xml_attribute attribute = FindAttribute(At(element), name);
        if (attribute) *value = attribute.value();
        return bool(attribute);
    }
    void GetAttributes(XmlNode element, std::span<const std::u16string_view> names,
                       std::span<std::optional<std::string_view>> values) override {
        std::ranges::fill(values, std::nullopt);
        for (auto attribute = At(element).first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const std::string_view name = attribute.name();
            for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
                if (values[i] || !IsNamed(name, names[i])) continue;
                values[i] = attribute.value();
                break;
            }
        }
    }
    HRESULT StoredToBstr(std::string_view stored, BSTR* text) override {
        return hostkit::StoredToBstr(stored, text);
    }

    HRESULT AppendElement(XmlNode parent, std::u16string_view name, XmlNode* element) override;
    HRESULT AppendText(XmlNode element, std::u16string_view text) override;
    HRESULT AppendStoredText(XmlNode element, std::string_view text) override;
    HRESULT SetAttribute(XmlNode element, std::u16string_view name, std::u16string_view value) override;
    void Remove(XmlNode element) override { m_document->Discard(At(element)); }

private:
    // The child that FindChildElement found where it looked first, and the marks of the names of all elements
    // up to it.
    pugi::xml_node m_found;
    NameMarks m_namesBefore;
    uint64_t m_removalsBefore = 0;
};

class Text final : public InnerNode<IXMLDOMText> {
public:
    using InnerNode::InnerNode;

    HRESULT get_data(BSTR* data) override { return StoredToBstr(m_node.value(), data); }
};

template <class Handle, class Interface>
HRESULT HandOutAs(Document* document, pugi::xml_node node, Interface** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!node) return S_FALSE;
    return CatchOutOfMemory([&] {
        *out = new Handle(document, node);
        return S_OK;
    });
}

HRESULT HandOut(Document* document, pugi::xml_node node, IXMLDOMNode** out) {
    if (node.type() == pugi::node_element) return HandOutAs<Element>(document, node, out);
    if (IsText(node)) return HandOutAs<Text>(document, node, out);
    return HandOutAs<InnerNode<IXMLDOMNode>>(document, node, out);
}

// The children of a node as they are at each call. Those already found are remembered.
class ChildList final : public Implements<IXMLDOMNodeList> {
public:
    explicit ChildList(NodePlace* parent) : m_parent(parent), m_document(parent->m_document) {}

    HRESULT get_item(int32_t index, IXMLDOMNode** item) override {
        if (!item) return E_POINTER;
        *item = nullptr;
        if (index < 0) return S_FALSE;
        return CatchOutOfMemory([&] {
            FindChildren(size_t(index) + 1);
            return size_t(index) < m_found.size() ? HandOut(m_document, m_found[index], item) : S_FALSE;
        });
    }

    HRESULT get_length(int32_t* length) override {
        if (!length) return E_POINTER;
        *length = 0;
        return CatchOutOfMemory([&] {
            FindChildren(INT32_MAX);
            *length = int32_t(m_found.size());
            return S_OK;
        });
    }

private:
    void FindChildren(size_t wanted) {
        if (std::exchange(m_removals, m_document->Removals()) != m_document->Removals()) m_found.clear();
        pugi::xml_node next =
            m_found.empty() ? m_document->FirstChild(m_parent->m_node) : m_found.back().next_sibling();
        for (; next && m_found.size() < wanted; next = next.next_sibling()) m_found.push_back(next);
    }

    CComPtr<NodePlace> m_parent;
    Document* m_document;
    std::vector<pugi::xml_node> m_found;
    uint64_t m_removals = 0;
};

template <class Interface, class... More>
HRESULT Node<Interface, More...>::get_childNodes(IXMLDOMNodeList** children) {
    if (!children) return E_POINTER;
    *children = new (std::nothrow) ChildList(this);
    return *children ? S_OK : E_OUTOFMEMORY;
}

template <class Interface, class... More>
HRESULT Node<Interface, More...>::get_firstChild(IXMLDOMNode** child) {
    return HandOut(this->m_document, this->m_document->FirstChild(this->m_node), child);
}

template <class Interface, class... More>
HRESULT Node<Interface, More...>::get_nextSibling(IXMLDOMNode** sibling) {
    return HandOut(this->m_document, this->m_document->NextSibling(this->m_node), sibling);
}

template <class Interface, class... More>
HRESULT Node<Interface, More...>::get_parentNode(IXMLDOMNode** parent) {
    const pugi::xml_node node = this->m_document->Parent(this->m_node);
    if (!parent || node != this->m_document->m_node) return HandOut(this->m_document, node, parent);
    *parent = this->m_document;
    this->m_document->AddRef();
    return S_OK;
}

template <class Interface, class... More>
HRESULT Node<Interface, More...>::get_ownerDocument(IXMLDOMDocument** document) {
    if (!document) return E_POINTER;
    *document = std::is_same_v<Interface, IXMLDOMDocument> ? nullptr : this->m_document;
    if (!*document) return S_FALSE;
    this->m_document->AddRef();
    return S_OK;
}

template <class Interface, class... More>
HRESULT Node<Interface, More...>::appendChild(IXMLDOMNode* child) {
    const auto place = QueryAs<NodePlace>(child);
    if (!place || place->m_document != this->m_document) return E_INVALIDARG;
    return this->m_document->Append(this->m_node, place->m_node);
}

XmlNode Element::FindChildElement(XmlNode parent, std::u16string_view name) {
    if (parent != Of(m_node)) return Of(FindChild(At(parent), name));
    // Only a removal takes a child from its parent. Any leaves nothing known about the order.
    if (m_removalsBefore != m_document->Removals()) {
        m_found = {};
        m_namesBefore = {};
        m_removalsBefore = m_document->Removals();
    }
    pugi::xml_node next = Of(m_found) ? m_found.next_sibling() : m_node.first_child();
    while (Of(next) && next.type() != pugi::node_element) next = next.next_sibling();
    if (!Of(next)) return Of(FindChild(m_node, name));
    const std::string_view nextName = next.name();
    if (!IsStoredForm(nextName, name)) return Of(FindChild(m_node, name));
    // The next one, unless one before it had the name too; adding a name that the marks may hold adds nothing.
    if (m_namesBefore.Add(nextName)) {
        const pugi::xml_node child = FindChild(m_node, name);
        if (Of(child) != Of(next)) return Of(child);
    }
    m_found = next;
    return Of(next);
}

HRESULT Element::GetHandle(XmlNode element, IXMLDOMElement** handle) {
    if (At(element).type() != pugi::node_element) return E_INVALIDARG;
    return HandOutAs<Element>(m_document, At(element), handle);
}

HRESULT Element::AppendElement(XmlNode parent, std::u16string_view name, XmlNode* element) {
    if (!element) return E_POINTER;
    *element = nullptr;
    if (At(parent).type() != pugi::node_element) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        const std::string_view stored = m_document->StoredName(name);
        if (stored.empty()) return E_INVALIDARG;
        pugi::xml_node node = At(parent).append_child(pugi::node_element);
        if (!node.set_name(stored.data())) {
            At(parent).remove_child(node);
            return E_OUTOFMEMORY;
        }
        *element = Of(node);
        return S_OK;
    });
}

HRESULT Element::AppendStoredText(XmlNode element, std::string_view text) {
    if (At(element).type() != pugi::node_element) return E_INVALIDARG;
    pugi::xml_node node = At(element).append_child(pugi::node_pcdata);
    if (node.set_value(text.data(), text.size())) return S_OK;
    At(element).remove_child(node);
    return E_OUTOFMEMORY;
}

HRESULT Element::AppendText(XmlNode element, std::u16string_view text) {
    return CatchOutOfMemory([&] { return AppendStoredText(element, m_document->Stored(text)); });
}

HRESULT Element::SetAttribute(XmlNode element, std::u16string_view name, std::u16string_view value) {
    if (At(element).type() != pugi::node_element) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        pugi::xml_attribute attribute = FindAttribute(At(element), name);
        if (!attribute) {
            const std::string_view storedName = m_document->StoredName(name);
            if (storedName.empty()) return E_INVALIDARG;
            attribute = AddAttribute(At(element), storedName.data());
        }
        const std::string_view stored = m_document->Stored(value);
        return attribute.set_value(stored.data(), stored.size()) ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT Document::get_documentElement(IXMLDOMElement** element) {
    return HandOutAs<Element>(this, RootElement(), element);
}

HRESULT Document::createElement(const OLECHAR* name, IXMLDOMElement** element) {
    if (!element) return E_POINTER;
    *element = nullptr;
    return CatchOutOfMemory([&] {
        const std::string_view stored = StoredName(name);
        if (stored.empty()) return E_INVALIDARG;
        pugi::xml_node node = m_loose.append_child(pugi::node_element);
        return node.set_name(stored.data()) ? HandOutAs<Element>(this, node, element) : E_OUTOFMEMORY;
    });
}

HRESULT Document::createTextNode(const OLECHAR* data, IXMLDOMText** text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    return CatchOutOfMemory([&] {
        pugi::xml_node node = m_loose.append_child(pugi::node_pcdata);
        return node.set_value(Stored(data).data()) ? HandOutAs<Text>(this, node, text) : E_OUTOFMEMORY;
    });
}

pugi::xml_node Document::RootElement() const {
    pugi::xml_node node = FirstChild(m_node);
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// The copy takes the leaf's place in its handle, which is the only way to a node that has no parent.
HRESULT Document::AppendByCopy(pugi::xml_node parent, pugi::xml_node& leaf) {
    pugi::xml_node copy = parent.append_child(leaf.type());
    bool isWhole = IsText(leaf) ? copy.set_value(leaf.value()) : copy.set_name(leaf.name());
    for (const pugi::xml_attribute attribute : leaf.attributes()) {
        isWhole = isWhole && AddAttribute(copy, attribute.name()).set_value(attribute.value());
    }
    if (!isWhole) {
        parent.remove_child(copy);
        return E_OUTOFMEMORY;
    }
    m_loose.remove_child(std::exchange(leaf, copy));
    return S_OK;
}

HRESULT Document::Append(pugi::xml_node parent, pugi::xml_node& child) {
    if (parent == m_node) {
        const pugi::xml_node root = RootElement();
        if (IsText(child) || (child.type() == pugi::node_element && root && root != child))
            return E_INVALIDARG;
    } else if (parent.type() != pugi::node_element) {
        return E_INVALIDARG;
    }

    // To refuse a cycle, a move climbs through all the parent's ancestors. A new leaf can close no cycle, so
    // where that climb may be long it is copied instead.
    const bool isNew = IsLoose(child);
    if (isNew && !child.first_child() && !IsLoose(parent)) return AppendByCopy(parent, child);
    if (!parent.append_move(child)) return E_INVALIDARG;
    if (!isNew) ++m_removals;
    return S_OK;
}

}  // namespace

CComPtr<IXMLDOMDocument> MakeDocument(pugi::xml_document&& tree) {
    return MakeObject<Document>(std::move(tree)).Get();
}

pugi::xml_node FirstNodeToWrite(IXMLDOMDocument* document) {
    const auto place = QueryAs<NodePlace>(document);
    if (!place || !place->m_document->RootElement()) return {};
    return place->m_document->FirstChild(place->m_node);
}

}  // namespace hostkit

CComPtr<IXMLDOMDocument> CreateXmlDocument() { return hostkit::MakeDocument(pugi::xml_document()); }
