// Clone, CopyTo, Equals and ClassName: the four members with which every interface of the model begins.
#pragma once

#include <cstring>

#include "objectmodels/lib/nesting.h"
#include "platform/atl/object.h"
#include "platform/host/persist_xml.h"
#include "platform/registry/registry_scope.h"
#include "shared/lib/iqorobject.h"
#include "shared/lib/vz_error.h"

// The interface that declares the four members for I: I itself, or the base that it has them from.
template <class Declaring>
Declaring* DeclaringInterface(HRESULT (Declaring::*)(Declaring*, VARIANT_BOOL));
template <class I>
using CommonInterface = std::remove_pointer_t<decltype(DeclaringInterface(&I::CopyTo))>;

struct CloneableUtil {
    // Equality of two sub-objects, either of which may be null. A failing Equals is raised.
    template <class I>
    static bool IsEqual(I* a, I* b) {
        if (IsSameObject(a, b)) return true;
        if (!a || !b) return false;
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (const HRESULT status = a->Equals(b, &equal); FAILED(status)) {
            throw MakeComErrorIfSupported(status, a, iid_of<I>);
        }
        return equal != 0;
    }

    // What a copy hands to its target for a sub-object: a clone when deep, else the sub-object itself.
    template <class I>
    static HRESULT CloneOrShare(I* object, VARIANT_BOOL deep, CComPtr<I>& result) {
        if (!object || !deep) {
            result = object;
            return S_OK;
        }
        CComPtr<CommonInterface<I>> clone;
        const HRESULT status = object->Clone(deep, clone.Out());
        return FAILED(status) ? status : QueryInterface(clone, result.Out());
    }
};

// IQORObject, for callers that do not know the object's class: forwards to the members of Itf.
template <class T, class Itf>
class IQORObjectImpl : public IQORObject {
public:
    HRESULT Clone(VARIANT_BOOL deep, IQORObject** clone) override {
        CComPtr<Itf> typed;
        const HRESULT status = Self()->Clone(deep, typed.Out());
        return FAILED(status) ? status : ::QueryInterface(typed, clone);
    }
    HRESULT CopyTo(IQORObject* target, VARIANT_BOOL deep) override {
        return Self()->CopyTo(QueryAs<Itf>(target), deep);
    }
    HRESULT Equals(IQORObject* other, VARIANT_BOOL* equals) override {
        return Self()->Equals(QueryAs<Itf>(other), equals);
    }

private:
    Itf* Self() { return static_cast<T*>(this); }
};

// Implements the four members of Itf, which Base derives from, for class T.
template <class T, class Base, class Itf>
class Cloneable : public Base, public IQORObjectImpl<T, Itf>, public CloneableUtil {
public:
    // A failure leaves *clone as it was.
    HRESULT Clone(VARIANT_BOOL deep, Itf** clone) override {
        if (!clone) return E_POINTER;
        CComPtr<Itf> created;
        HRESULT status = CComObject<T>::CreateInstance(created.Out());
        if (SUCCEEDED(status)) status = CopyTo(created, deep);
        return FAILED(status) ? status : created.CopyTo(clone);
    }

    HRESULT CopyTo(Itf* target, VARIANT_BOOL deep) override {
        return IsThis(target) ? S_OK : CopyOrCompare(target, deep, nullptr);
    }

    HRESULT Equals(Itf* other, VARIANT_BOOL* equals) override {
        if (!equals) return E_POINTER;
        if (!IsThis(other)) return CopyOrCompare(other, VARIANT_TRUE, equals);
        *equals = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT get_ClassName(BSTR* name) override { return static_cast<T*>(this)->GetTypeName(name); }

    // The other object when it is of this very class, else null. It may be anyone's implementation of Itf,
    // and all that is sure about those is that they start with the address of their table of operations.
    T* AsOwnClass(Itf& other) {
        const void* const own = static_cast<Itf*>(this);
        const void* const others = &other;
        return std::memcmp(own, others, sizeof(void*)) == 0 ? static_cast<T*>(&other) : nullptr;
    }

protected:
    // What a class adds to CopyOrCompare. The other object is neither null nor this one; `equal` starts as
    // true. Both go through the other's accessors, stop at the first failure, and may raise it.
    virtual HRESULT CopyOnto(Itf& target, VARIANT_BOOL deep) = 0;
    virtual HRESULT CompareWith(Itf& other, bool& equal) = 0;

private:
    bool IsThis(Itf* other) { return IsSameObject(static_cast<Itf*>(this), other); }

    // Compares when there is a place for the result, and copies when there is none. The sub-objects that a
    // getter or a deep copy creates on the way find their classes with one look at the registry.
    HRESULT CopyOrCompare(Itf* other, VARIANT_BOOL deep, VARIANT_BOOL* equals) {
        if (!other) return E_POINTER;
        const RegistryScope registry;
        bool equal = true;
        const HRESULT status = OneLevelDeeper([&] {
            return MethodBoundary(
                [&] { return equals ? CompareWith(*other, equal) : CopyOnto(*other, deep); });
        });
        if (equals) *equals = ToVariantBool(equal && SUCCEEDED(status));
        return status;
    }
};
