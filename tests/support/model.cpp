/*
 * Drives registered modules through their automation and persistence interfaces, and turns
 * unexpected statuses into exceptions. The property helpers build on one another: GetText and
 * GetObject go through Get, and At chains GetObject. The XML helpers meet in ElementWith and
 * ContentOf, which translate between a string and a root element. The fixture surrounds all this
 * with a private registry and a final check that the modules have unloaded.
 */
#include "tests/support/model.h"

#include <sstream>

#include "platform/automation/error_info.h"
#include "platform/host/object_document.h"
#include "platform/os/library.h"
#include "platform/registry/registry.h"

// A copy, so that a test can delete keys without changing the registry file of the build tree.
ModelTest::ModelTest() { std::filesystem::copy_file(BuildRegistryPath(), m_registry.File()); }

ModelTest::~ModelTest() {
    // The thread's error information may be an object that holds a module, so it is dropped before
    // unused modules are freed.
    SetErrorInfo(0, nullptr);
    CoFreeUnusedLibrariesEx(0, 0);
    for (const char* module : kModelModules) {
        EXPECT_EQ(GetModuleHandle(ModulePath(module).c_str()), nullptr) << module << " did not unload";
    }
}

void ModelTest::DeleteClassesKey(const std::u16string& path) {
    Require(UpdateRegistry(HKEY_CLASSES_ROOT,
                           [&](RegistryKey& classes) { EXPECT_TRUE(classes.DeleteTree(path)); }));
}

// Success codes other than S_OK, such as S_FALSE, pass too. The default argument is evaluated at
// the call, so the message names the caller's line.
void Require(HRESULT status, std::source_location where) {
    if (SUCCEEDED(status)) return;
    std::ostringstream message;
    message << where.file_name() << ':' << where.line() << ": status 0x" << std::hex << status;
    throw std::runtime_error(message.str());
}

CComVariant Get(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes) {
    CComVariant value;
    Require(GetProperty(object, name, value.Out(), std::move(indexes)));
    return value;
}

std::string GetText(IDispatch* object, const OLECHAR* name) { return AsText(Get(object, name)); }

CComPtr<IDispatch> GetObject(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes) {
    const CComVariant value = Get(object, name, std::move(indexes));
    Require(value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN ? S_OK : DISP_E_TYPEMISMATCH);
    // IDispatch derives from IUnknown and both pointers share the VARIANT's union, so punkVal
    // serves for either type.
    return QueryAs<IDispatch>(value.punkVal);
}

void Put(IDispatch* object, const OLECHAR* name, CComVariant value, std::vector<CComVariant> indexes) {
    Require(PutProperty(object, name, std::move(value), std::move(indexes)));
}

void Add(IDispatch* collection, IDispatch* item) { Require(CallMethod(collection, u"Add", {item})); }

std::string AsText(const VARIANT& value) {
    CComVariant text;
    Require(VariantChangeTypeEx(&text, &value, LOCALE_USER_DEFAULT, 0, VT_BSTR));
    return ToUtf8(BstrView(text.bstrVal));
}

CComPtr<IDispatch> At(CComPtr<IDispatch> object, const std::vector<const OLECHAR*>& path) {
    // Only the first character is looked at, so "12" is an item as well. The path Items, 2 becomes
    // Items and then Item("2"), with the index passed as a string.
    for (const OLECHAR* step : path)
        object = step[0] <= u'9' ? GetObject(object, u"Item", {step}) : GetObject(object, step);
    return object;
}

std::string ThreadErrorDescription() {
    CComPtr<IErrorInfo> info;
    CComBSTR description;
    if (GetErrorInfo(0, info.Out()) != S_OK) return "no error information";
    Require(info->GetDescription(description.Out()));
    return ToUtf8(description.View());
}

bool AreEqual(IUnknown* a, IUnknown* b) {
    const auto first = QueryAs<IQORObject>(a), second = QueryAs<IQORObject>(b);
    // Two different values, neither of them VARIANT_TRUE, so that an Equals that succeeds without
    // setting its result fails the comparison below.
    VARIANT_BOOL forwards = 1, backwards = 2;
    Require(first->Equals(second, &forwards));
    Require(second->Equals(first, &backwards));
    EXPECT_EQ(forwards, backwards);
    return forwards == VARIANT_TRUE;
}

CComPtr<IXMLDOMElement> ElementWith(const std::string& content) {
    CComPtr<IXMLDOMDocument> document;
    CComPtr<IXMLDOMElement> root;
    Require(ParseXml("<root>" + content + "</root>", document.Out()));
    Require(document->get_documentElement(root.Out()));
    return root;
}

// Writes the whole document, joins its lines without their indentation and cuts out what lies
// between the root's tags.
std::string ContentOf(IXMLDOMElement* root) {
    CComPtr<IXMLDOMDocument> document;
    std::string indented;
    Require(root->get_ownerDocument(document.Out()));
    Require(WriteXml(document, indented));

    std::string xml;
    std::istringstream lines(indented);
    // Skipping whitespace before each line drops indentation and blank lines; at the end of the
    // text nothing is left for getline, which ends the loop.
    for (std::string line; std::getline(lines >> std::ws, line);) xml += line;
    // For <root><a/></root> start is 6 and end is 10, which leaves <a/>. The search for '>' begins
    // at the root tag, so an XML declaration before it is passed over.
    const size_t start = xml.find('>', xml.find("<root")) + 1, end = xml.rfind("</root>");
    // An empty root may be written as <root/>, which has no closing tag to find.
    return end == std::string::npos ? "" : xml.substr(start, end - start);
}

std::string SaveXml(IUnknown* object, IUnknown* context) {
    const auto root = ElementWith();
    Require(QueryAs<ISPersistXml>(object)->Save(root, 1, context));
    return ContentOf(root);
}

HRESULT LoadXml(IUnknown* object, const std::string& content, IUnknown* context) {
    return QueryAs<ISPersistXml>(object)->Load(ElementWith(content), context);
}

// Goes through text rather than handing the document over, so the writer and the parser take part
// as well. Each direction gets a fresh context, so loading cannot find objects that saving
// registered.
CComPtr<IDispatch> Reloaded(IUnknown* object, int32_t flags) {
    std::vector<CComPtr<IUnknown>> objects{object};
    CComPtr<IXMLDOMDocument> document;
    std::string text;
    Require(SaveObjects(objects, MakeObject<XmlContext>(flags), document.Out()));
    Require(WriteXml(document, text));
    Require(ParseXml(text, document.Out()));
    Require(LoadObjects(document, MakeObject<XmlContext>(flags), objects));
    return QueryAs<IDispatch>(objects.at(0));
}
