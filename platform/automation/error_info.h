// Error information: the words that go with a failure status, left on the thread for the caller to take.
#pragma once

#include "platform/automation/bstr.h"
#include "platform/com/unknown.h"

struct IErrorInfo : IUnknown {
    virtual HRESULT GetGUID(GUID* iid) = 0;
    virtual HRESULT GetSource(BSTR* source) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
    virtual HRESULT GetHelpContext(uint32_t* helpContext) = 0;
};
template <>
inline constexpr IID iid_of<IErrorInfo> = "{1CF2B120-547D-101B-8E65-08002B2BD119}"_guid;

struct ICreateErrorInfo : IUnknown {
    virtual HRESULT SetGUID(const GUID& iid) = 0;
    virtual HRESULT SetSource(const OLECHAR* source) = 0;
    virtual HRESULT SetDescription(const OLECHAR* description) = 0;
    virtual HRESULT SetHelpFile(const OLECHAR* helpFile) = 0;
    virtual HRESULT SetHelpContext(uint32_t helpContext) = 0;
};
template <>
inline constexpr IID iid_of<ICreateErrorInfo> = "{22F03340-547D-101B-8E65-08002B2BD119}"_guid;

struct ISupportErrorInfo : IUnknown {
    // S_OK when the methods of that interface leave error information, else S_FALSE.
    virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};
template <>
inline constexpr IID iid_of<ISupportErrorInfo> = "{DF0B3D60-548F-101B-8E65-08002B2BD119}"_guid;

// A new, blank standard error object, which also answers IErrorInfo.
PLATFORM_API HRESULT CreateErrorInfo(ICreateErrorInfo** creator);

// Replaces the calling thread's error information; null clears it. `reserved` must be 0.
PLATFORM_API HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info);

// Whether clearing the calling thread's error information has anything to do: the slot holds some, or has not
// been made yet. Every late-bound call clears, mostly an empty slot, so the test is inline and as cheap to
// reach as a global.
[[gnu::tls_model("initial-exec")]] PLATFORM_API extern constinit thread_local bool threadErrorSlotToClear;

// SetErrorInfo(0, nullptr), calling it only when there is something to do.
inline void ClearErrorInfo() {
    if (threadErrorSlotToClear) [[unlikely]]
        SetErrorInfo(0, nullptr);
}

// Takes the calling thread's error information, leaving it none. S_FALSE and null when it had none.
PLATFORM_API HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info);
