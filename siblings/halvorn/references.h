// Fields and groups are referred to from several places of one data definition: a sort names a summary field
// that also stands in SummaryFields, and that field names a group that also stands in Groups. A deep copy of
// the definition clones each of them once, so that the copy's references meet where the source's do.
#pragma once

#include <unordered_map>

#include "objectmodels/lib/modelobject.h"

// Remembers the clones made on this thread while it exists.
class SharedClones {
public:
    SharedClones() : m_outer(std::exchange(s_current, this)) {}
    SharedClones(const SharedClones&) = delete;
    ~SharedClones() { s_current = m_outer; }

    static SharedClones* Current() { return s_current; }

    // Empty until the source has been cloned.
    CComPtr<IUnknown>& CloneOf(IUnknown* source) { return m_clones[source]; }

private:
    static inline thread_local SharedClones* s_current = nullptr;

    SharedClones* m_outer;
    std::unordered_map<IUnknown*, CComPtr<IUnknown>> m_clones;
};

template <class T, class Base = IDispatchImpl<InterfaceOf<T>>>
class ReferredObject : public ModelObject<T, Base> {
    using Itf = CommonInterface<InterfaceOf<T>>;

public:
    HRESULT Clone(VARIANT_BOOL deep, Itf** clone) override {
        SharedClones* clones = SharedClones::Current();
        if (!clones || !clone) return ModelObject<T, Base>::Clone(deep, clone);

        return CatchOutOfMemory([&] {
            CComPtr<IUnknown>& known = clones->CloneOf(static_cast<Itf*>(this));
            if (known) return ::QueryInterface(known, clone);
            const HRESULT status = ModelObject<T, Base>::Clone(deep, clone);
            if (SUCCEEDED(status)) known = *clone;
            return status;
        });
    }
};
