#include "objectmodels/lib/xmlobjects.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "objectmodels/lib/loadrecord.h"
#include "objectmodels/lib/xmltypename.h"
#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "shared/lib/vz_error.h"

namespace _xml_util {
namespace {

// Classes of the sibling libraries that are not looked up by program identifier.
constexpr struct {
    std::u16string_view name;
    CLSID clsid;
} kFixedClasses[] = {
    {u"ConnectionInfo", "{4D635BBC-BA5C-4AB8-9529-84064F62173C}"_guid},
    {u"ConnectionInfos", "{09475D1E-7707-420D-8628-FC88CB5C77F1}"_guid},
    {u"PropertyBag", "{76C63C71-7D74-47D6-8915-BED0EF8FB456}"_guid},
};

CLSID ClassOfType(std::u16string_view typeName) {
    if (typeName.starts_with(kProductName) && typeName.substr(kProductName.size()).starts_with(u'.')) {
        for (const auto& fixed : kFixedClasses) {
            if (EqualsIgnoreCase(typeName.substr(kProductName.size() + 1), fixed.name)) return fixed.clsid;
        }
    }
    // "<type name>.<version>", in room on the stack where it fits, as nearly every one does.
    OLECHAR room[96];
    std::u16string larger;
    const size_t length = typeName.size() + 1 + kClassVersion.size();
    if (length >= std::size(room)) larger.resize(length);
    OLECHAR* const progId = larger.empty() ? room : larger.data();
    OLECHAR* end = std::ranges::copy(typeName, progId).out;
    *end++ = u'.';
    *std::ranges::copy(kClassVersion, end).out = 0;
    CLSID clsid;
    RaiseIfFailed(CLSIDFromProgID(progId, &clsid));
    return clsid;
}

CComPtr<ISPersistXml> CreateObjectOfType(std::u16string_view typeName) {
    // In process only: a document must not be able to start a program or reach another machine.
    CComPtr<ISPersistXml> object;
    RaiseIfFailed(object.CoCreateInstance(ClassOfType(typeName), CLSCTX_INPROC_SERVER));
    return object;
}

// CreateObjectFromProgID for a type name that the document stores in ASCII, as nearly every one is: widened
// into room on the stack, without a string made for it. Null for any other.
CComPtr<ISPersistXml> CreateObjectOfStoredType(std::string_view stored) {
    OLECHAR typeName[64];
    if (stored.size() > std::size(typeName) ||
        !std::ranges::all_of(stored, [](char c) { return uint8_t(c) < 0x80; }))
        return nullptr;
    std::ranges::copy(stored, typeName);
    return CreateObjectOfType({typeName, stored.size()});
}

template <class I>
void RaiseIfCallFailed(HRESULT status, I* object) {
    if (FAILED(status)) throw MakeComErrorIfSupported(status, object, iid_of<I>);
}

// As the conversion writes it.
void SetIdAttribute(const XmlElement& element, const OLECHAR* name, int32_t id) {
    char digits[12];
    const char* end = std::to_chars(digits, std::end(digits), id).ptr;
    OLECHAR text[std::size(digits) + 1] = {};
    std::copy(static_cast<const char*>(digits), end, text);
    SetAttribute(element, name, text);
}

int32_t ParseId(const CComBSTR& text) {
    return ConvertValue(CComVariant(text.Get()), VT_I4, LOCALE_USER_DEFAULT).lVal;
}

// Writes the object's ids. True when its content is in the document already.
bool WriteIds(const XmlElement& element, ISPersistXml* object, IPersistXmlContext& context) {
    int32_t id = 0;
    if (FAILED(RaiseIfOutOfMemory(context.GetObjectId(object, &id))) || id == 0) return false;
    SetIdAttribute(element, IdAttr, id);

    int32_t flags = 0;
    if (FAILED(RaiseIfOutOfMemory(context.GetFlags(&flags))) || !(flags & pxcShareContent)) return false;

    int32_t contentId = 0;
    if (SUCCEEDED(RaiseIfOutOfMemory(context.GetContentId(object, &contentId))) && contentId > 0) {
        SetIdAttribute(element, ContentIdAttr, contentId);
        return true;
    }
    RaiseIfOutOfMemory(context.RegisterContent(id, object));
    return false;
}

// The attributes that make an element an object. Where the DOM is reached directly, they are found in one
// walk over the element's attributes; elsewhere each is asked for when it is wanted.
class ObjectAttributes {
public:
    enum Name { kId, kContentId, kType, kVersion };

    explicit ObjectAttributes(const XmlElement& element) : m_element(element) {
        if (IXmlDirect* direct = element.Direct()) direct->GetAttributes(element.Node(), kNames, m_stored);
    }

    // As GetAttribute gives it.
    CComBSTR Text(Name name) const {
        IXmlDirect* direct = m_element.Direct();
        if (!direct) return GetAttribute(m_element, kNames[name].data());
        CComBSTR text;
        if (m_stored[name]) RaiseIfFailed(direct->StoredToBstr(*m_stored[name], text.Out()));
        return text;
    }

    // As ReadVersion gives it; `host` is the context's interface, or null.
    CComBSTR Version(IUnknown* context, IPersistXmlContext* host) const {
        return m_element.Direct() ? ReadVersion(Text(kVersion), host) : ReadVersion(m_element, context);
    }

    // The attribute as the document stores it, where the DOM is reached directly.
    std::optional<std::string_view> Stored(Name name) const {
        return m_element.Direct() ? m_stored[name] : std::nullopt;
    }

    // As ParseId reads it; none without the attribute.
    std::optional<int32_t> Id(Name name) const {
        if (m_element.Direct()) {
            if (!m_stored[name]) return std::nullopt;
            // Plain digits read the same in every language.
            const std::string_view stored = *m_stored[name];
            const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
            if (std::ranges::all_of(stored, isDigit))
                if (const auto id = WholeDecimal<int32_t>(stored)) return *id;
        }
        const CComBSTR text = Text(name);
        if (!text) return std::nullopt;
        return ParseId(text);
    }

private:
    static constexpr std::u16string_view kNames[] = {IdAttr, ContentIdAttr, XsiTypeAttr, VersionAttr};

    const XmlElement& m_element;
    std::optional<std::string_view> m_stored[std::size(kNames)];
};

CComPtr<ISPersistXml> LookUp(IPersistXmlContext& context,
                             HRESULT (IPersistXmlContext::*lookUp)(int32_t, IUnknown**), int32_t id) {
    CComPtr<IUnknown> object;
    if (FAILED(RaiseIfOutOfMemory((context.*lookUp)(id, object.Out())))) return nullptr;
    return QueryOptional<ISPersistXml>(object);
}

// The object that the element refers to, if the context has it. `id` receives the element's id, if it has
// one.
CComPtr<ISPersistXml> ResolveIds(const ObjectAttributes& element, IPersistXmlContext& context, int32_t& id) {
    if (const auto read = element.Id(ObjectAttributes::kId)) {
        id = *read;
        if (auto object = LookUp(context, &IPersistXmlContext::GetObjectById, id)) return object;
    }
    // Taken for none, a content id that could not be read would give a blank object in the place of content.
    const auto contentId = element.Id(ObjectAttributes::kContentId);
    if (!contentId) return nullptr;
    return LookUp(context, &IPersistXmlContext::GetObjectByContentId, *contentId);
}

// When no object of the type that the element names could be made, the last error text says which type that
// was and where the element lies. What fails on the way leaves the text as it was.
void ReportUncreated(const XmlElement& element, const ObjectAttributes& attributes) {
    try {
        const CComBSTR type = attributes.Text(ObjectAttributes::kType);
        SetLastErrorText("cannot create an object of type \"" + ToUtf8(type.View()) + "\" for " +
                         ToUtf8(ElementPath(element.Get())));
    } catch (const CComError&) {
    } catch (const std::exception&) {
    }
}

// False when the object lacks the interface; any other failure of the query is raised.
bool Answers(ISPersistXml* object, const IID& iid) {
    void* answer = nullptr;
    const HRESULT status = object->QueryInterface(iid, &answer);
    if (status != E_NOINTERFACE) RaiseIfFailed(status);
    if (answer) static_cast<IUnknown*>(answer)->Release();
    return answer != nullptr;
}

}  // namespace

void WriteObject(const XmlElement& element, ISPersistXml* object, IUnknown* context) {
    if (!element || !object) return;

    // A name lost to a lack of memory would give a document that was saved without a word and cannot be
    // loaded.
    CComBSTR typeName;
    const HRESULT named = RaiseIfOutOfMemory(object->GetTypeName(typeName.Out()));
    SetAttribute(element, XsiTypeAttr, SUCCEEDED(named) && typeName ? typeName.Get() : u"");

    if (const auto host = QueryContext(context); host && WriteIds(element, object, *host)) return;
    RaiseIfCallFailed(object->Save(element, 1, context), object);
}

void WriteChildObject(const XmlElement& parent, const OLECHAR* name, ISPersistXml* object,
                      IUnknown* context) {
    if (!object && SkipsEmptyValues(context)) return;
    WriteChild(parent, name, [&](const XmlElement& child) { WriteObject(child, object, context); });
}

CComPtr<ISPersistXml> ReadObject(const XmlElement& element, IPersistXmlObjectFactory* factory,
                                 IUnknown* context, const IID& wanted) {
    if (!element) return nullptr;

    const auto host = QueryContext(context);
    const ObjectAttributes attributes(element);
    int32_t id = 0;
    if (auto known = host ? ResolveIds(attributes, *host, id) : nullptr) return known;

    // Where the DOM is reached directly, the type name is made a string only for a factory, or when it is not
    // ASCII.
    const auto storedType = attributes.Stored(ObjectAttributes::kType);
    CComBSTR typeName = storedType ? CComBSTR() : attributes.Text(ObjectAttributes::kType);
    if (!storedType && !typeName) return nullptr;
    const CComBSTR version = attributes.Version(context, host.Get());

    CComPtr<IPersistXmlObjectFactory> hostFactory;
    if (!factory && host && SUCCEEDED(RaiseIfOutOfMemory(host->GetObjectFactory(hostFactory.Out()))))
        factory = hostFactory;
    CComPtr<ISPersistXml> object;
    try {
        if (storedType && !factory) object = CreateObjectOfStoredType(*storedType);
        if (!object) {
            if (!typeName) typeName = attributes.Text(ObjectAttributes::kType);
            object = CreateObject(factory, typeName, version);
        }
    } catch (const CComError&) {
        ReportUncreated(element, attributes);
        throw;
    }
    if (!object) RaiseIfFailed(E_POINTER);
    if (!Answers(object, wanted)) return nullptr;

    // Before loading, so that the object's own content can refer to it; the load under way is told first.
    const auto record = host ? LoadUnderWay() : nullptr;
    if (record) RaiseIfFailed(record->Registering(object));
    if (host) {
        RaiseIfOutOfMemory(host->RegisterObject(id, object));
        RaiseIfOutOfMemory(host->RegisterContent(id, object));
    }
    const HRESULT loaded = object->Load(element.Get(), context);
    if (FAILED(loaded) && record) record->Dropped(object);
    RaiseIfCallFailed(loaded, object.Get());
    return object;
}

CComPtr<ISPersistXml> ReadChildObject(const XmlElement& parent, const OLECHAR* name,
                                      IPersistXmlObjectFactory* factory, IUnknown* context,
                                      const IID& wanted) {
    return ReadObject(FindChild(parent, name), factory, context, wanted);
}

CComPtr<ISPersistXml> CreateObject(IPersistXmlObjectFactory* factory, BSTR typeName, BSTR version) {
    CComPtr<ISPersistXml> object;
    if (factory) {
        void* created = nullptr;
        const HRESULT status = factory->CreateObject(typeName, version, iid_of<ISPersistXml>, &created);
        if (status != CLASS_E_CLASSNOTAVAILABLE) RaiseIfCallFailed(status, factory);
        if (SUCCEEDED(status)) object.Attach(static_cast<ISPersistXml*>(created));
    }
    return object ? object : CreateObjectFromProgID(typeName, version);
}

CComPtr<ISPersistXml> CreateObjectFromProgID(const OLECHAR* typeName, const OLECHAR* /*version*/) {
    if (!typeName) RaiseIfFailed(E_INVALIDARG);
    return CreateObjectOfType(TextView(typeName));
}

}  // namespace _xml_util
