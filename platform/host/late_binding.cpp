#include "platform/host/late_binding.h"

#include <algorithm>
#include <string>

#include "platform/automation/error_info.h"
#include "platform/com/com_ptr.h"
#include "platform/os/system_message.h"

namespace {

// Replaces the thread's error information, as a member that raised an error does.
void LeaveErrorInfo(const OLECHAR* description, const OLECHAR* source = nullptr,
                    const OLECHAR* helpFile = nullptr, uint32_t helpContext = 0) {
    CComPtr<ICreateErrorInfo> error;
    HRESULT status = CreateErrorInfo(error.Out());
    if (SUCCEEDED(status)) status = error->SetDescription(description);
    if (SUCCEEDED(status)) status = error->SetSource(source);
    if (SUCCEEDED(status)) status = error->SetHelpFile(helpFile);
    if (SUCCEEDED(status)) status = error->SetHelpContext(helpContext);
    if (SUCCEEDED(status)) SetErrorInfo(0, QueryAs<IErrorInfo>(error));
}

// The member's error information, which Invoke has taken from the thread into `exception`, goes back to the
// thread, where the caller of a member called by its name finds it as after a direct call.
void HandBack(const EXCEPINFO& exception) {
    if (!exception.bstrDescription && !exception.bstrSource) return;
    LeaveErrorInfo(exception.bstrDescription, exception.bstrSource, exception.bstrHelpFile,
                   exception.dwHelpContext);
}

// A call that never reached the member says which member it was and what was wrong with it:
// "Width: The value is not of the required type."
void DescribeRefusal(const OLECHAR* name, HRESULT status) {
    try {
        const std::u16string_view words = GetSystemMessage(status, LANG_USER_DEFAULT);
        std::u16string description = name ? name : u"";
        description += u": ";
        description += words.substr(0, words.find_last_not_of(u"\r\n") + 1);
        LeaveErrorInfo(description.c_str());
    } catch (const std::bad_alloc&) {
    }
}

HRESULT InvokeByName(IDispatch* object, const OLECHAR* name, uint16_t flags,
                     std::vector<CComVariant>& arguments, VARIANT* result) {
    if (!object) return E_POINTER;
    DISPID member = DISPID_UNKNOWN;
    if (const HRESULT status = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member);
        FAILED(status)) {
        DescribeRefusal(name, status);
        return status;
    }

    std::ranges::reverse(arguments);
    DISPID putArgument = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &putArgument, uint32_t(arguments.size()),
                          flags == DISPATCH_PROPERTYPUT};
    EXCEPINFO exception{};
    const HRESULT status = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result,
                                          &exception, nullptr);
    if (status == DISP_E_EXCEPTION) {
        HandBack(exception);
    } else if (FAILED(status)) {
        DescribeRefusal(name, status);
    }
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        SysFreeString(text);
    return status == DISP_E_EXCEPTION && FAILED(exception.scode) ? exception.scode : status;
}

}  // namespace

HRESULT GetProperty(IDispatch* object, const OLECHAR* name, VARIANT* value,
                    std::vector<CComVariant> indexes) {
    return InvokeByName(object, name, DISPATCH_PROPERTYGET, indexes, value);
}

HRESULT PutProperty(IDispatch* object, const OLECHAR* name, CComVariant value,
                    std::vector<CComVariant> indexes) {
    return CatchOutOfMemory([&] {
        indexes.push_back(std::move(value));
        return InvokeByName(object, name, DISPATCH_PROPERTYPUT, indexes, nullptr);
    });
}

HRESULT CallMethod(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> arguments,
                   VARIANT* result) {
    return InvokeByName(object, name, DISPATCH_METHOD, arguments, result);
}
