// A module whose one function fails.

#include "shared/lib/vz_error.h"

MODULE_EXPORT HRESULT Fail() {
    return MethodBoundary([] {
        CheckHResult(u"module.cpp", 1, E_FAIL, u"Fail");
        return S_OK;
    });
}
