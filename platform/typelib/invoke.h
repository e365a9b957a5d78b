// A late-bound call of one function: matching its arguments to its parameters, converting them, calling it
// and reporting how it went.
#pragma once

#include "platform/typelib/calling.h"

// The caller's arguments, and what it takes to convert them.
struct CallArguments {
    const DISPPARAMS& given;
    std::span<const TypeRecord> types;
    LCID locale;
};

// Behaves as ITypeInfo::Invoke does once it has found the function.
HRESULT InvokeFunction(const FunctionRecord& function, void* instance, const CallArguments& arguments,
                       VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument);
