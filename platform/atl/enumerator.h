// The standard enumerator of VARIANTs.
#pragma once

#include <vector>

#include "platform/automation/dispatch.h"

// An IEnumVARIANT that owns the items; its clones share them.
HRESULT CreateVariantEnumerator(std::vector<CComVariant> items, IUnknown** enumerator);
