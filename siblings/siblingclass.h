// The interfaces that every class of the sibling stand-ins answers.
#pragma once

#include "objectmodels/lib/classinfo.h"

// Bases are the interfaces that the class's own one extends. Error information is promised for them too, so
// that it reaches a caller who holds the object as one of them: a field as IQORField, say.
template <class Coclass, class... Bases>
struct SiblingClass : Class<Coclass, typename Coclass::Interface, Bases..., IDispatch, ISupportErrorInfo,
                            ISPersistXml, IMarshal, IQORObject> {
    using ErrorInfoInterfaces = InterfaceMap<typename Coclass::Interface, Bases...>;
};
