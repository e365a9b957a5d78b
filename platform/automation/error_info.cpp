#include "platform/automation/error_info.h"

#include "platform/automation/error_info_impl.h"
#include "platform/com/implements.h"

namespace {

using StandardErrorInfo = ErrorInfoImpl<Implements<IErrorInfo, ICreateErrorInfo>>;

// What a thread still holds when it ends is released.
thread_local CComPtr<IErrorInfo> threadErrorInfo;
// Whether the slot holds anything, and whether it has been made on the thread yet. Every late-bound call
// looks, and these cost no more to reach than globals. (Making the slot on each thread that uses it also
// keeps the leak checker of the sanitizer builds able to read the thread's storage after modules have been
// unloaded.)
[[gnu::tls_model("initial-exec")]] constinit thread_local bool threadHasErrorInfo = false;
[[gnu::tls_model("initial-exec")]] constinit thread_local bool threadSlotMade = false;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** creator) {
    if (!creator) return E_INVALIDARG;
    *creator = new (std::nothrow) StandardErrorInfo;
    return *creator ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info) {
    if (reserved != 0) return E_INVALIDARG;
    if (!info && !threadHasErrorInfo && threadSlotMade) return S_OK;
    threadSlotMade = true;
    // Set first: releasing what the slot held may set it again.
    threadHasErrorInfo = info != nullptr;
    threadErrorInfo = info;
    return S_OK;
}

HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info) {
    if (reserved != 0 || !info) return E_INVALIDARG;
    *info = threadErrorInfo.Detach();
    threadHasErrorInfo = false;
    return *info ? S_OK : S_FALSE;
}
