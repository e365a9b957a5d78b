#include "objectmodels/lib/loadrecord.h"

#include <array>
#include <new>
#include <vector>

#include "objectmodels/lib/xmlutil.h"
#include "platform/com/call_context.h"
#include "shared/lib/vz_error.h"

namespace _xml_util {
namespace {

// A step of the clean-up that failed for want of memory, or on a DOM call, may well work when tried again.
constexpr int kAttempts = 3;

template <class Attempt>
HRESULT Retried(Attempt attempt) {
    HRESULT status = S_OK;
    for (int i = 0; i < kAttempts; ++i) {
        try {
            status = attempt();
        } catch (const CComError& error) {
            status = error.Error();
        } catch (const std::exception&) {
            status = E_OUTOFMEMORY;
        }
        if (SUCCEEDED(status)) break;
    }
    return status;
}

// Lives on the stack of the outermost load, and is the thread's call context while that load runs; as such it
// is good only for the length of the load, as any call context is for the length of its call.
class LoadRecord final : public ILoadRecord {
public:
    LoadRecord() = default;
    LoadRecord(const LoadRecord&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = iid == iid_of<IUnknown> || iid == iid_of<ILoadRecord> ? static_cast<ILoadRecord*>(this)
                                                                         : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    HRESULT Registering(ISPersistXml* object) override {
        try {
            if (m_count < m_first.size()) {
                m_first[m_count] = object;
            } else {
                m_others.emplace_back(object);
            }
            ++m_count;
            return S_OK;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    void Dropped(ISPersistXml* object) override { m_dropped = object; }

    // Empties the object that was dropped last, and all that was registered after it. Gives the load's
    // status, or the failure that kept the clean-up from its end.
    HRESULT EmptyDropped(IXMLDOMElement* element, HRESULT status) {
        size_t first = 0;
        while (first < m_count && At(first) != m_dropped) ++first;
        if (first == m_count) return status;

        CComPtr<IXMLDOMElement> empty;
        const HRESULT made = Retried([&] {
            empty = CreateElement(element, u"empty");
            return S_OK;
        });
        if (FAILED(made)) return made;
        HRESULT emptied = status;
        for (size_t i = first; i < m_count; ++i) {
            ISPersistXml* const object = At(i);
            if (const HRESULT loaded = Retried([&] { return object->Load(empty, nullptr); }); FAILED(loaded))
                emptied = loaded;
        }
        return emptied;
    }

private:
    ISPersistXml* At(size_t index) const {
        return index < m_first.size() ? m_first[index].Get() : m_others[index - m_first.size()].Get();
    }

    // In the order of registration: the first in place, as most loads make no more, then the others.
    std::array<CComPtr<ISPersistXml>, 8> m_first;
    std::vector<CComPtr<ISPersistXml>> m_others;
    size_t m_count = 0;
    ISPersistXml* m_dropped = nullptr;  // one of those registered
};

}  // namespace

CComPtr<ILoadRecord> LoadUnderWay() {
    CComPtr<ILoadRecord> record;
    (void)CoGetCallContext(iid_of<ILoadRecord>, reinterpret_cast<void**>(record.Out()));
    return record;
}

HRESULT RunOutermostLoad(IXMLDOMElement* element, IUnknown* context, HRESULT (*step)(void*, IUnknown*),
                         void* run) {
    // Without a context nothing is registered; within another module's load, the record is that load's.
    if (!context || LoadUnderWay()) return step(run, context);
    LoadRecord record;
    IUnknown* replaced = nullptr;
    (void)CoSwitchCallContext(&record, &replaced);
    const HRESULT status = step(run, context);
    IUnknown* ours = nullptr;
    (void)CoSwitchCallContext(replaced, &ours);
    return FAILED(status) ? record.EmptyDropped(element, status) : status;
}

}  // namespace _xml_util
