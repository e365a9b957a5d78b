// The interfaces that every class of the sibling stand-ins answers.
#pragma once

#include "objectmodels/lib/classinfo.h"

// Bases are the interfaces that the class's own one extends.
template <class Coclass, class... Bases>
using SiblingClass = Class<Coclass, typename Coclass::Interface, Bases..., IDispatch, ISupportErrorInfo,
                           ISPersistXml, IMarshal, IQORObject>;
