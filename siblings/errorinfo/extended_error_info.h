// The rich error object: error information that also tells the status, where it was raised, and which error
// it passes on. It answers IErrorInfo and ICreateErrorInfo too, with the same source and description.
#pragma once

#include "platform/automation/dispatch.h"

inline constexpr CLSID CLSID_ExtendedErrorInfo = "{DD2F2151-6244-41C5-B040-D4733763D24F}"_guid;

struct IExtendedErrorInfo : IDispatch {
    virtual HRESULT get_Status(HRESULT* status) = 0;
    virtual HRESULT put_Status(HRESULT status) = 0;
    // Two slots that nothing here uses.
    virtual HRESULT Reserved9() = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT get_Source(BSTR* source) = 0;
    virtual HRESULT put_Source(BSTR source) = 0;
    virtual HRESULT get_Description(BSTR* description) = 0;
    virtual HRESULT put_Description(BSTR description) = 0;
    virtual HRESULT get_SourceFile(BSTR* sourceFile) = 0;
    virtual HRESULT put_SourceFile(BSTR sourceFile) = 0;
    virtual HRESULT get_Line(int32_t* line) = 0;
    virtual HRESULT put_Line(int32_t line) = 0;
    virtual HRESULT get_InnerError(IExtendedErrorInfo** inner) = 0;
    virtual HRESULT put_InnerError(IExtendedErrorInfo* inner) = 0;
};
template <>
inline constexpr IID iid_of<IExtendedErrorInfo> = "{E51F4753-4443-11D3-9D7F-00902741EE80}"_guid;
