// Calling an object's members by name, as a script does.
#pragma once

#include <vector>

#include "platform/automation/dispatch.h"

// Arguments are given in the order of the parameters. When the member itself fails, the result is its own
// status rather than DISP_E_EXCEPTION, and its error information is on the thread, as after a direct call.
// A call that fails before it reaches the member (an unknown name, an argument of the wrong type or out of
// range, too many or too few of them) leaves error information that names the member and what was wrong:
// "Width: The value is not of the required type."
HRESULT GetProperty(IDispatch* object, const OLECHAR* name, VARIANT* value,
                    std::vector<CComVariant> indexes = {});
HRESULT PutProperty(IDispatch* object, const OLECHAR* name, CComVariant value,
                    std::vector<CComVariant> indexes = {});
HRESULT CallMethod(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> arguments = {},
                   VARIANT* result = nullptr);
