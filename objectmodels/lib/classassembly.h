// What every class is made of. Its row in the library's class table (ClassInfo) chooses the optional parts.
#pragma once

#include <algorithm>

#include "objectmodels/lib/classinfo.h"
#include "objectmodels/lib/cloneable.h"
#include "objectmodels/lib/xmlserializable.h"
#include "platform/atl/dispatch_impl.h"

// Promises error information for the interfaces of the list.
template <class Interfaces>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
public:
    HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
        return std::ranges::count(Interfaces::kIds, iid) ? S_OK : S_FALSE;
    }
};

// They are the class's own interface only, not its bases, unless its row names them as ErrorInfoInterfaces.
template <class T>
struct ErrorInfoInterfacesOf {
    using type = InterfaceMap<InterfaceOf<T>>;
};
template <class T>
requires requires { typename ClassInfo<T>::ErrorInfoInterfaces; }
struct ErrorInfoInterfacesOf<T> {
    using type = typename ClassInfo<T>::ErrorInfoInterfaces;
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
      public IfAnswered<T, ISupportErrorInfo, ISupportErrorInfoImpl<typename ErrorInfoInterfacesOf<T>::type>>,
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
