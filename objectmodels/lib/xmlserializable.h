// The two persistence interfaces, for every class. The work is the class's XmlSerialize.
#pragma once

#include <algorithm>

#include "objectmodels/lib/classinfo.h"
#include "objectmodels/lib/loadrecord.h"
#include "objectmodels/lib/nesting.h"
#include "objectmodels/lib/reservedmembers.h"
#include "objectmodels/lib/xmltypename.h"
#include "platform/com/com_ptr.h"
#include "platform/com/task_memory.h"
#include "platform/registry/registry_scope.h"
#include "shared/lib/vz_error.h"

template <class T>
class ISXmlSerializableImpl : public ISPersistXml {
public:
    HRESULT GetInterfaceIDs(uint32_t* count, IID** ids) override {
        if (!count || !ids) return E_POINTER;
        const auto& answered = ClassInfo<T>::Interfaces::kIds;
        *count = 0;
        *ids = static_cast<IID*>(CoTaskMemAlloc(sizeof answered));
        if (!*ids) return E_OUTOFMEMORY;
        std::ranges::copy(answered, *ids);
        *count = answered.size();
        return S_OK;
    }

    HRESULT GetTypeName(BSTR* name) override { return CopyToBstr(s_typeName.View(), name); }
    HRESULT Save(IXMLDOMNode* node, int32_t, IUnknown* context) override {
        return Serialize(node, false, context);
    }
    HRESULT Load(IXMLDOMNode* node, IUnknown* context) override { return Serialize(node, true, context); }

    HRESULT GetPersistFlags(int32_t* flags) override {
        if (flags) *flags = 1;
        return S_OK;
    }

protected:
    // Writes the version attribute and then the object's elements, or reads the elements. Failures are
    // raised.
    virtual void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) = 0;

private:
    // Unlike other methods, these hand no error information to the thread.
    HRESULT Serialize(IXMLDOMNode* node, bool load, IUnknown* context) {
        CComPtr<IXMLDOMElement> element;
        if (const HRESULT status = ::QueryInterface(node, element.Out()); FAILED(status)) {
            return status == E_NOINTERFACE ? E_INVALIDARG : status;
        }
        // The objects of a document are found in the registry as it was when the outermost began.
        const RegistryScope registry;
        auto serialize = [&](IUnknown* passedOn) {
            return OneLevelDeeper([&] {
                try {
                    XmlSerialize(element, load, passedOn);
                    return S_OK;
                } catch (const CComError& error) {
                    return error.Error();
                } catch (const std::exception&) {
                    return E_OUTOFMEMORY;
                }
            });
        };
        return load ? _xml_util::RunLoad(element, context, serialize) : serialize(context);
    }

    static inline const CXmlTypeName s_typeName{ClassInfo<T>::Coclass::clsid};
};

// Itf is the class's own interface.
template <class T, class Itf>
class ISPersistXmlContentReferenceImpl
    : public ReservedMembers<ISPersistXmlContentReference, NotImplementedStub> {
public:
    HRESULT IsContentEqual(IUnknown* other, VARIANT_BOOL* equal) override {
        if (!equal) return E_POINTER;
        *equal = VARIANT_FALSE;
        if (!other) return E_INVALIDARG;
        const auto typed = QueryAs<Itf>(other);
        return typed ? Self()->Equals(typed, equal) : S_FALSE;
    }

    HRESULT CloneContent(IUnknown** clone) override {
        if (!clone) return E_POINTER;
        *clone = nullptr;
        CComPtr<Itf> typed;
        const HRESULT status = Self()->Clone(VARIANT_TRUE, typed.Out());
        return FAILED(status) ? status : ::QueryInterface(typed, clone);
    }

private:
    Itf* Self() { return static_cast<T*>(this); }
};
