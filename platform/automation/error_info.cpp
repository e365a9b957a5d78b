#include "platform/automation/error_info.h"

#include "platform/automation/error_info_impl.h"
#include "platform/com/implements.h"

namespace {

using StandardErrorInfo = ErrorInfoImpl<Implements<IErrorInfo, ICreateErrorInfo>>;

// What a thread still holds when it ends is released.
thread_local CComPtr<IErrorInfo> threadErrorInfo;

}  // namespace

// True at first, for the slot is made on the thread by its first use. (Making it on each thread that clears
// it also keeps the leak checker of the sanitizer builds able to read the thread's storage after modules have
// been unloaded.)
constinit thread_local bool threadErrorSlotToClear = true;

HRESULT CreateErrorInfo(ICreateErrorInfo** creator) {
    if (!creator) return E_INVALIDARG;
    *creator = new (std::nothrow) StandardErrorInfo;
    return *creator ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info) {
    if (reserved != 0) return E_INVALIDARG;
    if (!info && !threadErrorSlotToClear) return S_OK;
    // Set first: releasing what the slot held may set it again.
    threadErrorSlotToClear = info != nullptr;
    threadErrorInfo = info;
    return S_OK;
}

HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info) {
    if (reserved != 0 || !info) return E_INVALIDARG;
    *info = threadErrorInfo.Detach();
    threadErrorSlotToClear = false;
    return *info ? S_OK : S_FALSE;
}
