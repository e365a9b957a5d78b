#pragma once

#include "shared/lib/vz_error.h"

// The status that the action raises, or S_OK.
template <class Action>
HRESULT Raised(Action action) {
    try {
        action();
        return S_OK;
    } catch (const CComError& error) {
        return error.Error();
    }
}
