/*
 * Builds error information, raises it as a CComError and turns statuses into words. ThrowError and
 * RaiseWithLocation go through BuildErrorInfo, which adds this module's name, to
 * CreateErrorInfoObject, which makes and fills the object. CheckHResult and MakeComError start
 * from what a call has left on the thread, and ComErrorToHResult puts an error's information back
 * there. Steps that merely enrich an error run inside Attempt, so if one raises, the status still
 * reaches the caller, with less information or none.
 */
#include "shared/lib/vz_error.h"

#include <climits>
#include <cstdio>

#include "platform/os/system_message.h"
#include "platform/os/unicode.h"
#include "shared/lib/modulefilename.h"
#include "shared/lib/vzbstrformat.h"
#include "siblings/errorinfo/extended_error_info.h"

namespace {

// The statuses that stand for a dispatch interface's own error numbers, counted from 1 after the base.
constexpr uint32_t kDispatchErrorBase = 0x80040200;
constexpr uint32_t kLastDispatchError = 0x8004FFFF;

constexpr int32_t kNoLine = -1;

// Its address tells which module this copy of the code is in.
constexpr char kInThisModule = 0;

// For the steps that only add words to a failure: their own failure must not take its place.
template <class Step>
bool Attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const CComError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

std::u16string_view SystemMessageLine(HRESULT status, LANGID language) {
    std::u16string_view text = GetSystemMessage(status, language);
    // Takes off one line ending, so that the message can stand inside a longer line such as the
    // one CheckHResult makes.
    if (text.ends_with(u'\n')) text.remove_suffix(text.ends_with(u"\r\n") ? 2 : 1);
    return text;
}

std::u16string UnknownErrorText(HRESULT status) {
    // Needs at most 16 characters of text, 8 hexadecimal digits and the terminating zero: 25 of
    // the 32.
    char text[32];
    std::snprintf(text, sizeof text, "Unknown error 0x%X", uint32_t(status));
    return ToUtf16(text);
}

std::u16string StatusMessage(HRESULT status) {
    const std::u16string_view text = SystemMessageLine(status, LANG_USER_DEFAULT);
    if (!text.empty()) return std::u16string(text);
    const auto code = uint32_t(status);
    // The base itself has no number: without a system message 0x80040205 gives "IDispatch error
    // #5", but 0x80040200 gives "Unknown error 0x80040200".
    if (code <= kDispatchErrorBase || code > kLastDispatchError) return UnknownErrorText(status);
    return ToUtf16("IDispatch error #" + std::to_string(code - kDispatchErrorBase));
}

CComPtr<IErrorInfo> TakeThreadErrorInfo() {
    CComPtr<IErrorInfo> info;
    // This moves the information off the thread, so a second call finds none until another error
    // is set.
    GetErrorInfo(0, info.Out());
    return info;
}

// A rich error can hold only another rich error, so a plain one is copied into one.
CComPtr<IExtendedErrorInfo> ToRichError(HRESULT status, IErrorInfo* error) {
    CComPtr<IExtendedErrorInfo> rich = QueryAs<IExtendedErrorInfo>(error);
    if (rich || !error) return rich;

    ErrorRecord record{.status = status, .line = kNoLine};
    // The record just borrows these strings, so they have to live until CreateErrorInfoObject has
    // returned.
    CComBSTR description, helpFile, source;
    error->GetDescription(description.Out());
    error->GetGUID(&record.iid);
    error->GetHelpContext(&record.helpContext);
    error->GetHelpFile(helpFile.Out());
    error->GetSource(source.Out());
    record.description = description;
    record.helpFile = helpFile;
    record.source = source;

    CComPtr<IErrorInfo> wrapper;
    // The record has no inner error, so when FillRichError calls ToRichError again it gets null at
    // once, and the recursion ends there.
    CreateErrorInfoObject(wrapper.Out(), record);
    return QueryAs<IExtendedErrorInfo>(wrapper);
}

void FillRichError(IExtendedErrorInfo& error, const ErrorRecord& record) {
    const CComPtr<IExtendedErrorInfo> inner = ToRichError(record.innerStatus, record.innerError);
    error.put_Status(record.status);
    error.put_Source(CComBSTR(record.source));
    error.put_Description(CComBSTR(record.description));
    error.put_SourceFile(CComBSTR(record.sourceFile));
    error.put_Line(record.line);
    error.put_InnerError(inner);
}

void FillStandardError(ICreateErrorInfo& error, const ErrorRecord& record) {
    error.SetDescription(record.description);
    error.SetSource(record.source);
    error.SetGUID(record.iid);
    error.SetHelpContext(record.helpContext);
    error.SetHelpFile(record.helpFile);
}

}  // namespace

std::u16string CComError::Description() const {
    CComBSTR description;
    if (m_info) m_info->GetDescription(description.Out());
    return std::u16string(description.View());
}

const std::u16string& CComError::ErrorMessage() const {
    if (m_message.empty()) m_message = StatusMessage(m_status);
    return m_message;
}

void CreateErrorInfoObject(IErrorInfo** info, const ErrorRecord& record) {
    if (!info) return;
    *info = nullptr;
    Attempt([&] {
        CComPtr<IExtendedErrorInfo> rich;
        CComPtr<ICreateErrorInfo> creator;
        if (SUCCEEDED(rich.CoCreateInstance(CLSID_ExtendedErrorInfo))) {
            QueryInterface(rich, creator.Out());
            QueryInterface(rich, info);
        } else {
            CreateErrorInfo(creator.Out());
            QueryInterface(creator, info);
        }
        if (!*info) return;
        // A rich object that also has ICreateErrorInfo is filled through both interfaces, because
        // the interface id and the help fields are set through ICreateErrorInfo alone. If a step
        // raises here, the caller keeps the object with the fields set so far.
        if (rich) FillRichError(*rich, record);
        if (creator) FillStandardError(*creator, record);
    });
}

void BuildErrorInfo(IErrorInfo** info, LANGID, HRESULT status, const OLECHAR* description,
                    const OLECHAR* sourceFile, int32_t line, HRESULT innerStatus, IErrorInfo* innerError) {
    OLECHAR source[MAX_PATH];
    GetModuleFileTitle(source, MAX_PATH);
    CreateErrorInfoObject(info, {
                                    .status = status,
                                    .description = description,
                                    .source = source,
                                    .sourceFile = sourceFile,
                                    .line = line,
                                    .innerStatus = innerStatus,
                                    .innerError = innerError,
                                });
}

void GetModuleFileTitle(OLECHAR* buffer, uint32_t capacity) {
    // Room for any path: one that is cut short loses just the part that is wanted here.
    OLECHAR path[PATH_MAX];
    uint32_t length = 0;
    Attempt([&] {
        length = GetModuleFileNameUnicode(GetModuleHandleFromAddress(&kInThisModule), path, PATH_MAX);
    });
    // After a failure the length is 0 and `path` may never have been written, so it is not read.
    const std::u16string_view fullName = length > 0 ? path : u"";
    // Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole name.
    // "/opt/a/libx.so" has its last slash at 6 and gives "libx.so".
    CopyTruncated(fullName.substr(fullName.rfind(u'/') + 1), buffer, capacity);
}

CComBSTR GetSystemErrorText(LANGID language, HRESULT status) {
    std::u16string_view text = SystemMessageLine(status, language);
    // Unlike StatusMessage, this does not name dispatch error numbers: with no system message
    // 0x80040205 becomes "Unknown error 0x80040205".
    if (text.empty()) text = SystemMessageLine(status, LANG_USER_DEFAULT);
    return text.empty() ? CComBSTR(UnknownErrorText(status)) : CComBSTR(text);
}

void ThrowError(LANGID language, HRESULT status, const OLECHAR* description, const OLECHAR* sourceFile,
                int32_t line, IExtendedErrorInfo* innerError) {
    // Stays null if building fails before there is an object, and the status is then raised on its
    // own.
    CComPtr<IErrorInfo> info;
    Attempt([&] {
        const CComBSTR systemText = description ? CComBSTR() : GetSystemErrorText(language, status);
        HRESULT innerStatus = S_OK;
        if (innerError) innerError->get_Status(&innerStatus);
        BuildErrorInfo(info.Out(), language, status, description ? description : systemText.Get(), sourceFile,
                       line, innerStatus, QueryAs<IErrorInfo>(innerError));
    });
    throw CComError(status, info);
}

void CheckHResult(const OLECHAR* sourceFile, int32_t line, HRESULT status, const OLECHAR* context) {
    if (SUCCEEDED(status)) return;
    // Taking the information here clears it from the thread and keeps it for the case below where
    // the description cannot be made. Otherwise ThrowError raises a new error without it.
    const CComError failure(status, TakeThreadErrorInfo());
    CVZBstr description;
    const bool described = Attempt([&] {
        description =
            CVZBstrFormat(u"%1 - %2").AddArgument(failure.ErrorMessage().c_str()).AddArgument(context).Str();
    });
    if (!described) throw failure;
    ThrowError(LANG_USER_DEFAULT, status, description, sourceFile, line);
}

void RaiseWithLocation(const OLECHAR* sourceFile, int32_t line, const CComError& error) {
    if (!sourceFile) throw error;
    CComPtr<IErrorInfo> info;
    Attempt([&] {
        // Error information counts even if its description is empty; the system's message is used
        // just when there is none.
        const std::u16string description = error.ErrorInfo() ? error.Description() : error.ErrorMessage();
        BuildErrorInfo(info.Out(), LANG_USER_DEFAULT, error.Error(), description.c_str(), sourceFile, line,
                       error.Error(), error.ErrorInfo());
    });
    // The original still carries its own information, which a bare status would lose.
    if (!info) throw error;
    throw CComError(error.Error(), info);
}

CComError MakeComError(HRESULT status, const IID&, IUnknown*) {
    return FAILED(status) ? CComError(status, TakeThreadErrorInfo()) : CComError(status);
}

CComError MakeComErrorIfSupported(HRESULT status, IUnknown* object, const IID& iid) {
    const auto support = QueryAs<ISupportErrorInfo>(object);
    // The answer "no" is S_FALSE, which SUCCEEDED would let through, so the comparison is with
    // S_OK.
    const bool leavesInfo = support && support->InterfaceSupportsErrorInfo(iid) == S_OK;
    return leavesInfo ? MakeComError(status, iid, object) : CComError(status);
}

HRESULT ComErrorToHResult(const CComError& error) {
    SetErrorInfo(0, error.ErrorInfo());
    return error.Error();
}
