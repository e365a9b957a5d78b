#include "tests/objectmodels/lamidor/fuzz/load_round_trip.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "platform/automation/error_info.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "platform/os/unicode.h"
#include "platform/registry/registry_scope.h"
#include "shared/lib/iqorobject.h"
#include "tests/support/modules.h"

namespace {

struct Input {
    std::u16string typeName;
    std::optional<int32_t> flags;
    std::string_view document;
};

Input Split(std::string_view input) {
    const size_t end = std::min(input.find('\n'), input.size());
    const std::string_view header = input.substr(0, end);
    const size_t space = std::min(header.find(' '), header.size());
    Input split{ToUtf16(header.substr(0, space)), std::nullopt,
                input.substr(std::min(end + 1, input.size()))};
    int32_t flags = 0;
    const auto digits = header.substr(std::min(space + 1, header.size()));
    if (space < header.size() &&
        std::from_chars(digits.data(), digits.data() + digits.size(), flags).ec == std::errc())
        split.flags = flags;
    return split;
}

// A save context that writes an object met a second time as a reference to the first, and not an equal one:
// a save through it meets every object that the saved one reaches, each once, cycles included.
class Walk final : public XmlContext {
public:
    Walk() : XmlContext(pxcShareContent) {}

    HRESULT GetObjectId(ISPersistXml* object, int32_t* id) override {
        if (object) met.emplace_back(object);
        return XmlContext::GetObjectId(object, id);
    }
    HRESULT GetContentId(ISPersistXml* object, int32_t* contentId) override {
        const auto found = m_written.find(QueryAs<IUnknown>(object).Get());
        *contentId = found == m_written.end() ? 0 : found->second;
        return *contentId ? S_OK : S_FALSE;
    }
    HRESULT RegisterContent(int32_t id, ISPersistXml* object) override {
        m_written.try_emplace(QueryAs<IUnknown>(object).Get(), id);
        return S_OK;
    }

    std::vector<CComPtr<ISPersistXml>> met;

private:
    std::map<IUnknown*, int32_t> m_written;  // the objects in `met` keep these addresses theirs
};

CComPtr<IXMLDOMElement> RootOf(std::string_view xml) {
    CComPtr<IXMLDOMDocument> document;
    CComPtr<IXMLDOMElement> root;
    if (FAILED(ParseXml(xml, document.Out()))) return nullptr;
    document->get_documentElement(root.Out());
    return root;
}

CComPtr<XmlContext> ContextFor(const Input& input) {
    return input.flags ? MakeObject<XmlContext>(*input.flags) : nullptr;
}

// The object's document, or none when it cannot be saved.
std::optional<std::string> Saved(ISPersistXml* object, IUnknown* context) {
    const auto root = RootOf("<root/>");
    CComPtr<IXMLDOMDocument> document;
    std::string xml;
    if (FAILED(object->Save(root, 1, context)) || FAILED(root->get_ownerDocument(document.Out())) ||
        FAILED(WriteXml(document, xml))) {
        return std::nullopt;
    }
    return xml;
}

// Empties the objects, which undoes every cycle among them.
void Untangle(const std::vector<CComPtr<ISPersistXml>>& objects) {
    const auto empty = RootOf("<root/>");
    for (const auto& object : objects) object->Load(empty, nullptr);
}

// The object and all that it reaches.
void UntangleFrom(ISPersistXml* object) {
    const auto walk = MakeObject<Walk>();
    Saved(object, walk);
    walk->met.emplace_back(object);
    Untangle(walk->met);
}

// A new object of the class with the document loaded; null, with the status, when that fails. What a load
// that failed left in the object is undone; what it made and dropped has to be gone by itself.
CComPtr<ISPersistXml> Loaded(const CLSID& clsid, std::string_view xml, const Input& input, HRESULT& status) {
    const auto root = RootOf(xml);
    CComPtr<ISPersistXml> object;
    status = root ? object.CoCreateInstance(clsid) : kXmlMalformed;
    if (FAILED(status)) return nullptr;
    status = object->Load(root, ContextFor(input));
    if (SUCCEEDED(status)) return object;
    UntangleFrom(object);
    return nullptr;
}

std::string Check(const Input& input) {
    CLSID clsid;
    HRESULT status = CLSIDFromProgID((input.typeName + u".2").c_str(), &clsid);
    if (FAILED(status)) return "";
    const auto object = Loaded(clsid, input.document, input, status);
    if (!object) return "";

    std::string failure;
    const auto saved = Saved(object, ContextFor(input));
    // Cloning and comparing only have to answer: a report object keeps a kind that it loaded and its clone
    // takes the kind of its class, so the two need not be equal.
    if (const auto original = QueryAs<IQORObject>(object)) {
        CComPtr<IQORObject> clone;
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (SUCCEEDED(original->Clone(VARIANT_TRUE, clone.Out()))) original->Equals(clone, &equal);
    }
    if (saved) {
        if (const auto again = Loaded(clsid, *saved, input, status)) {
            const auto resaved = Saved(again, ContextFor(input));
            if (resaved != saved)
                failure = "the second save differs:\n" + *saved + "\n" + resaved.value_or("");
            UntangleFrom(again);
        } else {
            failure = "what it saved does not load, with status " + std::to_string(status) + ":\n" + *saved;
        }
    }
    UntangleFrom(object);
    return failure;
}

}  // namespace

std::string RoundTrip(std::string_view input) {
    std::string failure;
    try {
        const RegistryScope registry;
        failure = Check(Split(input));
    } catch (const std::exception& error) {
        failure = std::string("an exception: ") + error.what();
    }
    SetErrorInfo(0, nullptr);
    if (const std::string inUse = ModulesInUse(); failure.empty() && !inUse.empty())
        failure = "objects outlive the load in " + inUse;
    return failure;
}
