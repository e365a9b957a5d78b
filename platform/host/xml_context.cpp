/*
 * Keeps the state of one save or one load, and creates objects by type name. In a save, objects
 * are numbered by identity, and equal content already written is found through the index. In a
 * load, objects and contents are kept by id for later references. GetObjectById remembers an id it
 * did not find, and the next GetObjectByContentId files its copy under that id, unless
 * RegisterObject comes between them.
 */
#include "platform/host/xml_context.h"

namespace {

CComPtr<IUnknown> CopyOrItself(IUnknown* content) {
    const auto value = QueryAs<ISPersistXmlContentReference>(content);
    CComPtr<IUnknown> copy;
    if (value && SUCCEEDED(value->CloneContent(copy.Out())) && copy) return copy;
    return content;
}

}  // namespace

IUnknown* hostkit::ObjectsById::Find(int32_t id) const {
    // Id 1 is in slot 0. An empty slot is a gap, and its id may still be in the map from when the
    // vector was shorter.
    if (id >= 1 && size_t(id) <= m_counted.size() && m_counted[id - 1]) return m_counted[id - 1];
    const auto found = m_others.find(id);
    return found == m_others.end() ? nullptr : found->second.Get();
}

void hostkit::ObjectsById::Put(int32_t id, IUnknown* object) {
    // Bounds the memory one id can claim: an id more than kLargestGap past the end goes to the map
    // instead of stretching the vector.
    if (id < 1 || size_t(id) > m_counted.size() + kLargestGap) {
        m_others.insert_or_assign(id, object);
        return;
    }
    if (size_t(id) > m_counted.size()) m_counted.resize(id);
    m_counted[id - 1] = object;
    m_others.erase(id);
}

HRESULT XmlContext::GetFlags(int32_t* flags) {
    if (!flags) return E_POINTER;
    *flags = m_flags;
    return S_OK;
}

HRESULT XmlContext::GetObjectFactory(IPersistXmlObjectFactory** factory) {
    if (!factory) return E_POINTER;
    m_factory.CopyTo(factory);
    return *factory ? S_OK : S_FALSE;
}

HRESULT XmlContext::GetCurrentVersion(BSTR* version) {
    if (!version) return E_POINTER;
    *version = nullptr;
    return m_version.empty() ? S_FALSE : CopyToBstr(m_version, version);
}

HRESULT XmlContext::SetCurrentVersion(BSTR version) {
    return CatchOutOfMemory([&] {
        m_version = BstrView(version);
        return S_OK;
    });
}

XmlContext::Written& XmlContext::RecordOf(ISPersistXml* object) {
    // Asking for IUnknown gives the same pointer whichever interface the object was reached by, so
    // an object has one record, made on first sight.
    return m_written[QueryAs<IUnknown>(object)];
}

HRESULT XmlContext::GetObjectId(ISPersistXml* object, int32_t* id) {
    if (!id) return E_POINTER;
    *id = 0;
    if (!object) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        Written& record = RecordOf(object);
        if (record.id == 0) record.id = ++m_lastId;
        *id = record.id;
        return S_OK;
    });
}

HRESULT XmlContext::GetContentId(ISPersistXml* object, int32_t* contentId) {
    if (!contentId) return E_POINTER;
    *contentId = 0;
    if (!object) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        int32_t known = RecordOf(object).contentId;
        if (known == 0) {
            known = m_index.FindEqual(object);
            // Looked up again rather than held by reference across the search. A result of 0 is
            // not final: the next call searches anew.
            RecordOf(object).contentId = known;
        }
        *contentId = known;
        return *contentId != 0 ? S_OK : S_FALSE;
    });
}

HRESULT XmlContext::RegisterObject(int32_t id, ISPersistXml* object) {
    m_missedId = 0;
    if (!object) return E_INVALIDARG;
    if (id == 0) return S_OK;
    return CatchOutOfMemory([&] {
        m_objects.Put(id, object);
        return S_OK;
    });
}

HRESULT XmlContext::RegisterContent(int32_t id, ISPersistXml* object) {
    if (!object) return E_INVALIDARG;
    if (id == 0) return S_OK;
    return CatchOutOfMemory([&] {
        m_contents.Put(id, object);
        // A load registers an object before its content, so the id is already in m_objects; a save
        // leaves that table alone and is what needs the index.
        const bool isBeingRead = m_objects.Find(id) != nullptr;
        if (!isBeingRead) {
            RecordOf(object).contentId = id;
            m_index.Add(id, object);
        }
        return S_OK;
    });
}

HRESULT XmlContext::GetObjectById(int32_t id, IUnknown** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    IUnknown* const found = m_objects.Find(id);
    m_missedId = found ? 0 : id;
    if (!found) return S_FALSE;
    found->AddRef();
    *object = found;
    return S_OK;
}

HRESULT XmlContext::GetObjectByContentId(int32_t contentId, IUnknown** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const int32_t id = std::exchange(m_missedId, 0);
    IUnknown* const found = m_contents.Find(contentId);
    if (!found) return S_FALSE;
    return CatchOutOfMemory([&] {
        const auto copy = CopyOrItself(found);
        // After GetObjectById(7) has missed and content 3 is found, the copy is filed under 7, and
        // the next GetObjectById(7) returns that same copy.
        if (id != 0) m_objects.Put(id, copy);
        return copy.CopyTo(object);
    });
}

HRESULT XmlObjectFactory::CreateObject(BSTR typeName, BSTR version, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto found = m_creators.find(BstrView(typeName));
    if (found == m_creators.end()) return CLASS_E_CLASSNOTAVAILABLE;
    return CatchOutOfMemory([&] {
        CComPtr<IUnknown> created;
        // The creator gets only the version; the requested interface is asked of what it made.
        const HRESULT status = found->second(BstrView(version), created.Out());
        return SUCCEEDED(status) && created ? created->QueryInterface(iid, object) : status;
    });
}
