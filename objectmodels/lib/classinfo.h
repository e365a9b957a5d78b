// The identity of a class, stated apart from its code so that a library can list all its classes in one
// table.
#pragma once

#include "platform/atl/connection_points.h"
#include "platform/atl/interface_map.h"
#include "platform/automation/error_info.h"
#include "platform/host/persist_xml.h"
#include "shared/lib/iqorobject.h"

// A coclass of the generated header, and the interfaces that its class answers, in query order.
template <class CoclassOfClass, class... Answered>
struct Class {
    using Coclass = CoclassOfClass;
    using Interfaces = InterfaceMap<Answered...>;
};

// template <> struct ClassInfo<class CThing> : Class<coclass::Thing, IThing, IDispatch, ...> {};
template <class T>
struct ClassInfo;

// The class's own interface: the default one of its coclass.
template <class T>
using InterfaceOf = typename ClassInfo<T>::Coclass::Interface;

// The instance creator of class T. Its source defines it with VZ_DEFINE_CLASS, so no class needs a header.
template <class T>
HRESULT CreateInstanceOf(IUnknown* outer, const IID& iid, void** object);
