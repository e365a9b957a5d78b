// The standard class factory.
#pragma once

#include "platform/com/com_ptr.h"

using InstanceCreator = HRESULT(IUnknown* outer, const IID& iid, void** object);

// The reference returned is the module's own and does not lock the module; any further reference does.
// Without a creator, the factory's class is not available. Null when memory has run out.
CComPtr<IClassFactory> CreateClassFactory(InstanceCreator* creator);
