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
#include "platform/com/made_once.h"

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

// A complete object of class T, on its own or, with `kIsPart`, as a part of an outer object. Only a part has
// room for its outer object and its own unknown, and only a class that answers IMarshal for a marshaler.
template <class T, bool kIsPart>
class CComObjectOf final : public T {
public:
    // With an outer object, `iid` must be IUnknown's; the result is then the part's own unknown.
    static HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) {
        if constexpr (!kIsPart) {
            if (outer) return CComObjectOf<T, true>::CreateInstance(outer, iid, object);
        }
        if (!object) return E_POINTER;
        *object = nullptr;
        return CatchOutOfMemory([&] {
            CComPtr<IUnknown> created;
            auto* self = new CComObjectOf(outer);
            created.Attach(self->NonDelegatingUnknown());
            const HRESULT status = self->FinalConstruct();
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
        if constexpr (kIsPart) return m_part.outer->QueryInterface(iid, object);
        return InternalQueryInterface(iid, object);
    }
    uint32_t AddRef() override {
        if constexpr (kIsPart) return m_part.outer->AddRef();
        return this->InternalAddRef();
    }
    uint32_t Release() override {
        if constexpr (kIsPart) return m_part.outer->Release();
        return this->InternalRelease();
    }

    IUnknown* GetControllingUnknown() {
        if constexpr (kIsPart) return m_part.outer;
        return Interfaces::IdentityOf(this);
    }

private:
    using Interfaces = typename T::Interfaces;
    static constexpr bool kHasMarshaler = Interfaces::template kHas<IMarshal>;

    // The unknown that does not delegate: the one through which an outer object holds this part.
    struct Inner final : IUnknown {
        explicit Inner(CComObjectOf& object) : self(object) {}
        HRESULT QueryInterface(const IID& iid, void** object) override {
            return self.InternalQueryInterface(iid, object);
        }
        uint32_t AddRef() override { return self.InternalAddRef(); }
        uint32_t Release() override { return self.InternalRelease(); }
        CComObjectOf& self;
    };
    struct Part {
        IUnknown* outer;
        Inner inner;
    };
    struct Nothing {};

    explicit CComObjectOf(IUnknown* outer) requires kIsPart : m_part{outer, Inner(*this)} {}
    explicit CComObjectOf(IUnknown*) requires(!kIsPart) {}

    IUnknown* NonDelegatingUnknown() {
        if constexpr (kIsPart) return &m_part.inner;
        return Interfaces::IdentityOf(this);
    }

    // The marshaler is made when it is first asked for: most objects never are passed to another thread.
    HRESULT QueryMarshaler(void** object) {
        IUnknown* marshaler = nullptr;
        const HRESULT status = m_marshaler.Get(
            [&](IUnknown** made) { return CoCreateFreeThreadedMarshaler(GetControllingUnknown(), made); },
            marshaler);
        if (FAILED(status)) {
            *object = nullptr;
            return status;
        }
        return marshaler->QueryInterface(iid_of<IMarshal>, object);
    }

    HRESULT InternalQueryInterface(const IID& iid, void** object) {
        if (!object) return E_POINTER;
        if constexpr (kHasMarshaler) {
            if (iid == iid_of<IMarshal>) return QueryMarshaler(object);
        }
        IUnknown* const found =
            iid == iid_of<IUnknown> ? NonDelegatingUnknown() : Interfaces::Find(this, iid);
        *object = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    [[no_unique_address]] std::conditional_t<kIsPart, Part, Nothing> m_part;
    [[no_unique_address]] std::conditional_t<kHasMarshaler, MadeOnce<IUnknown>, Nothing> m_marshaler;
};

template <class T>
using CComObject = CComObjectOf<T, false>;
