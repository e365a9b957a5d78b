// The contract between a host and the objects it saves to XML: two interfaces of the objects, two of the
// host.
#pragma once

#include "platform/host/xml_dom.h"

// Answered by every object that can be saved. The context is the host's IPersistXmlContext, or null.
struct ISPersistXml : IUnknown {
    // The interfaces that the object answers, in an array from the task allocator.
    virtual HRESULT GetInterfaceIDs(uint32_t* count, IID** ids) = 0;
    virtual HRESULT GetTypeName(BSTR* name) = 0;
    virtual HRESULT Save(IXMLDOMNode* node, int32_t ignored, IUnknown* context) = 0;
    virtual HRESULT Load(IXMLDOMNode* node, IUnknown* context) = 0;
    virtual HRESULT GetPersistFlags(int32_t* flags) = 0;
};
template <>
inline constexpr IID iid_of<ISPersistXml> = "{F5A84C20-95EE-11D4-8A35-00C0DF24307F}"_guid;

// Answered by value-like objects, whose content a context may write once for all that are equal.
struct ISPersistXmlContentReference : IUnknown {
    // S_FALSE for an object of another kind.
    virtual HRESULT IsContentEqual(IUnknown* other, VARIANT_BOOL* equal) = 0;
    virtual HRESULT CloneContent(IUnknown** clone) = 0;
    virtual HRESULT reserved9() = 0;
    virtual HRESULT reserved8() = 0;
    virtual HRESULT reserved7() = 0;
    virtual HRESULT reserved6() = 0;
    virtual HRESULT reserved5() = 0;
    virtual HRESULT reserved4() = 0;
    virtual HRESULT reserved3() = 0;
    virtual HRESULT reserved2() = 0;
    virtual HRESULT reserved1() = 0;
    virtual HRESULT reserved0() = 0;
};
template <>
inline constexpr IID iid_of<ISPersistXmlContentReference> = "{C66EBA20-1CA0-474D-86C1-454F48A56168}"_guid;

// Has the first say in creating the object of an element; CLASS_E_CLASSNOTAVAILABLE leaves it to the
// registry.
struct IPersistXmlObjectFactory : IUnknown {
    virtual HRESULT CreateObject(BSTR typeName, BSTR version, const IID& iid, void** object) = 0;
};
template <>
inline constexpr IID iid_of<IPersistXmlObjectFactory> = "{FBCC73B4-B3F6-11D4-9E2E-00902741EE80}"_guid;

enum PersistXmlContextFlags : int32_t {
    pxcSkipEmptyValues = 1,  // no element for a null object, an empty text or an empty password
    pxcShareContent = 2,     // equal content is written once and referred to by content id
    pxcVersionOnChange = 4,  // a version attribute only where it differs from the current version
};

// The state of one save or one load. The unused slots keep the others at their numbers.
struct IPersistXmlContext : IUnknown {
    virtual HRESULT unused3() = 0;
    // 0: the object is written without an id.
    virtual HRESULT GetObjectId(ISPersistXml* object, int32_t* id) = 0;
    virtual HRESULT GetObjectById(int32_t id, IUnknown** object) = 0;
    // Called for every object read, before it is loaded; with id 0 when its element has none.
    virtual HRESULT RegisterObject(int32_t id, ISPersistXml* object) = 0;
    virtual HRESULT unused7() = 0;
    virtual HRESULT unused8() = 0;
    virtual HRESULT unused9() = 0;
    virtual HRESULT unused10() = 0;
    virtual HRESULT unused11() = 0;
    virtual HRESULT unused12() = 0;
    virtual HRESULT unused13() = 0;
    virtual HRESULT unused14() = 0;
    virtual HRESULT unused15() = 0;
    virtual HRESULT unused16() = 0;
    virtual HRESULT unused17() = 0;
    virtual HRESULT unused18() = 0;
    virtual HRESULT GetFlags(int32_t* flags) = 0;
    virtual HRESULT unused20() = 0;
    virtual HRESULT unused21() = 0;
    virtual HRESULT GetObjectFactory(IPersistXmlObjectFactory** factory) = 0;
    // Greater than 0: the object's content has already been written under that id.
    virtual HRESULT GetContentId(ISPersistXml* object, int32_t* contentId) = 0;
    virtual HRESULT GetObjectByContentId(int32_t contentId, IUnknown** object) = 0;
    // Saving: the object's content is about to be written under its id. Loading: as RegisterObject.
    virtual HRESULT RegisterContent(int32_t id, ISPersistXml* object) = 0;
    virtual HRESULT GetCurrentVersion(BSTR* version) = 0;
    virtual HRESULT SetCurrentVersion(BSTR version) = 0;
};
template <>
inline constexpr IID iid_of<IPersistXmlContext> = "{5E9F5FBF-8470-44A1-AC51-636261B917F2}"_guid;
