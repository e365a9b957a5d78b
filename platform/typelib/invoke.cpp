#include "platform/typelib/invoke.h"

#include <algorithm>

#include "platform/automation/variant_types.h"
#include "platform/com/com_ptr.h"
#include "platform/typelib/calling.h"

namespace {

// Where a VARIANT keeps a value of the given type.
void* PlaceOfValue(VARIANT& variant, VARTYPE type) {
    return type == VT_VARIANT ? static_cast<void*>(&variant) : &variant.llVal;
}

// Gives `result` the type of the function's result, and returns where the function writes it.
void* PlaceOfResult(VARIANT& result, VARTYPE type) {
    if (type != VT_VARIANT) result.vt = type;
    return PlaceOfValue(result, type);
}

// `value` receives the function's result, which moves to *result when the call succeeds.
HRESULT CallFunction(const FunctionRecord& function, void* instance, const void* const* values,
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

// The mark that a caller puts in the place of an argument that it leaves out.
bool IsSkipped(const VARIANT& argument) {
    const bool isReference = argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal;
    const VARIANT& value = isReference ? *argument.pvarVal : argument;
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

bool NeedsNoConversion(const VARIANT& argument, VARTYPE type) {
    if (IsObjectType(type)) return false;
    if (type == VT_VARIANT) return !(argument.vt & VT_BYREF);
    return argument.vt == type;
}

// Replaces an object by its interface `iid`; no object stays none.
HRESULT ConvertToInterface(VARIANT& value, const IID& iid) {
    if (!IsObjectType(value.vt)) return DISP_E_TYPEMISMATCH;
    IUnknown* object = value.vt == VT_DISPATCH ? value.pdispVal : value.punkVal;
    if (!object) return S_OK;
    void* answer = nullptr;
    if (FAILED(object->QueryInterface(iid, &answer))) return DISP_E_TYPEMISMATCH;
    object->Release();
    value.vt = VT_UNKNOWN;
    value.punkVal = static_cast<IUnknown*>(answer);
    return S_OK;
}

// The values of the parameters during one call. An argument that already has the right type is passed where
// it lies; any other is converted in a copy, so the caller's arguments never change.
class CallFrame {
public:
    CallFrame(const FUNCDESC& function, const CallArguments& arguments, uint32_t* badArgument)
        : m_function(function),
          m_inputs(function.Inputs()),
          m_arguments(arguments),
          m_badArgument(badArgument) {}
    CallFrame(const CallFrame&) = delete;
    ~CallFrame() {
        for (VARIANT& copy : std::span(m_copies, m_copyCount)) VariantClear(&copy);
    }

    // Gives every parameter its value. The function will write its result, if it has one, into `result`.
    HRESULT Fill(VARIANT& result) {
        HRESULT status = MatchArguments();
        for (size_t i = 0; i < m_inputs.size() && SUCCEEDED(status); ++i) status = FillInput(i);
        if (PrepareResult(m_function, result, m_resultPlace)) m_values[m_inputs.size()] = &m_resultPlace;
        return status;
    }

    // Where the function writes its result, if it has one: in `result`, which takes its type.
    static bool PrepareResult(const FUNCDESC& function, VARIANT& result, void*& place) {
        if (function.cParams == function.Inputs().size()) return false;
        place = PlaceOfResult(result, function.Parameters().back().tdesc.vt);
        return true;
    }

    const void* const* Values() const { return m_values; }

private:
    bool IsPut() const { return m_function.invkind == INVOKE_PROPERTYPUT; }

    HRESULT MatchArguments() {
        const DISPPARAMS& given = m_arguments.given;
        const auto required = std::ranges::count(m_inputs, nullptr, &PARAMDESC::pvarDefault);
        if (given.cArgs > m_inputs.size() || given.cArgs < required) return DISP_E_BADPARAMCOUNT;

        const std::span names(given.rgdispidNamedArgs, given.cNamedArgs);
        if (IsPut() && std::ranges::count(names, DISPID_PROPERTYPUT) == 0) return DISP_E_PARAMNOTFOUND;

        const size_t positional = given.cArgs - given.cNamedArgs;
        for (size_t i = 0; i < m_inputs.size(); ++i) {
            m_sources[i] = i < positional ? &given.rgvarg[given.cArgs - 1 - i] : nullptr;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            const bool isNewValue = IsPut() && names[i] == DISPID_PROPERTYPUT;
            const size_t position = isNewValue ? m_inputs.size() - 1 : size_t(names[i]);
            if (position >= m_inputs.size() || m_sources[position]) {
                return Blame(given.rgvarg[i], DISP_E_PARAMNOTFOUND);
            }
            m_sources[position] = &given.rgvarg[i];
        }
        return S_OK;
    }

    HRESULT FillInput(size_t position) {
        const PARAMDESC& parameter = m_inputs[position];
        VARIANT* source = m_sources[position];
        if (!source || IsSkipped(*source)) {
            if (!parameter.pvarDefault) return DISP_E_PARAMNOTOPTIONAL;
            m_values[position] = &parameter.pvarDefault->llVal;
            return S_OK;
        }
        if (NeedsNoConversion(*source, parameter.tdesc.vt)) {
            m_values[position] = PlaceOfValue(*source, parameter.tdesc.vt);
            return S_OK;
        }
        VARIANT& copy = m_copies[m_copyCount++] = {};
        m_values[position] = PlaceOfValue(copy, parameter.tdesc.vt);
        HRESULT status = VariantCopyInd(&copy, source);
        if (SUCCEEDED(status)) status = Convert(copy, parameter.tdesc);
        return FAILED(status) ? Blame(*source, status) : S_OK;
    }

    HRESULT Convert(VARIANT& value, const TYPEDESC& type) const {
        if (type.vt == VT_VARIANT) return S_OK;
        if (IsObjectType(type.vt)) {
            return ConvertToInterface(value, m_arguments.types[type.hreftype].attributes.guid);
        }
        return VariantChangeTypeEx(&value, &value, m_arguments.locale, 0, type.vt);
    }

    HRESULT Blame(const VARIANT& argument, HRESULT status) const {
        if (m_badArgument) *m_badArgument = uint32_t(&argument - m_arguments.given.rgvarg);
        return status;
    }

    const FUNCDESC& m_function;
    const std::span<const PARAMDESC> m_inputs;
    const CallArguments& m_arguments;
    uint32_t* const m_badArgument;

    VARIANT* m_sources[kMaxParameters];  // the argument of each parameter; null where none was given
    const void* m_values[kMaxParameters];
    VARIANT m_copies[kMaxParameters];
    size_t m_copyCount = 0;
    void* m_resultPlace = nullptr;
};

bool IsWellFormed(const DISPPARAMS& given) {
    return given.cNamedArgs <= given.cArgs && (given.rgvarg || given.cArgs == 0) &&
           (given.rgdispidNamedArgs || given.cNamedArgs == 0);
}

void DescribeFailure(HRESULT status, EXCEPINFO& exception) {
    exception = {};
    exception.scode = status;
    CComPtr<IErrorInfo> error;
    if (GetErrorInfo(0, error.Out()) != S_OK) return;
    error->GetSource(&exception.bstrSource);
    error->GetDescription(&exception.bstrDescription);
    error->GetHelpFile(&exception.bstrHelpFile);
    error->GetHelpContext(&exception.dwHelpContext);
}

[[gnu::noinline]] HRESULT InvokeThroughFrame(const FunctionRecord& function, void* instance,
                                             const CallArguments& arguments, VARIANT* result,
                                             EXCEPINFO* exception, uint32_t* badArgument) {
    if (!IsWellFormed(arguments.given)) return E_INVALIDARG;
    VARIANT value{};
    CallFrame frame(function.description, arguments, badArgument);
    if (const HRESULT status = frame.Fill(value); FAILED(status)) return status;
    return CallFunction(function, instance, frame.Values(), value, result, exception);
}

}  // namespace

HRESULT InvokeFunction(const FunctionRecord& function, void* instance, const CallArguments& arguments,
                       VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) {
    const DISPPARAMS& given = arguments.given;
    if (given.cArgs == 0 && given.cNamedArgs == 0 && IsBare(function))
        return InvokeBare(function, instance, result, exception);
    return InvokeThroughFrame(function, instance, arguments, result, exception, badArgument);
}

HRESULT InvokeBare(const FunctionRecord& function, void* instance, VARIANT* result, EXCEPINFO* exception) {
    VARIANT value{};
    const FUNCDESC& description = function.description;
    // Without inputs, a parameter is the result.
    void* resultPlace =
        description.cParams == 1 ? PlaceOfResult(value, description.rgParams[0].tdesc.vt) : nullptr;
    const void* const onlyValue = &resultPlace;
    return CallFunction(function, instance, &onlyValue, value, result, exception);
}

HRESULT InvokeFailed(HRESULT status, EXCEPINFO* exception) {
    if (exception) DescribeFailure(status, *exception);
    return DISP_E_EXCEPTION;
}
