#include "objectmodels/lib/xmlutil.h"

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

CComPtr<IXMLDOMElement> AsElementNamed(IXMLDOMNode* node, std::u16string_view name) {
    auto element = QueryOptional<IXMLDOMElement>(node);
    if (!element) return nullptr;
    CComBSTR tagName;
    RaiseIfFailed(element->get_tagName(tagName.Out()));
    if (tagName.View() != name) return nullptr;
    return element;
}

CComBSTR ToText(CComVariant value) {
    if (value.vt != VT_BSTR) value = ConvertValue(value, VT_BSTR);
    CComBSTR text;
    text.Attach(value.Detach().bstrVal);
    return text;
}

// Runs one direction of the scrambler, which tells the room it needs by failing.
std::string Transform(decltype(ScrambleText)* transform, const std::string& input) {
    std::string output;
    for (size_t capacity = 0;; output.resize(capacity)) {
        if (transform(input.data(), input.size(), output.data(), capacity)) {
            // Cut in place: the text may be a password, which its reader wipes.
            output.resize(capacity);
            return output;
        }
        if (capacity <= output.size()) RaiseIfFailed(E_FAIL);
    }
}

}  // namespace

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

CComBSTR GetAttribute(IXMLDOMElement* element, const OLECHAR* name) {
    CComBSTR value;
    RaiseIfFailed(element->getAttribute(name, value.Out()));
    return value;
}

CComPtr<IXMLDOMElement> CreateElement(IXMLDOMElement* parent, const OLECHAR* name) {
    CComPtr<IXMLDOMElement> element;
    RaiseIfFailed(OwnerDocument(parent)->createElement(name, element.Out()));
    return element;
}

CComPtr<IXMLDOMElement> FindChildElement(IXMLDOMElement* parent, const OLECHAR* name) {
    const std::u16string_view wanted = name;
    CComPtr<IXMLDOMNode> next;
    RaiseIfFailed(parent->get_firstChild(next.Out()));
    while (const auto node = std::move(next)) {
        if (auto element = AsElementNamed(node, wanted)) return element;
        RaiseIfFailed(node->get_nextSibling(next.Out()));
    }
    return nullptr;
}

void WriteVersion(IXMLDOMElement* element, IUnknown* context, const OLECHAR* version) {
    if (!element) RaiseIfFailed(E_INVALIDARG);
    if (IsEmpty(version)) return;

    const auto host = QueryContext(context);
    const CComBSTR inForce = host && HasFlag(*host, pxcVersionOnChange) ? CurrentVersion(*host) : CComBSTR();
    if (EqualsIgnoreCase(inForce.View(), version)) return;
    RaiseIfFailed(element->setAttribute(VersionAttr, version));
    if (host && !inForce) RaiseIfOutOfMemory(host->SetCurrentVersion(CComBSTR(version)));
}

CComBSTR ReadVersion(IXMLDOMElement* element, IUnknown* context) {
    CComBSTR version;
    if (FAILED(RaiseIfOutOfMemory(element->getAttribute(VersionAttr, version.Out()))) || IsEmpty(version))
        version = {};

    const auto host = QueryContext(context);
    if (!host) return version;
    if (CComBSTR inForce = CurrentVersion(*host)) return version ? version : inForce;
    if (!version) version = CComBSTR(CurrentPersistVersion);
    RaiseIfOutOfMemory(host->SetCurrentVersion(version));
    return version;
}

void SetElementString(IXMLDOMElement* element, const OLECHAR* text) {
    CComPtr<IXMLDOMText> node;
    RaiseIfFailed(OwnerDocument(element)->createTextNode(text, node.Out()));
    RaiseIfFailed(element->appendChild(node));
}

void SetElementText(IXMLDOMElement* element, const VARIANT& value) {
    const CComVariant text = ConvertValue(value, VT_BSTR);
    // XML cannot hold a zero character, and the text would be cut short at it.
    if (BstrView(text.bstrVal).find(u'\0') != std::u16string_view::npos) RaiseIfFailed(E_INVALIDARG);
    SetElementString(element, text.bstrVal);
}

CComVariant GetElementText(IXMLDOMElement* element) {
    CComPtr<IXMLDOMNode> first;
    RaiseIfFailed(element->get_firstChild(first.Out()));
    CComVariant value;
    if (const auto text = QueryOptional<IXMLDOMText>(first)) {
        value.vt = VT_BSTR;
        RaiseIfFailed(text->get_data(&value.bstrVal));
    }
    return value;
}

CComBSTR GetElementString(IXMLDOMElement* element) { return ToText(GetElementText(element)); }

void WriteChildValue(IXMLDOMElement* parent, const OLECHAR* name, const VARIANT& value) {
    WriteChild(parent, name, [&](IXMLDOMElement* child) { SetElementText(child, value); });
}

void WriteChildLong(IXMLDOMElement* parent, const OLECHAR* name, int32_t value) {
    WriteChildValue(parent, name, CComVariant(value));
}

void WriteChildShort(IXMLDOMElement* parent, const OLECHAR* name, int16_t value) {
    WriteChildValue(parent, name, CComVariant(value));
}

void WriteChildDouble(IXMLDOMElement* parent, const OLECHAR* name, double value) {
    WriteChildValue(parent, name, CComVariant(value));
}

void WriteChildBool(IXMLDOMElement* parent, const OLECHAR* name, bool value) {
    WriteChildString(parent, name, value ? u"true" : u"false", nullptr);
}

void WriteChildString(IXMLDOMElement* parent, const OLECHAR* name, const OLECHAR* text, IUnknown* context) {
    if (IsEmpty(text) && SkipsEmptyValues(context)) return;
    WriteChild(parent, name, [&](IXMLDOMElement* child) { SetElementString(child, text); });
}

void WriteChildBSTR(IXMLDOMElement* parent, const OLECHAR* name, BSTR text, IUnknown* context) {
    WriteChildString(parent, name, text, context);
}

void WriteChildPassword(IXMLDOMElement* parent, const OLECHAR* name, const OLECHAR* password,
                        IUnknown* context) {
    if (IsEmpty(password) && SkipsEmptyValues(context)) return;
    bool charactersLost = false;
    std::string bytes = ToAnsi(TextView(password), &charactersLost);
    const WipedAtExit wipeBytes(bytes);
    if (charactersLost) RaiseIfFailed(E_INVALIDARG);
    WriteChild(parent, name, [&](IXMLDOMElement* child) {
        RaiseIfFailed(child->setAttribute(EncrAlgoAttr, EncrAlgoValue));
        SetElementString(child, FromAnsi(Transform(ScrambleText, bytes)).c_str());
    });
}

CComVariant ReadChildValue(IXMLDOMElement* parent, const OLECHAR* name) {
    const auto child = FindChildElement(parent, name);
    return child ? GetElementText(child) : CComVariant();
}

int32_t ReadChildLong(IXMLDOMElement* parent, const OLECHAR* name) {
    return ConvertValue(ReadChildValue(parent, name), VT_I4).lVal;
}

int16_t ReadChildShort(IXMLDOMElement* parent, const OLECHAR* name) {
    return ConvertValue(ReadChildValue(parent, name), VT_I2).iVal;
}

double ReadChildDouble(IXMLDOMElement* parent, const OLECHAR* name) {
    return ConvertValue(ReadChildValue(parent, name), VT_R8).dblVal;
}

bool ReadChildBool(IXMLDOMElement* parent, const OLECHAR* name) {
    return EqualsIgnoreCase(ReadChildBSTR(parent, name).View(), u"true");
}

CComBSTR ReadChildBSTR(IXMLDOMElement* parent, const OLECHAR* name) {
    return ToText(ReadChildValue(parent, name));
}

std::u16string ReadChildString(IXMLDOMElement* parent, const OLECHAR* name) {
    return std::u16string(ReadChildBSTR(parent, name).View());
}

CComBSTR ReadChildPassword(IXMLDOMElement* parent, const OLECHAR* name) {
    const CComBSTR text = ReadChildBSTR(parent, name);
    if (IsEmpty(text)) return text;
    std::string bytes = Transform(UnscrambleText, ToAnsi(text.View()));
    const WipedAtExit wipeBytes(bytes);
    std::u16string password = FromAnsi(bytes);
    const WipedAtExit wipePassword(password);
    return CComBSTR(password);
}

void WriteCollection(IXMLDOMElement* parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                     IUnknown* context) {
    for (int32_t i = 0; i < container.GetCount(); ++i) {
        WriteChild(parent, itemName, [&](IXMLDOMElement* item) { container.SaveItem(item, context, i); });
    }
}

void ReadCollection(IXMLDOMElement* parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                    IUnknown* context) {
    container.Clear();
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

void SerializeCollection(IXMLDOMElement* element, bool load, const OLECHAR* itemName,
                         CXmlSerializableContainer& container, IUnknown* context) {
    if (load) {
        ReadCollection(element, itemName, container, context);
    } else {
        WriteVersion(element, context);
        WriteCollection(element, itemName, container, context);
    }
}

}  // namespace _xml_util
