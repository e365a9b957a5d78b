// The last step of a late-bound call: calling the function with the values of its parameters. One piece of
// code for ITypeInfo::Invoke and for a dispatch implementation that calls a function without arguments
// itself.
#pragma once

#include <cstring>

#include "platform/automation/dispatch.h"
#include "platform/automation/error_info.h"
#include "platform/automation/variant_types.h"
#include "platform/typelib/tables.h"

// The end of a call whose function failed with `status`: the error information that it left, if any, moves to
// *exception, which may be null. Returns DISP_E_EXCEPTION.
PLATFORM_API HRESULT InvokeFailed(HRESULT status, EXCEPINFO* exception);

// Whether a call without arguments has nothing to give the function but, perhaps, a place for its result.
inline bool IsBare(const FunctionRecord& function) { return function.description.Inputs().empty(); }

// ITypeInfo::Invoke of a call without arguments, for a function that ITypeInfo::GetBareFunction gave.
PLATFORM_API HRESULT InvokeBare(const FunctionRecord& function, void* instance, VARIANT* result,
                                EXCEPINFO* exception);

// A function that ITypeInfo::GetBareFunction gave, or none, with what a call of it needs to know of its
// result: for a dispatch implementation to keep.
struct BareCall {
    BareCall(const FunctionRecord* function = nullptr) : function(function) {
        if (!function) return;
        const FUNCDESC& description = function->description;
        // Without inputs, a parameter is the result.
        if (description.cParams == 1) resultType = description.rgParams[0].tdesc.vt;
        const size_t size = ValueSize(resultType);
        if (description.invkind != INVOKE_PROPERTYPUT && size <= sizeof(uint64_t)) plainSize = uint8_t(size);
    }
    explicit operator bool() const { return function != nullptr; }

    const FunctionRecord* function;
    VARTYPE resultType = VT_EMPTY;
    uint8_t plainSize = 0;  // the bytes of a result that is a plain value, else 0
};

// The first sizeof(T) bytes of `value`, read as a T.
template <class T>
uint64_t FirstBytes(const uint64_t& value) {
    T first;
    std::memcpy(&first, &value, sizeof(T));
    return first;
}

// InvokeBare, writing a plain result straight into *result. Copying a VARIANT there would read what the
// function has just written, in a wider piece than it was written, and so wait until it has reached memory.
inline HRESULT InvokeBare(const BareCall& call, void* instance, VARIANT* result, EXCEPINFO* exception) {
    // The function's own error information is told from an earlier call's by clearing the thread's first,
    // which the general way does: here there is none.
    if (call.plainSize == 0 || !result || threadErrorSlotToClear) [[unlikely]]
        return InvokeBare(*call.function, instance, result, exception);
    uint64_t value = 0;
    void* const resultPlace = &value;
    const void* const onlyValue = &resultPlace;
    if (const HRESULT status = call.function->binder(instance, &onlyValue); FAILED(status)) [[unlikely]]
        return InvokeFailed(status, exception);
    switch (call.plainSize) {
        case 1: value = FirstBytes<uint8_t>(value); break;
        case 2: value = FirstBytes<uint16_t>(value); break;
        case 4: value = FirstBytes<uint32_t>(value); break;
    }
    // As the general way leaves it: the type, zeros, and the value widened with zeros.
    const uint64_t header = call.resultType;
    std::memcpy(result, &header, sizeof(header));
    std::memcpy(&result->llVal, &value, sizeof(value));
    return S_OK;
}
