#include "objectmodels/lib/loadrecord.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <vector>

#include "objectmodels/lib/xmlutil.h"
#include "shared/lib/vz_error.h"

namespace _xml_util {
namespace {

// The host's context in all but the record. An interface that the host's context answers beside these is the
// host's own. An object that keeps the context beyond the load keeps this, which goes on handing everything
// to the host's, and no longer holds what the load registered.
class LoadRecord final : public IPersistXmlContext, public ILoadRecord {
public:
    explicit LoadRecord(CComPtr<IPersistXmlContext> host) : m_host(std::move(host)) {}
    LoadRecord(const LoadRecord&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == iid_of<IUnknown> || iid == iid_of<IPersistXmlContext>) {
            *object = static_cast<IPersistXmlContext*>(this);
        } else if (iid == iid_of<ILoadRecord>) {
            *object = static_cast<ILoadRecord*>(this);
        } else {
            return m_host->QueryInterface(iid, object);
        }
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return ++m_references; }
    uint32_t Release() override {
        const uint32_t left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    HRESULT RegisterObject(int32_t id, ISPersistXml* object) override {
        if (object) {
            try {
                if (m_count < m_first.size()) {
                    m_first[m_count] = object;
                } else {
                    m_others.emplace_back(object);
                }
                ++m_count;
            } catch (const std::bad_alloc&) {
                return E_OUTOFMEMORY;
            }
        }
        return m_host->RegisterObject(id, object);
    }
    void Dropped(ISPersistXml* object) override { m_dropped = object; }

    // Empties the object that was dropped last, and all that was registered after it.
    void EmptyDropped(IXMLDOMElement* element) {
        size_t first = 0;
        while (first < m_count && At(first) != m_dropped) ++first;
        if (first == m_count) return;
        try {
            const CComPtr<IXMLDOMElement> empty = CreateElement(element, u"empty");
            for (size_t i = first; i < m_count; ++i) At(i)->Load(empty, nullptr);
        } catch (const std::bad_alloc&) {
            // What is left as it was is freed all the same, unless a cycle holds it.
        } catch (const CComError&) {
        }
    }

    HRESULT GetObjectId(ISPersistXml* object, int32_t* id) override {
        return m_host->GetObjectId(object, id);
    }
    HRESULT GetObjectById(int32_t id, IUnknown** object) override {
        return m_host->GetObjectById(id, object);
    }
    HRESULT GetFlags(int32_t* flags) override { return m_host->GetFlags(flags); }
    HRESULT GetObjectFactory(IPersistXmlObjectFactory** factory) override {
        return m_host->GetObjectFactory(factory);
    }
    HRESULT GetContentId(ISPersistXml* object, int32_t* contentId) override {
        return m_host->GetContentId(object, contentId);
    }
    HRESULT GetObjectByContentId(int32_t contentId, IUnknown** object) override {
        return m_host->GetObjectByContentId(contentId, object);
    }
    HRESULT RegisterContent(int32_t id, ISPersistXml* object) override {
        return m_host->RegisterContent(id, object);
    }
    HRESULT GetCurrentVersion(BSTR* version) override { return m_host->GetCurrentVersion(version); }
    HRESULT SetCurrentVersion(BSTR version) override { return m_host->SetCurrentVersion(version); }

    HRESULT unused3() override { return m_host->unused3(); }
    HRESULT unused7() override { return m_host->unused7(); }
    HRESULT unused8() override { return m_host->unused8(); }
    HRESULT unused9() override { return m_host->unused9(); }
    HRESULT unused10() override { return m_host->unused10(); }
    HRESULT unused11() override { return m_host->unused11(); }
    HRESULT unused12() override { return m_host->unused12(); }
    HRESULT unused13() override { return m_host->unused13(); }
    HRESULT unused14() override { return m_host->unused14(); }
    HRESULT unused15() override { return m_host->unused15(); }
    HRESULT unused16() override { return m_host->unused16(); }
    HRESULT unused17() override { return m_host->unused17(); }
    HRESULT unused18() override { return m_host->unused18(); }
    HRESULT unused20() override { return m_host->unused20(); }
    HRESULT unused21() override { return m_host->unused21(); }

    // Lets go of what the load registered, once it has ended.
    void Forget() {
        m_dropped = nullptr;
        m_count = 0;
        std::ranges::fill(m_first, nullptr);
        m_others.clear();
    }

private:
    ~LoadRecord() = default;

    ISPersistXml* At(size_t index) const {
        return index < m_first.size() ? m_first[index].Get() : m_others[index - m_first.size()].Get();
    }

    CComPtr<IPersistXmlContext> m_host;
    // In the order of registration: the first in place, as most loads make no more, then the others.
    std::array<CComPtr<ISPersistXml>, 8> m_first;
    std::vector<CComPtr<ISPersistXml>> m_others;
    size_t m_count = 0;
    ISPersistXml* m_dropped = nullptr;  // one of those registered
    std::atomic<uint32_t> m_references = 1;
};

}  // namespace

void ReportDropped(IPersistXmlContext& context, ISPersistXml* object) {
    if (const auto record = QueryAs<ILoadRecord>(&context)) record->Dropped(object);
}

HRESULT RunOutermostLoad(IXMLDOMElement* element, IUnknown* context, HRESULT (*step)(void*, IUnknown*),
                         void* run) {
    CComPtr<IPersistXmlContext> host;
    try {
        host = QueryContext(context);
    } catch (const CComError&) {
    }
    // Within a load of another module, the record is that load's.
    if (!host || QueryAs<ILoadRecord>(host)) return step(run, context);
    LoadRecord* const record = new (std::nothrow) LoadRecord(std::move(host));
    if (!record) return E_OUTOFMEMORY;
    const HRESULT status = step(run, static_cast<IPersistXmlContext*>(record));
    if (FAILED(status)) record->EmptyDropped(element);
    record->Forget();
    record->Release();
    return status;
}

}  // namespace _xml_util
