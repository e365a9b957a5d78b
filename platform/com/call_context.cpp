/*
 * Keeps one uncounted pointer per thread, so switching and asking need no lock, and one thread
 * never sees the context of another.
 */
#include "platform/com/call_context.h"

namespace {

thread_local IUnknown* callContext = nullptr;

}  // namespace

HRESULT CoSwitchCallContext(IUnknown* object, IUnknown** replaced) {
    if (!replaced) return E_POINTER;
    *replaced = callContext;
    callContext = object;
    return S_OK;
}

HRESULT CoGetCallContext(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return callContext ? callContext->QueryInterface(iid, object) : RPC_E_CALL_COMPLETE;
}
