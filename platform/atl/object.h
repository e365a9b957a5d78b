// Objects of a module's classes: reference counting, interface query, aggregation and creation.
//
// A class derives from CComObjectRootEx and from its interfaces, and lists them:
//     class CThing : public CComObjectRootEx, public IThing {
//     public:
//         using Interfaces = InterfaceMap<IThing, IMarshal>;
//     };
// CComObject<CThing> completes it, and CComObject<CThing>::CreateInstance goes into the object map.
#pragma once

#include <atomic>

#include "platform/atl/interface_map.h"
#include "platform/com/com_ptr.h"

// What every object has: a reference count that any thread may change, and one lock on the module.
class CComObjectRootEx {
public:
    CComObjectRootEx(const CComObjectRootEx&) = delete;

    // Hidden by a class that has work to do once it is complete. A failure, which must be returned and
    // not raised, ends the creation.
    HRESULT FinalConstruct() { return S_OK; }

protected:
    CComObjectRootEx();
    virtual ~CComObjectRootEx();

    uint32_t InternalAddRef() { return m_references.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t InternalRelease() {
        const uint32_t left = m_references.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) Destroy();
        return left;
    }

private:
    void Destroy();

    std::atomic<uint32_t> m_references = 1;
    CComObjectRootEx* m_nextToDestroy = nullptr;
};

// A complete object of class T, on its own or as a part of an outer object.
template <class T>
class CComObject final : public T {
public:
    // With an outer object, `iid` must be IUnknown's; the result is then the part's own unknown.
    static HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) {
        if (!object) return E_POINTER;
        *object = nullptr;
        return CatchOutOfMemory([&] {
            CComPtr<IUnknown> created;
            auto* self = new CComObject(outer);
            created.Attach(&self->m_inner);
            const HRESULT status = self->Complete();
            return FAILED(status) ? status : created->QueryInterface(iid, object);
        });
    }

    // Creates an object without going through the registry.
    template <class I>
    static HRESULT CreateInstance(I** object) {
        void* created = nullptr;
        const HRESULT status = CreateInstance(nullptr, iid_of<I>, &created);
        *object = static_cast<I*>(created);
        return status;
    }

    HRESULT QueryInterface(const IID& iid, void** object) override {
        return m_outer ? m_outer->QueryInterface(iid, object) : InternalQueryInterface(iid, object);
    }
    uint32_t AddRef() override { return m_outer ? m_outer->AddRef() : this->InternalAddRef(); }
    uint32_t Release() override { return m_outer ? m_outer->Release() : this->InternalRelease(); }

    IUnknown* GetControllingUnknown() { return m_outer ? m_outer : Interfaces::IdentityOf(this); }

private:
    using Interfaces = typename T::Interfaces;

    // The unknown that does not delegate: the one through which an outer object holds this part.
    struct Inner final : IUnknown {
        explicit Inner(CComObject& object) : self(object) {}
        HRESULT QueryInterface(const IID& iid, void** object) override {
            return self.InternalQueryInterface(iid, object);
        }
        uint32_t AddRef() override { return self.InternalAddRef(); }
        uint32_t Release() override { return self.InternalRelease(); }
        CComObject& self;
    };

    explicit CComObject(IUnknown* outer) : m_outer(outer) {}

    HRESULT Complete() {
        const HRESULT status = this->FinalConstruct();
        if (FAILED(status) || !Interfaces::template kHas<IMarshal>) return status;
        return CoCreateFreeThreadedMarshaler(GetControllingUnknown(), m_marshaler.Out());
    }

    HRESULT InternalQueryInterface(const IID& iid, void** object) {
        if (!object) return E_POINTER;
        if (iid == iid_of<IMarshal> && m_marshaler) return m_marshaler->QueryInterface(iid, object);

        IUnknown* const unknown = m_outer ? &m_inner : Interfaces::IdentityOf(this);
        IUnknown* const found = iid == iid_of<IUnknown> ? unknown : Interfaces::Find(this, iid);
        *object = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    IUnknown* const m_outer;
    Inner m_inner{*this};
    CComPtr<IUnknown> m_marshaler;
};
