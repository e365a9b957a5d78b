#include "platform/automation/error_info.h"

#include "platform/automation/error_info_impl.h"
#include "platform/com/implements.h"

namespace {

using StandardErrorInfo = ErrorInfoImpl<Implements<IErrorInfo, ICreateErrorInfo>>;

// What a thread still holds when it ends is released.
thread_local CComPtr<IErrorInfo> threadErrorInfo;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** creator) {
    if (!creator) return E_INVALIDARG;
    *creator = new (std::nothrow) StandardErrorInfo;
    return *creator ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info) {
    if (reserved != 0) return E_INVALIDARG;
    threadErrorInfo = info;
    return S_OK;
}

HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info) {
    if (reserved != 0 || !info) return E_INVALIDARG;
    *info = threadErrorInfo.Detach();
    return *info ? S_OK : S_FALSE;
}
