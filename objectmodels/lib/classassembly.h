// What every class is made of. Its row in the library's class table (ClassInfo) chooses the optional parts.
#pragma once

#include "objectmodels/lib/classinfo.h"
#include "objectmodels/lib/cloneable.h"
#include "objectmodels/lib/xmlserializable.h"
#include "platform/atl/dispatch_impl.h"

// Promises error information for the class's own interface only, not for its bases.
template <class Itf>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
public:
    HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
        return iid == iid_of<Itf> ? S_OK : S_FALSE;
    }
};

template <class I>
struct NotAnswered {};

template <class T, class I, class Implementation>
using IfAnswered =
    std::conditional_t<ClassInfo<T>::Interfaces::template kHas<I>, Implementation, NotAnswered<I>>;

// Base is IDispatchImpl of the class's interface, or a template over it that implements some of its members.
// Left to T: the other members, CopyOnto, CompareWith and XmlSerialize.
template <class T, class Base = IDispatchImpl<InterfaceOf<T>>>
class ClassAssembly
    : public CComObjectRootEx,
      public Cloneable<T, Base, CommonInterface<InterfaceOf<T>>>,
      public ISXmlSerializableImpl<T>,
      public IfAnswered<T, ISPersistXmlContentReference, ISPersistXmlContentReferenceImpl<T, InterfaceOf<T>>>,
      public IfAnswered<T, ISupportErrorInfo, ISupportErrorInfoImpl<InterfaceOf<T>>>,
      public IfAnswered<T, IConnectionPointContainer, IConnectionPointContainerImpl> {
public:
    using Interfaces = typename ClassInfo<T>::Interfaces;
};

// Once after each class: instantiates it and gives the object map its creator.
#define VZ_DEFINE_CLASS(T)                                                         \
    template <>                                                                    \
    HRESULT CreateInstanceOf<T>(IUnknown * outer, const IID& iid, void** object) { \
        return CComObject<T>::CreateInstance(outer, iid, object);                  \
    }
