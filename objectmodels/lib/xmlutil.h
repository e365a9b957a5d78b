// Property values as XML, in a DOM that the host owns.
//
// An object is an element, and each of its properties a child element that holds the value as text. Writers
// append to the parent; readers take its first child element of the name, and give zero, false or an empty
// value when there is none. Every failure is raised as a CComError.
//
// `context` is whatever the host passed to Save or Load. Null, or an object that does not answer
// IPersistXmlContext, counts as no context. Elements are taken as XmlElement, which an element's handle is
// made into where it is passed; see xmlelement.h.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "objectmodels/lib/xmlelement.h"
#include "platform/com/com_ptr.h"
#include "platform/host/persist_xml.h"

namespace _xml_util {

class CEnumXmlTag;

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

// The number that the whole text writes in decimal, or none. Where there is one, the conversions read the
// text the same way, so a reader may take it without them.
template <class Integer>
std::optional<Integer> WholeDecimal(std::string_view text) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

// Null when the element has no such attribute.
CComBSTR GetAttribute(const XmlElement& element, const OLECHAR* name);
void SetAttribute(const XmlElement& element, const OLECHAR* name, const OLECHAR* value);
// A new element of the parent's document, not yet in it.
CComPtr<IXMLDOMElement> CreateElement(IXMLDOMElement* parent, const OLECHAR* name);
// Where the element lies in its document, for a person to read: the names of the elements from the root down
// to it, with the place of each among the siblings of its name where it has any: "/Objects/Object[2]/Font".
std::u16string ElementPath(IXMLDOMElement* element);
// The first child element of the name; none is no error. FindChild gives it without a handle where it can.
CComPtr<IXMLDOMElement> FindChildElement(const XmlElement& parent, const OLECHAR* name);
XmlElement FindChild(const XmlElement& parent, const OLECHAR* name);

// A child element while it is written. Where the DOM can, it is made in its parent at once and taken out
// again unless it is completed; elsewhere it is appended once it is complete. So a failure while it is filled
// leaves nothing of it in the document.
class NewChild {
public:
    NewChild(const XmlElement& parent, const OLECHAR* name);
    NewChild(const NewChild&) = delete;
    ~NewChild();

    const XmlElement& Element() const { return m_child; }
    void Complete();

private:
    const XmlElement& m_parent;
    XmlElement m_child;
    bool m_isComplete = false;
};

// `fill` is given the child as an XmlElement, or as its handle.
template <class Fill>
void WriteChild(const XmlElement& parent, const OLECHAR* name, Fill&& fill) {
    NewChild child(parent, name);
    fill(child.Element());
    child.Complete();
}

// The version attribute, kept in step with the context's current version.

void WriteVersion(const XmlElement& element, IUnknown* context,
                  const OLECHAR* version = CurrentPersistVersion);
CComBSTR ReadVersion(const XmlElement& element, IUnknown* context);
// The same, for the text of the version attribute as GetAttribute gave it, with the context's interface, or
// null where it has none.
CComBSTR ReadVersion(CComBSTR attribute, IPersistXmlContext* host);

// The text of an element. Only a text node that is the first child is read; without one, the value is empty.

void SetElementText(const XmlElement& element, const VARIANT& value);
void SetElementString(const XmlElement& element, const OLECHAR* text);
CComVariant GetElementText(const XmlElement& element);
CComBSTR GetElementString(const XmlElement& element);

// Plain values

void WriteChildValue(const XmlElement& parent, const OLECHAR* name, const VARIANT& value);
void WriteChildLong(const XmlElement& parent, const OLECHAR* name, int32_t value);
void WriteChildShort(const XmlElement& parent, const OLECHAR* name, int16_t value);
void WriteChildBool(const XmlElement& parent, const OLECHAR* name, bool value);
void WriteChildDouble(const XmlElement& parent, const OLECHAR* name, double value);

CComVariant ReadChildValue(const XmlElement& parent, const OLECHAR* name);
// The numbers are read and written as VARIANT conversion in English (United Kingdom) reads and writes them.
int32_t ReadChildLong(const XmlElement& parent, const OLECHAR* name);
int16_t ReadChildShort(const XmlElement& parent, const OLECHAR* name);
bool ReadChildBool(const XmlElement& parent, const OLECHAR* name);
// The value of the element's text in the tag map, as EnumValueFromText gives it.
int32_t ReadChildEnum(const XmlElement& parent, const OLECHAR* name, const CEnumXmlTag& map, int32_t current);
double ReadChildDouble(const XmlElement& parent, const OLECHAR* name);

// Texts. An empty one is left out when the context skips empty values; what is read is never null.

void WriteChildString(const XmlElement& parent, const OLECHAR* name, const OLECHAR* text, IUnknown* context);
void WriteChildBSTR(const XmlElement& parent, const OLECHAR* name, BSTR text, IUnknown* context);
// Scrambled, not encrypted. The format holds only characters of the ANSI code page; any other raises
// E_INVALIDARG, as the password would read back as a different one.
void WriteChildPassword(const XmlElement& parent, const OLECHAR* name, const OLECHAR* password,
                        IUnknown* context);

std::u16string ReadChildString(const XmlElement& parent, const OLECHAR* name);
CComBSTR ReadChildBSTR(const XmlElement& parent, const OLECHAR* name);
CComBSTR ReadChildPassword(const XmlElement& parent, const OLECHAR* name);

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

void WriteCollection(const XmlElement& parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                     IUnknown* context);
void ReadCollection(const XmlElement& parent, const OLECHAR* itemName, CXmlSerializableContainer& container,
                    IUnknown* context);

// The whole XmlSerialize of an object that is nothing but a list.
void SerializeCollection(const XmlElement& element, bool load, const OLECHAR* itemName,
                         CXmlSerializableContainer& container, IUnknown* context);

}  // namespace _xml_util
