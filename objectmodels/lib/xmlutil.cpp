#include "objectmodels/lib/xmlutil.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <span>

#include "objectmodels/lib/enumxmltag.h"
#include "platform/os/code_page.h"
#include "platform/os/unicode.h"
#include "shared/lib/scrambler.h"
#include "shared/lib/secrettext.h"
#include "shared/lib/vz_error.h"

namespace _xml_util {
namespace {

bool IsEmpty(const OLECHAR* text) { return TextView(text).empty(); }

bool HasFlag(IPersistXmlContext& context, PersistXmlContextFlags flag) {
    int32_t flags = 0;
    RaiseIfFailed(context.GetFlags(&flags));
    return flags & flag;
}

// Null when the context has none, or cannot tell.
CComBSTR CurrentVersion(IPersistXmlContext& context) {
    CComBSTR version;
    if (FAILED(RaiseIfOutOfMemory(context.GetCurrentVersion(version.Out()))) || IsEmpty(version)) return {};
    return version;
}

CComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMElement* element) {
    CComPtr<IXMLDOMDocument> document;
    RaiseIfFailed(element->get_ownerDocument(document.Out()));
    return document;
}

CComBSTR FromStored(IXmlDirect& direct, std::string_view stored) {
    CComBSTR text;
    RaiseIfFailed(direct.StoredToBstr(stored, text.Out()));
    return text;
}

CComPtr<IXMLDOMElement> AsElementNamed(IXMLDOMNode* node, std::u16string_view name) {
    auto element = QueryOptional<IXMLDOMElement>(node);
    if (!element) return nullptr;
    CComBSTR tagName;
    RaiseIfFailed(element->get_tagName(tagName.Out()));
    if (tagName.View() != name) return nullptr;
    return element;
}

// How many elements of the name there are among the node and the siblings after it.
int32_t CountNamedFrom(CComPtr<IXMLDOMNode> node, std::u16string_view name) {
    int32_t count = 0;
    while (node) {
        if (AsElementNamed(node, name)) ++count;
        CComPtr<IXMLDOMNode> next;
        RaiseIfFailed(node->get_nextSibling(next.Out()));
        node = std::move(next);
    }
    return count;
}

CComBSTR ToText(CComVariant value) {
    if (value.vt != VT_BSTR) value = ConvertValue(value, VT_BSTR);
    CComBSTR text;
    text.Attach(value.Detach().bstrVal);
    return text;
}

// Runs one direction of the scrambler, which tells the room it needs by failing, and otherwise why it failed.
std::string Transform(decltype(ScrambleText)* transform, const std::string& input) {
    std::string output;
    for (size_t capacity = 0;; output.resize(capacity)) {
        HRESULT failure = S_OK;
        if (transform(input.data(), input.size(), output.data(), capacity, &failure)) {
            // Cut in place: the text may be a password, which its reader wipes.
            output.resize(capacity);
            return output;
        }
        if (capacity <= output.size()) RaiseIfFailed(failure);
    }
}

// The leading text of an element as it was found: as stored where the DOM is reached directly, else as the
// text node's string.
class LeadingText {
public:
    explicit LeadingText(const XmlElement& element) : m_direct(element.Direct()) {
        if (!element) return;
        if (m_direct) {
            m_isPresent = m_direct->GetLeadingText(element.Node(), &m_stored);
        } else {
            m_text = GetElementText(element);
            m_isPresent = m_text.vt == VT_BSTR;
        }
    }

    bool IsPresent() const { return m_isPresent; }

    // The text, when it is ASCII and fits into the buffer; the empty text when there is none.
    std::optional<std::string_view> Ascii(std::span<char> buffer) const {
        if (!m_isPresent) return std::string_view();
        const auto isAscii = [](auto c) { return (c & ~0x7F) == 0; };
        if (m_direct) {
            if (!std::ranges::all_of(m_stored, isAscii)) return std::nullopt;
            return m_stored;
        }
        const std::u16string_view text = BstrView(m_text.bstrVal);
        if (text.size() > buffer.size() || !std::ranges::all_of(text, isAscii)) return std::nullopt;
        for (size_t i = 0; i < text.size(); ++i) buffer[i] = char(text[i]);
        return std::string_view(buffer.data(), text.size());
    }

    // As GetElementText gives it.
    CComVariant AsVariant() const {
        if (!m_direct || !m_isPresent) return m_text;
        CComVariant value;
        value.vt = VT_BSTR;
        RaiseIfFailed(m_direct->StoredToBstr(m_stored, &value.bstrVal));
        return value;
    }

private:
    IXmlDirect* m_direct;
    bool m_isPresent = false;
    std::string_view m_stored;
    CComVariant m_text;
};

// Reads a decimal number itself where the conversion would read it the same way, and leaves the rest to it.
template <class Integer>
Integer ReadInteger(const LeadingText& text, VARTYPE type) {
    if (!text.IsPresent()) return 0;
    char buffer[16];
    if (const auto ascii = text.Ascii(buffer))
        if (const auto value = WholeDecimal<Integer>(*ascii)) return *value;
    const CComVariant value = ConvertValue(text.AsVariant(), type);
    return sizeof(Integer) == sizeof(int32_t) ? Integer(value.lVal) : Integer(value.iVal);
}

// A text of ASCII characters only.
void SetElementAscii(const XmlElement& element, std::string_view text) {
    if (IXmlDirect* direct = element.Direct())
        return RaiseIfFailed(direct->AppendStoredText(element.Node(), text));
    char16_t wide[16] = {};
    std::ranges::copy(text.substr(0, std::size(wide) - 1), wide);
    SetElementString(element, wide);
}

// As the conversion writes it.
template <class Integer>
void WriteInteger(const XmlElement& parent, const OLECHAR* name, Integer value) {
    char digits[12];
    const char* end = std::to_chars(digits, std::end(digits), value).ptr;
    WriteChild(parent, name, [&](const XmlElement& child) { SetElementAscii(child, {digits, end}); });
}

}  // namespace

XmlElement::XmlElement(IXMLDOMElement* element) : m_handle(element) {
    if (!element || FAILED(QueryInterface(element, m_heldDirect.Out()))) return;
    m_direct = m_heldDirect;
    m_node = m_direct->Node();
}

XmlElement XmlElement::Reached(IXmlDirect* direct, XmlNode node) {
    XmlElement element;
    element.m_direct = direct;
    element.m_node = node;
    return element;
}

IXMLDOMElement* XmlElement::Get() const {
    if (!m_handle && m_node) RaiseIfFailed(m_direct->GetHandle(m_node, m_handle.Out()));
    return m_handle;
}

void RaiseIfFailed(HRESULT status) {
    if (FAILED(status)) throw CComError(status);
}

HRESULT RaiseIfOutOfMemory(HRESULT status) {
    if (status == E_OUTOFMEMORY) throw CComError(status);
    return status;
}

CComVariant ConvertValue(const VARIANT& value, VARTYPE type, LCID locale) {
    CComVariant converted;
    RaiseIfFailed(VariantChangeTypeEx(&converted, &value, locale, 0, type));
    return converted;
}

bool SkipsEmptyValues(IUnknown* context) {
    const auto host = QueryContext(context);
    return host && HasFlag(*host, pxcSkipEmptyValues);
}

CComBSTR GetAttribute(const XmlElement& element, const OLECHAR* name) {
    if (IXmlDirect* direct = element.Direct()) {
        std::string_view value;
        return direct->GetAttribute(element.Node(), TextView(name), &value) ? FromStored(*direct, value)
                                                                            : CComBSTR();
    }
    CComBSTR value;
    RaiseIfFailed(element->getAttribute(name, value.Out()));
    return value;
}

void SetAttribute(const XmlElement& element, const OLECHAR* name, const OLECHAR* value) {
    if (IXmlDirect* direct = element.Direct()) {
        return RaiseIfFailed(direct->SetAttribute(element.Node(), TextView(name), TextView(value)));
    }
    RaiseIfFailed(element->setAttribute(name, value));
}

CComPtr<IXMLDOMElement> CreateElement(IXMLDOMElement* parent, const OLECHAR* name) {
    CComPtr<IXMLDOMElement> element;
    RaiseIfFailed(OwnerDocument(parent)->createElement(name, element.Out()));
    return element;
}

XmlElement FindChild(const XmlElement& parent, const OLECHAR* name) {
    const std::u16string_view wanted = TextView(name);
    if (IXmlDirect* direct = parent.Direct()) {
        const XmlNode child = direct->FindChildElement(parent.Node(), wanted);
        return child ? XmlElement::Reached(direct, child) : XmlElement();
    }
    CComPtr<IXMLDOMNode> next;
    RaiseIfFailed(parent->get_firstChild(next.Out()));
    while (const auto node = std::move(next)) {
        if (auto element = AsElementNamed(node, wanted)) return element;
        RaiseIfFailed(node->get_nextSibling(next.Out()));
    }
    return {};
}

std::u16string ElementPath(IXMLDOMElement* element) {
    std::u16string path;
    for (CComPtr<IXMLDOMElement> step = element; step;) {
        CComBSTR name;
        CComPtr<IXMLDOMNode> parent, first;
        RaiseIfFailed(step->get_tagName(name.Out()));
        RaiseIfFailed(step->get_parentNode(parent.Out()));
        if (parent) RaiseIfFailed(parent->get_firstChild(first.Out()));
        // Its place is told by those of its name from it to the last, without telling one node from another.
        const int32_t named = CountNamedFrom(first, name.View());
        const int32_t place = named - CountNamedFrom(step.Get(), name.View()) + 1;
        std::u16string text = u"/" + std::u16string(name.View());
        if (named > 1) text += u"[" + ToUtf16(std::to_string(place)) + u"]";
        path.insert(0, text);
        step = QueryOptional<IXMLDOMElement>(parent);
    }
    return path;
}

CComPtr<IXMLDOMElement> FindChildElement(const XmlElement& parent, const OLECHAR* name) {
    const XmlElement child = FindChild(parent, name);
    return child ? child.Get() : nullptr;
}

NewChild::NewChild(const XmlElement& parent, const OLECHAR* name) : m_parent(parent) {
    if (IXmlDirect* direct = parent.Direct()) {
        XmlNode child = nullptr;
        RaiseIfFailed(direct->AppendElement(parent.Node(), TextView(name), &child));
        m_child = XmlElement::Reached(direct, child);
    } else {
        m_child = CreateElement(parent, name);
    }
}

NewChild::~NewChild() {
    if (!m_isComplete && m_parent.Direct()) m_parent.Direct()->Remove(m_child.Node());
}

void NewChild::Complete() {
    if (!m_parent.Direct()) RaiseIfFailed(m_parent->appendChild(m_child));
    m_isComplete = true;
}

void WriteVersion(const XmlElement& element, IUnknown* context, const OLECHAR* version) {
    if (!element) RaiseIfFailed(E_INVALIDARG);
    if (IsEmpty(version)) return;

    const auto host = QueryContext(context);
    const CComBSTR inForce = host && HasFlag(*host, pxcVersionOnChange) ? CurrentVersion(*host) : CComBSTR();
    if (EqualsIgnoreCase(inForce.View(), version)) return;
    SetAttribute(element, VersionAttr, version);
    if (host && !inForce) RaiseIfOutOfMemory(host->SetCurrentVersion(CComBSTR(version)));
}

CComBSTR ReadVersion(const XmlElement& element, IUnknown* context) {
    CComBSTR version;
    try {
        version = GetAttribute(element, VersionAttr);
    } catch (const CComError& error) {
        // counts as none, unless memory ran out
        RaiseIfOutOfMemory(error.Error());
    }
    return ReadVersion(std::move(version), QueryContext(context).Get());
}

CComBSTR ReadVersion(CComBSTR attribute, IPersistXmlContext* host) {
    CComBSTR version = std::move(attribute);
    if (IsEmpty(version)) version = {};

    if (!host) return version;
    if (CComBSTR inForce = CurrentVersion(*host)) {
        if (version) return version;
        return inForce;
    }
    if (!version) version = CComBSTR(CurrentPersistVersion);
    RaiseIfOutOfMemory(host->SetCurrentVersion(version));
    return version;
}

void SetElementString(const XmlElement& element, const OLECHAR* text) {
    if (IXmlDirect* direct = element.Direct())
        return RaiseIfFailed(direct->AppendText(element.Node(), TextView(text)));
    CComPtr<IXMLDOMText> node;
    RaiseIfFailed(OwnerDocument(element)->createTextNode(text, node.Out()));
    RaiseIfFailed(element->appendChild(node));
}

void SetElementText(const XmlElement& element, const VARIANT& value) {
    const CComVariant text = ConvertValue(value, VT_BSTR);
    // XML cannot hold a zero character, and the text would be cut short at it.
    if (BstrView(text.bstrVal).find(u'\0') != std::u16string_view::npos) RaiseIfFailed(E_INVALIDARG);
    SetElementString(element, text.bstrVal);
}

CComVariant GetElementText(const XmlElement& element) {
    if (IXmlDirect* direct = element.Direct()) {
        std::string_view text;
        CComVariant value;
        if (direct->GetLeadingText(element.Node(), &text)) {
            value.vt = VT_BSTR;
            RaiseIfFailed(direct->StoredToBstr(text, &value.bstrVal));
        }
        return value;
    }
    CComPtr<IXMLDOMNode> first;
    RaiseIfFailed(element->get_firstChild(first.Out()));
    CComVariant value;
    if (const auto text = QueryOptional<IXMLDOMText>(first)) {
        value.vt = VT_BSTR;
        RaiseIfFailed(text->get_data(&value.bstrVal));
    }
    return value;
}

CComBSTR GetElementString(const XmlElement& element) { return ToText(GetElementText(element)); }

void WriteChildValue(const XmlElement& parent, const OLECHAR* name, const VARIANT& value) {
    WriteChild(parent, name, [&](const XmlElement& child) { SetElementText(child, value); });
}

void WriteChildLong(const XmlElement& parent, const OLECHAR* name, int32_t value) {
    WriteInteger(parent, name, value);
}

void WriteChildShort(const XmlElement& parent, const OLECHAR* name, int16_t value) {
    WriteInteger(parent, name, value);
}

void WriteChildDouble(const XmlElement& parent, const OLECHAR* name, double value) {
    WriteChildValue(parent, name, CComVariant(value));
}

void WriteChildBool(const XmlElement& parent, const OLECHAR* name, bool value) {
    WriteChildString(parent, name, value ? u"true" : u"false", nullptr);
}

void WriteChildString(const XmlElement& parent, const OLECHAR* name, const OLECHAR* text, IUnknown* context) {
    if (IsEmpty(text) && SkipsEmptyValues(context)) return;
    WriteChild(parent, name, [&](const XmlElement& child) { SetElementString(child, text); });
}

void WriteChildBSTR(const XmlElement& parent, const OLECHAR* name, BSTR text, IUnknown* context) {
    WriteChildString(parent, name, text, context);
}

void WriteChildPassword(const XmlElement& parent, const OLECHAR* name, const OLECHAR* password,
                        IUnknown* context) {
    if (IsEmpty(password) && SkipsEmptyValues(context)) return;
    bool charactersLost = false;
    std::string bytes = ToAnsi(TextView(password), &charactersLost);
    const WipedAtExit wipeBytes(bytes);
    if (charactersLost) RaiseIfFailed(E_INVALIDARG);
    WriteChild(parent, name, [&](const XmlElement& child) {
        SetAttribute(child, EncrAlgoAttr, EncrAlgoValue);
        SetElementString(child, FromAnsi(Transform(ScrambleText, bytes)).c_str());
    });
}

CComVariant ReadChildValue(const XmlElement& parent, const OLECHAR* name) {
    const XmlElement child = FindChild(parent, name);
    return child ? GetElementText(child) : CComVariant();
}

int32_t ReadChildLong(const XmlElement& parent, const OLECHAR* name) {
    return ReadInteger<int32_t>(LeadingText(FindChild(parent, name)), VT_I4);
}

int16_t ReadChildShort(const XmlElement& parent, const OLECHAR* name) {
    return ReadInteger<int16_t>(LeadingText(FindChild(parent, name)), VT_I2);
}

double ReadChildDouble(const XmlElement& parent, const OLECHAR* name) {
    return ConvertValue(ReadChildValue(parent, name), VT_R8).dblVal;
}

bool ReadChildBool(const XmlElement& parent, const OLECHAR* name) {
    // Only an ASCII text of four letters can be "true" in any case.
    char buffer[4];
    const auto text = LeadingText(FindChild(parent, name)).Ascii(buffer);
    return text && std::ranges::equal(*text, std::string_view("true"), {},
                                      [](char c) { return char(FoldCase(char16_t(c))); });
}

int32_t ReadChildEnum(const XmlElement& parent, const OLECHAR* name, const CEnumXmlTag& map,
                      int32_t current) {
    const LeadingText text(FindChild(parent, name));
    char buffer[64];
    if (const auto ascii = text.Ascii(buffer)) return EnumValueFromText(map, *ascii, current);
    return EnumValueFromText(map, ToText(text.AsVariant()), current);
}

CComBSTR ReadChildBSTR(const XmlElement& parent, const OLECHAR* name) {
    IXmlDirect* direct = parent.Direct();
    if (!direct) return ToText(ReadChildValue(parent, name));
    // The text as it is stored, and no text as the conversion gives it: the empty text.
    const XmlElement child = FindChild(parent, name);
    std::string_view text;
    if (!child || !direct->GetLeadingText(child.Node(), &text)) text = {};
    return FromStored(*direct, text);
}

std::u16string ReadChildString(const XmlElement& parent, const OLECHAR* name) {
    return std::u16string(ReadChildBSTR(parent, name).View());
}

CComBSTR ReadChildPassword(const XmlElement& parent, const OLECHAR* name) {
    const CComBSTR text = ReadChildBSTR(parent, name);
    if (IsEmpty(text)) return text;
    std::string bytes = Transform(UnscrambleText, ToAnsi(text.View()));
    const WipedAtExit wipeBytes(bytes);
    std::u16string password = FromAnsi(bytes);
    const WipedAtExit wipePassword(password);
    return CComBSTR(password);
}

void WriteCollection(const XmlElement& parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                     IUnknown* context) {
    for (int32_t i = 0; i < container.GetCount(); ++i) {
        WriteChild(parent, itemName, [&](IXMLDOMElement* item) { container.SaveItem(item, context, i); });
    }
}

void ReadCollection(const XmlElement& parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                    IUnknown* context) {
    container.Clear();
    if (IXmlDirect* direct = parent.Direct()) {
        // The children as they are at the start.
        int32_t length = 0;
        for (XmlNode child = direct->FirstChild(parent.Node()); child; child = direct->NextSibling(child))
            ++length;
        XmlNode child = direct->FirstChild(parent.Node());
        for (int32_t i = 0; i < length && child; ++i, child = direct->NextSibling(child)) {
            if (direct->IsElementNamed(child, TextView(itemName)))
                container.LoadItem(XmlElement::Reached(direct, child), context);
        }
        return;
    }
    CComPtr<IXMLDOMNodeList> children;
    int32_t length = 0;
    RaiseIfFailed(parent->get_childNodes(children.Out()));
    RaiseIfFailed(children->get_length(&length));
    for (int32_t i = 0; i < length; ++i) {
        CComPtr<IXMLDOMNode> child;
        RaiseIfFailed(children->get_item(i, child.Out()));
        if (const auto item = AsElementNamed(child, itemName)) container.LoadItem(item, context);
    }
}

void SerializeCollection(const XmlElement& element, bool load, const OLECHAR* itemName,
                         CXmlSerializableContainer& container, IUnknown* context) {
    if (load) {
        ReadCollection(element, itemName, container, context);
    } else {
        WriteVersion(element, context);
        WriteCollection(element, itemName, container, context);
    }
}

}  // namespace _xml_util
