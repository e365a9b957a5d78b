// The last step of a late-bound call: calling the function with the values of its parameters. One piece of
// code for ITypeInfo::Invoke and for a dispatch implementation that calls a function without arguments
// itself.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/error_info.h"
#include "platform/typelib/tables.h"

// The end of a call whose function failed with `status`: the error information that it left, if any, moves to
// *exception, which may be null. Returns DISP_E_EXCEPTION.
PLATFORM_API HRESULT InvokeFailed(HRESULT status, EXCEPINFO* exception);

// Where a VARIANT keeps a value of the given type.
inline void* PlaceOfValue(VARIANT& variant, VARTYPE type) {
    return type == VT_VARIANT ? static_cast<void*>(&variant) : &variant.llVal;
}

// `value` receives the function's result, which moves to *result when the call succeeds.
inline HRESULT CallFunction(const FunctionRecord& function, void* instance, const void* const* values,
                            VARIANT& value, VARIANT* result, EXCEPINFO* exception) {
    // Many members fail with a bare status. What an earlier call left must not pass for their reason.
    ClearErrorInfo();
    if (const HRESULT status = function.binder(instance, values); FAILED(status))
        return InvokeFailed(status, exception);
    if (result && function.description.invkind != INVOKE_PROPERTYPUT) {
        *result = value;
    } else {
        VariantClear(&value);
    }
    return S_OK;
}

// Whether a call without arguments has nothing to give the function but, perhaps, a place for its result.
inline bool IsBare(const FunctionRecord& function) { return function.description.Inputs().empty(); }

// ITypeInfo::Invoke of a call without arguments, for a function that ITypeInfo::GetBareFunction gave.
inline HRESULT InvokeBare(const FunctionRecord& function, void* instance, VARIANT* result,
                          EXCEPINFO* exception) {
    VARIANT value{};
    void* resultPlace = nullptr;
    // Without inputs, a parameter is the result.
    if (function.description.cParams == 1) {
        const VARTYPE type = function.description.rgParams[0].tdesc.vt;
        if (type != VT_VARIANT) value.vt = type;
        resultPlace = PlaceOfValue(value, type);
    }
    const void* const onlyValue = &resultPlace;
    return CallFunction(function, instance, &onlyValue, value, result, exception);
}
