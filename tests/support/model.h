// For tests that use the registered modules as a host does. A call that is expected to work fails the test by
// throwing, so that the lines after it need no checks for null.
#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "platform/host/late_binding.h"
#include "platform/host/persist_xml.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "platform/os/unicode.h"
#include "shared/lib/iqorobject.h"
#include "tests/support/environment.h"
#include "tests/support/modules.h"

// Starts with the library and its siblings registered in a registry of its own, and ends by checking that
// they can unload, which they cannot when an object has leaked.
class ModelTest : public testing::Test {
protected:
    ModelTest();
    ~ModelTest() override;

    static void DeleteClassesKey(const std::u16string& path);
    static void UnregisterClass(const CLSID& clsid) { DeleteClassesKey(u"CLSID\\" + StringFromGUID(clsid)); }

    ScopedRegistry m_registry;
};

void Require(HRESULT status, std::source_location where = std::source_location::current());

template <class Coclass>
CComPtr<typename Coclass::Interface> Create() {
    CComPtr<typename Coclass::Interface> object;
    Require(object.CoCreateInstance(Coclass::clsid));
    return object;
}

// Follows properties; a digit is an item of a collection.
CComPtr<IDispatch> At(CComPtr<IDispatch> object, const std::vector<const OLECHAR*>& path);

// Properties, by name.
CComVariant Get(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {});
std::string GetText(IDispatch* object, const OLECHAR* name);
CComPtr<IDispatch> GetObject(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {});
void Put(IDispatch* object, const OLECHAR* name, CComVariant value, std::vector<CComVariant> indexes = {});
void Add(IDispatch* collection, IDispatch* item);
std::string AsText(const VARIANT& value);

// The description of the error information that the last failure left on the thread, which this takes.
std::string ThreadErrorDescription();
// A new object with the given properties.
template <class Coclass>
CComPtr<IDispatch> Make(std::initializer_list<std::pair<const OLECHAR*, CComVariant>> properties = {}) {
    const CComPtr<IDispatch> object = Create<Coclass>().Get();
    for (const auto& [name, value] : properties) Put(object, name, value);
    return object;
}

// Asks both objects, which must agree.
bool AreEqual(IUnknown* a, IUnknown* b);

template <class I>
CComPtr<I> CloneOf(const CComPtr<I>& object, VARIANT_BOOL deep = VARIANT_TRUE) {
    CComPtr<IQORObject> clone;
    Require(QueryAs<IQORObject>(object)->Clone(deep, clone.Out()));
    return QueryAs<I>(clone);
}

// XML as one line, without the root element: ElementWith and ContentOf are each other's inverse.
CComPtr<IXMLDOMElement> ElementWith(const std::string& content = {});
std::string ContentOf(IXMLDOMElement* root);
std::string SaveXml(IUnknown* object, IUnknown* context = nullptr);
HRESULT LoadXml(IUnknown* object, const std::string& content, IUnknown* context = nullptr);

// A new object of the same class, loaded from the object's XML. Both directions have a context with the
// flags.
CComPtr<IDispatch> Reloaded(IUnknown* object, int32_t flags = 0);
