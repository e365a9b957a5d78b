/*
 * Makes objects through a creator function and ties its own reference count to the module lock.
 * The step from one reference to two locks the module and the step back unlocks it, so the first
 * reference alone does not keep the module loaded.
 */
#include "platform/atl/class_factory.h"

#include <new>

#include "platform/atl/module.h"
#include "platform/com/implements.h"

namespace {

class CComClassFactory final : public Implements<IClassFactory> {
public:
    explicit CComClassFactory(InstanceCreator* creator) : m_creator(creator) {}

    uint32_t AddRef() override {
        CriticalSectionLock guard(m_lock);
        if (++m_references == 2) ThisModule().Lock();
        return m_references;
    }

    uint32_t Release() override {
        std::unique_lock guard(m_lock);
        const uint32_t left = --m_references;
        // The guard must let go before the deletion below, which destroys m_lock. From here on
        // only the local count is used, as other threads may change the member.
        guard.unlock();
        if (left == 1) ThisModule().Unlock();
        if (left == 0) delete this;
        return left;
    }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Under COM's aggregation rules, an outer object may ask for nothing but IUnknown at
        // creation.
        if (outer && iid != iid_of<IUnknown>) return CLASS_E_NOAGGREGATION;
        return m_creator ? m_creator(outer, iid, object) : CLASS_E_CLASSNOTAVAILABLE;
    }

    HRESULT LockServer(bool lock) override {
        if (lock) {
            ThisModule().Lock();
        } else {
            ThisModule().Unlock();
        }
        return S_OK;
    }

private:
    InstanceCreator* m_creator;
    // The second reference and its module lock are taken as one step, so nobody holds the factory unlocked.
    CriticalSection m_lock;
    uint32_t m_references = 1;
};

}  // namespace

CComPtr<IClassFactory> CreateClassFactory(InstanceCreator* creator) {
    CComPtr<IClassFactory> factory;
    // The count starts at 1 and Attach takes that reference over; adding one would lock the
    // module.
    factory.Attach(new (std::nothrow) CComClassFactory(creator));
    return factory;
}
