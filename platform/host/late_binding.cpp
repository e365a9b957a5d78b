#include "platform/host/late_binding.h"

#include <algorithm>

#include "platform/automation/error_info.h"
#include "platform/com/com_ptr.h"

namespace {

// The member's error information, which Invoke has taken from the thread into `exception`, goes back to the
// thread, where the caller of a member called by its name finds it as after a direct call.
void HandBack(const EXCEPINFO& exception) {
    if (!exception.bstrDescription && !exception.bstrSource) return;
    CComPtr<ICreateErrorInfo> error;
    HRESULT status = CreateErrorInfo(error.Out());
    if (SUCCEEDED(status)) status = error->SetDescription(exception.bstrDescription);
    if (SUCCEEDED(status)) status = error->SetSource(exception.bstrSource);
    if (SUCCEEDED(status)) status = error->SetHelpFile(exception.bstrHelpFile);
    if (SUCCEEDED(status)) status = error->SetHelpContext(exception.dwHelpContext);
    if (SUCCEEDED(status)) SetErrorInfo(0, QueryAs<IErrorInfo>(error));
}

HRESULT InvokeByName(IDispatch* object, const OLECHAR* name, uint16_t flags,
                     std::vector<CComVariant>& arguments, VARIANT* result) {
    if (!object) return E_POINTER;
    DISPID member = DISPID_UNKNOWN;
    if (const HRESULT status = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member);
        FAILED(status))
        return status;

    std::ranges::reverse(arguments);
    DISPID putArgument = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &putArgument, uint32_t(arguments.size()),
                          flags == DISPATCH_PROPERTYPUT};
    EXCEPINFO exception{};
    const HRESULT status = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result,
                                          &exception, nullptr);
    if (status == DISP_E_EXCEPTION) HandBack(exception);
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
