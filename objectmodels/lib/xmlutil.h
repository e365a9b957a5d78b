// Property values as XML, in a DOM that the host owns.
//
// An object is an element, and each of its properties a child element that holds the value as text. Writers
// append to the parent; readers take its first child element of the name, and give zero, false or an empty
// value when there is none. Every failure is raised as a CComError.
//
// `context` is whatever the host passed to Save or Load. Null, or an object that does not answer
// IPersistXmlContext, counts as no context.
#pragma once

#include "platform/com/com_ptr.h"
#include "platform/host/persist_xml.h"

namespace _xml_util {

inline constexpr OLECHAR VersionAttr[] = u"version";
inline constexpr OLECHAR CurrentPersistVersion[] = u"2";
inline constexpr OLECHAR VariantTypeAttr[] = u"VariantType";
inline constexpr OLECHAR XsiTypeAttr[] = u"xsi:type";
inline constexpr OLECHAR DateTimeTypeValue[] = u"dateTime";
inline constexpr char DateTimeTextFormat[] = "%d-%u-%uT%u:%u:%u.%u";
inline constexpr OLECHAR IdAttr[] = u"id";
inline constexpr OLECHAR ContentIdAttr[] = u"content-id";
inline constexpr OLECHAR EncrAlgoAttr[] = u"EncrAlgo";
inline constexpr OLECHAR EncrAlgoValue[] = u"KW5-EncryptPasswordDB";
inline constexpr OLECHAR XmlnsQzsAttr[] = u"xmlns:qzs";
inline constexpr OLECHAR SchemaUrn[] = u"urn:tarvel-reports:schemas";

// Values are converted to and from text in English (United Kingdom), whatever the user's locale.
inline constexpr LCID kXmlLocale = 2057;

// Building blocks

void RaiseIfFailed(HRESULT status);
// For a call whose failure counts as no answer: a lack of memory is raised all the same, since taking it for
// "none" would change the document without a word. Returns the status.
HRESULT RaiseIfOutOfMemory(HRESULT status);
CComVariant ConvertValue(const VARIANT& value, VARTYPE type, LCID locale = kXmlLocale);

// Null when the object is null or lacks the interface; any other failure of the query is raised.
template <class I>
CComPtr<I> QueryOptional(IUnknown* object) {
    CComPtr<I> result;
    if (const HRESULT status = QueryInterface(object, result.Out()); status != E_NOINTERFACE)
        RaiseIfFailed(status);
    return result;
}

inline CComPtr<IPersistXmlContext> QueryContext(IUnknown* context) {
    return QueryOptional<IPersistXmlContext>(context);
}
bool SkipsEmptyValues(IUnknown* context);

// Null when the element has no such attribute.
CComBSTR GetAttribute(IXMLDOMElement* element, const OLECHAR* name);
CComPtr<IXMLDOMElement> CreateElement(IXMLDOMElement* parent, const OLECHAR* name);
CComPtr<IXMLDOMElement> FindChildElement(IXMLDOMElement* parent, const OLECHAR* name);

// The child is filled before it is appended, so a failure leaves no half of it in the document.
template <class Fill>
void WriteChild(IXMLDOMElement* parent, const OLECHAR* name, Fill&& fill) {
    const auto child = CreateElement(parent, name);
    fill(child.Get());
    RaiseIfFailed(parent->appendChild(child));
}

// The version attribute, kept in step with the context's current version.

void WriteVersion(IXMLDOMElement* element, IUnknown* context, const OLECHAR* version = CurrentPersistVersion);
CComBSTR ReadVersion(IXMLDOMElement* element, IUnknown* context);

// The text of an element. Only a text node that is the first child is read; without one, the value is empty.

void SetElementText(IXMLDOMElement* element, const VARIANT& value);
void SetElementString(IXMLDOMElement* element, const OLECHAR* text);
CComVariant GetElementText(IXMLDOMElement* element);
CComBSTR GetElementString(IXMLDOMElement* element);

// Plain values

void WriteChildValue(IXMLDOMElement* parent, const OLECHAR* name, const VARIANT& value);
void WriteChildLong(IXMLDOMElement* parent, const OLECHAR* name, int32_t value);
void WriteChildShort(IXMLDOMElement* parent, const OLECHAR* name, int16_t value);
void WriteChildBool(IXMLDOMElement* parent, const OLECHAR* name, bool value);
void WriteChildDouble(IXMLDOMElement* parent, const OLECHAR* name, double value);

CComVariant ReadChildValue(IXMLDOMElement* parent, const OLECHAR* name);
int32_t ReadChildLong(IXMLDOMElement* parent, const OLECHAR* name);
int16_t ReadChildShort(IXMLDOMElement* parent, const OLECHAR* name);
bool ReadChildBool(IXMLDOMElement* parent, const OLECHAR* name);
double ReadChildDouble(IXMLDOMElement* parent, const OLECHAR* name);

// Texts. An empty one is left out when the context skips empty values; what is read is never null.

void WriteChildString(IXMLDOMElement* parent, const OLECHAR* name, const OLECHAR* text, IUnknown* context);
void WriteChildBSTR(IXMLDOMElement* parent, const OLECHAR* name, BSTR text, IUnknown* context);
// Scrambled, not encrypted. The format holds only characters of the ANSI code page; any other raises
// E_INVALIDARG, as the password would read back as a different one.
void WriteChildPassword(IXMLDOMElement* parent, const OLECHAR* name, const OLECHAR* password,
                        IUnknown* context);

std::u16string ReadChildString(IXMLDOMElement* parent, const OLECHAR* name);
CComBSTR ReadChildBSTR(IXMLDOMElement* parent, const OLECHAR* name);
CComBSTR ReadChildPassword(IXMLDOMElement* parent, const OLECHAR* name);

// Lists: one element per item, directly under the owner's element.

class CXmlSerializableContainer {
public:
    virtual int32_t GetCount() = 0;
    virtual void Clear() = 0;
    virtual void LoadItem(IXMLDOMElement* item, IUnknown* context) = 0;
    virtual void SaveItem(IXMLDOMElement* item, IUnknown* context, int32_t index) = 0;

protected:
    ~CXmlSerializableContainer() = default;
};

void WriteCollection(IXMLDOMElement* parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                     IUnknown* context);
void ReadCollection(IXMLDOMElement* parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                    IUnknown* context);

// The whole XmlSerialize of an object that is nothing but a list.
void SerializeCollection(IXMLDOMElement* element, bool load, const OLECHAR* itemName,
                         CXmlSerializableContainer& container, IUnknown* context);

}  // namespace _xml_util
