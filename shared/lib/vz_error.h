// How failures travel. Inside a method a failure is raised as a CComError; at the method's boundary it turns
// back into a status, and its error information is left on the thread for the caller.
//
// The `sourceFile` of a raise site is its short name, never a build path: callers get to read it.
#pragma once

#include <string>

#include "platform/automation/error_info.h"
#include "platform/com/com_ptr.h"
#include "platform/os/language.h"

struct IExtendedErrorInfo;

// The raised error. It is no std::exception, since those all stand for memory having run out.
class CComError {
public:
    explicit CComError(HRESULT status, IErrorInfo* info = nullptr) : m_status(status), m_info(info) {}

    HRESULT Error() const { return m_status; }
    // May be null.
    CComPtr<IErrorInfo> ErrorInfo() const { return m_info; }
    // What the error information says; empty without any.
    std::u16string Description() const;
    // What the system says of the status, or else its number in words.
    const std::u16string& ErrorMessage() const;

private:
    HRESULT m_status;
    CComPtr<IErrorInfo> m_info;
    mutable std::u16string m_message;
};

// Building error information. None of these raises.

struct ErrorRecord {
    HRESULT status = S_OK;
    const OLECHAR* description = nullptr;
    const OLECHAR* source = nullptr;
    const OLECHAR* sourceFile = nullptr;
    int32_t line = 0;
    IID iid = IID_NULL;
    const OLECHAR* helpFile = nullptr;
    uint32_t helpContext = 0;
    HRESULT innerStatus = S_OK;
    IErrorInfo* innerError = nullptr;
};

// The rich error object where its class is registered. Else the standard one, which has no place for the
// statuses, the source file, the line and the inner error. Null when neither can be had.
void CreateErrorInfoObject(IErrorInfo** info, const ErrorRecord& record);

// The same with this module as the source. The language is not used.
void BuildErrorInfo(IErrorInfo** info, LANGID language, HRESULT status, const OLECHAR* description,
                    const OLECHAR* sourceFile, int32_t line, HRESULT innerStatus, IErrorInfo* innerError);

// This module's file name without its folder, cut to the capacity and terminated.
void GetModuleFileTitle(OLECHAR* buffer, uint32_t capacity);

// Raising.

// The system's message in the language, else in the user's, else "Unknown error 0x...".
CComBSTR GetSystemErrorText(LANGID language, HRESULT status);

// Raises a status with new error information. A null description stands for GetSystemErrorText.
[[noreturn]] void ThrowError(LANGID language, HRESULT status, const OLECHAR* description,
                             const OLECHAR* sourceFile, int32_t line,
                             IExtendedErrorInfo* innerError = nullptr);

// Raises a failure status as "<system message> - <context>". What the failed call left on the thread is
// dropped.
void CheckHResult(const OLECHAR* sourceFile, int32_t line, HRESULT status, const OLECHAR* context);

// Passes on another object's error as the inner error of a new one; with a null source file, unchanged.
[[noreturn]] void RaiseWithLocation(const OLECHAR* sourceFile, int32_t line, const CComError& error);

// The error for a status that a call has just returned. A failure takes the thread's error information along,
// whatever the interface and the object are.
CComError MakeComError(HRESULT status, const IID& iid, IUnknown* object);

// The same, but the thread's information is taken only when the object says that it leaves some for `iid`.
CComError MakeComErrorIfSupported(HRESULT status, IUnknown* object, const IID& iid);

// The boundary.

// Replaces the thread's error information with the error's, which may be none, and returns the status.
HRESULT ComErrorToHResult(const CComError& error);

// Runs the body of an interface method. Only a raised error touches the thread's error information: a status
// that the body returns does not, nor does the E_OUTOFMEMORY that a standard-library exception becomes.
template <class Body>
HRESULT MethodBoundary(Body&& body) {
    try {
        return body();
    } catch (const CComError& error) {
        return ComErrorToHResult(error);
    } catch (const std::exception&) {
        return E_OUTOFMEMORY;
    }
}
