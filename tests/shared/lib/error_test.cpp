/*
 * Follows an error from the place where it is raised to the caller, who gets a status and, through
 * the thread's error object, a description, a source and perhaps a chain of inner errors. Call
 * plays the method that fails, and TakeInfo with Describe plays the caller that reads the result.
 * The thread's single error object is state shared by nearly all of these tests, so what is left
 * on it before a raise matters. Further tests cover the wording of statuses and the cases in which
 * the thread's object must stay untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "objectmodels/lib/nesting.h"
#include "platform/com/implements.h"
#include "platform/host/xml_document.h"
#include "platform/os/library.h"
#include "platform/os/system_message.h"
#include "platform/os/unicode.h"
#include "shared/lib/vz_error.h"
#include "siblings/errorinfo/extended_error_info.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/environment.h"

namespace {

// A body that returns normally gives S_OK; an exception becomes the status that MethodBoundary
// makes of it.
HRESULT Call(const std::function<void()>& body) {
    return MethodBoundary([&] {
        body();
        return S_OK;
    });
}

// GetErrorInfo hands the object over and clears it from the thread, so a second call returns null
// until another error is left.
CComPtr<IErrorInfo> TakeInfo() {
    CComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Out());
    return info;
}

// Leaves a standard error object on the thread, as another component would.
CComPtr<IErrorInfo> LeavePlainInfo() {
    CComPtr<ICreateErrorInfo> creator;
    CreateErrorInfo(creator.Out());
    creator->SetDescription(u"Plain");
    creator->SetSource(u"other.so");
    creator->SetGUID(iid_of<IDispatch>);
    creator->SetHelpFile(u"other.hlp");
    creator->SetHelpContext(7);
    const auto info = QueryAs<IErrorInfo>(creator);
    // The thread keeps its own reference. The one returned lets a test check later that it meets
    // the very same object.
    SetErrorInfo(0, info);
    return info;
}

// "description|source", then for a rich error "|status|file:line" and " < " before its inner error.
std::string Describe(IErrorInfo* info) {
    if (!info) return "none";
    CComBSTR description, source, file;
    info->GetDescription(description.Out());
    info->GetSource(source.Out());
    std::ostringstream text;
    text << ToUtf8(description.View()) << '|' << ToUtf8(source.View());
    // Standard error objects lack this interface, so their text ends after the source. For a rich
    // one the inner error is described by recursion, which gives the whole chain from the
    // outermost error inwards.
    if (const auto rich = QueryAs<IExtendedErrorInfo>(info)) {
        int32_t status = 0, line = 0;
        CComPtr<IExtendedErrorInfo> inner;
        rich->get_Status(&status);
        rich->get_SourceFile(file.Out());
        rich->get_Line(&line);
        rich->get_InnerError(inner.Out());
        // The status is written in hexadecimal, and the stream is set back to decimal for the line
        // number.
        text << '|' << std::hex << status << '|' << ToUtf8(file.View()) << ':' << std::dec << line;
        if (inner) text << " < " << Describe(QueryAs<IErrorInfo>(inner));
    }
    return text.str();
}

// Turns a failed status and whatever information the thread holds into an exception raised again
// from outer.cpp:20, as a caller does with a failed call.
void PassOn(HRESULT status) { RaiseWithLocation(u"outer.cpp", 20, MakeComError(status, IID_NULL, nullptr)); }

// The parameter says whether the rich error object is registered.
class Errors : public testing::TestWithParam<bool> {
protected:
    Errors() {
        // The members already exist when this body runs, so the registration goes into the test's
        // own registry. Without it, errors arrive as standard objects.
        if (GetParam()) RegisterModule(ERRORINFO_PATH);
    }
    // The thread outlives the test; an object left on it would reach the next one.
    ~Errors() override { SetErrorInfo(0, nullptr); }

    const ScopedRegistry m_registry;
};
INSTANTIATE_TEST_SUITE_P(, Errors, testing::Bool(),
                         [](const auto& info) { return info.param ? "Rich" : "Standard"; });

TEST_P(Errors, ReachTheCallerWithTheirChain) {
    // Both kinds of object share the first text, and the second is appended only when the rich
    // object is registered. Each body must end in E_FAIL.
    const struct {
        std::function<void()> body;
        std::string standard;
        std::string richOnly;
    } cases[] = {
        {[] {
             // The object left behind has nothing to do with this failure, so "Plain" must not
             // appear. The context is added as it stands, with %1 not expanded.
             LeavePlainInfo();
             CheckHResult(u"a.cpp", 10, E_FAIL, u"Areas %1");
         },
         "The operation failed. - Areas %1|vzshared_test", "|80004005|a.cpp:10"},
        {[] { ThrowError(LANG_JAPANESE, E_FAIL, nullptr, u"a.cpp", 10); },
         "The operation failed.|vzshared_test", "|80004005|a.cpp:10"},
        {[] { PassOn(E_FAIL); }, "The operation failed.|vzshared_test", "|80004005|outer.cpp:20"},
        {[] {
             // The plain text is taken over, but the source becomes this module. In the rich form
             // the plain object is wrapped as the inner error; it knows no file or line, hence the
             // empty name and -1, and it is given the status that was passed on.
             LeavePlainInfo();
             PassOn(E_FAIL);
         },
         "Plain|vzshared_test", "|80004005|outer.cpp:20 < Plain|other.so|80004005|:-1"},
        {[] { PassOn(Call([] { ThrowError(0, E_FAIL, u"Inner", u"a.cpp", 10); })); }, "Inner|vzshared_test",
         "|80004005|outer.cpp:20 < Inner|vzshared_test|80004005|a.cpp:10"},
        {[] {
             // The first error is taken off the thread and handed over as the inner one. It keeps
             // its own status, 80004003, beneath the outer 80004005.
             Call([] { ThrowError(0, E_POINTER, u"Inner", u"a.cpp", 10); });
             ThrowError(0, E_FAIL, u"Outer", u"b.cpp", 30, QueryAs<IExtendedErrorInfo>(TakeInfo()));
         },
         "Outer|vzshared_test", "|80004005|b.cpp:30 < Inner|vzshared_test|80004003|a.cpp:10"},
        {[] { RaiseWithLocation(nullptr, 0, CComError(E_FAIL, LeavePlainInfo())); }, "Plain|other.so", ""},
        {[] {
             // An exception that carries no object must clear the thread, or the caller would read
             // "Plain" as the reason for this failure.
             LeavePlainInfo();
             throw CComError(E_FAIL);
         },
         "none", ""},
    };
    for (const auto& [body, standard, richOnly] : cases) {
        EXPECT_EQ(Call(body), E_FAIL);
        EXPECT_EQ(Describe(TakeInfo()), GetParam() ? standard + richOnly : standard);
    }
}

TEST_P(Errors, KeepTheirStatusWhenMemoryRunsOut) {
    const auto plain = LeavePlainInfo();
    const std::function<void()> raisers[] = {[] { CheckHResult(u"a.cpp", 10, E_FAIL, u"Areas"); },
                                             [] { ThrowError(0, E_FAIL, nullptr, u"a.cpp", 10); },
                                             [] { PassOn(E_FAIL); }};
    for (const auto& raise : raisers) {
        Call(raise);  // loads the rich error's module
        FailEachAllocation(
            [&] {
                // A raise replaces or clears the thread's object, so it is put back to give each
                // run the same start.
                SetErrorInfo(0, plain);
                return Call(raise);
            },
            [](HRESULT status, bool) { EXPECT_EQ(status, E_FAIL); });
    }
}

TEST(ErrorChain, AWrappedPlainErrorKeepsItsHelpAndInterface) {
    const ScopedRegistry registry;
    RegisterModule(ERRORINFO_PATH);
    LeavePlainInfo();
    Call([] { PassOn(E_FAIL); });
    CComPtr<IExtendedErrorInfo> inner;
    // The object on the thread is the wrapper that PassOn raised; the plain error's details are
    // found one step further in.
    QueryAs<IExtendedErrorInfo>(TakeInfo())->get_InnerError(inner.Out());

    const auto info = QueryAs<IErrorInfo>(inner);
    GUID iid;
    CComBSTR helpFile;
    uint32_t helpContext = 0;
    info->GetGUID(&iid);
    info->GetHelpFile(helpFile.Out());
    info->GetHelpContext(&helpContext);
    // PassOn gives IID_NULL for the outer error, so this value can only come from the plain
    // object.
    EXPECT_EQ(iid, iid_of<IDispatch>);
    EXPECT_EQ(helpFile.View(), u"other.hlp");
    EXPECT_EQ(helpContext, 7u);
}

TEST(ErrorSource, IsTheRaisingModuleHoweverLongItsPath) {
    const ScratchFolder scratch;
    // Two names of 200 characters stay within the usual limit of 255 for one name but take the
    // path well beyond the 260 of MAX_PATH.
    const auto path = scratch / std::string(200, 'a') / std::string(200, 'b') / "deep.so";
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(RAISING_MODULE_PATH, path);
    LoadedLibrary module(LoadLibrary(path.u16string().c_str()));
    ASSERT_TRUE(module);
    EXPECT_EQ(GetExport<HRESULT()>(module.get(), "Fail")(), E_FAIL);

    // The module goes before its error is read. The object must therefore hold copies of its texts
    // and must not keep the module loaded.
    module.reset();
    EXPECT_EQ(GetModuleHandle(path.u16string().c_str()), nullptr);
    EXPECT_EQ(Describe(TakeInfo()), "The operation failed. - Fail|deep.so");
}

TEST(ErrorText, FallsBackOnTheNumber) {
    // The second column is the text of CComError, the third that of the system. They differ only
    // above 0x80040200 and up to 0x8004FFFF, where CComError counts from that base: 0x8004FFFF -
    // 0x80040200 is 65023.
    const std::tuple<uint32_t, const char*, const char*> cases[] = {
        {0x80040154, "The class is not registered.", "The class is not registered."},
        {0x80040200, "Unknown error 0x80040200", "Unknown error 0x80040200"},
        {0x80040201, "IDispatch error #1", "Unknown error 0x80040201"},
        {0x8004FFFF, "IDispatch error #65023", "Unknown error 0x8004FFFF"},
        {0x80050000, "Unknown error 0x80050000", "Unknown error 0x80050000"},
        {0xABC, "Unknown error 0xABC", "Unknown error 0xABC"},
    };
    for (const auto& [status, message, systemText] : cases) {
        EXPECT_EQ(ToUtf8(CComError(HRESULT(status)).ErrorMessage()), message);
        EXPECT_EQ(ToUtf8(GetSystemErrorText(LANG_USER_DEFAULT, HRESULT(status)).View()), systemText);
    }
}

// Each status that the library, the host kit or the platform returns has words of its own, which a host
// finds through GetSystemMessage and a raised error's description begins with. A missing connection point has
// none, as on the system itself: its status is the dispatch errors' base, which the fallback above gives as a
// number.
TEST(ErrorText, EveryStatusThatIsReturnedHasWordsOfItsOwn) {
    const HRESULT statuses[] = {
        E_NOTIMPL, E_NOINTERFACE, E_POINTER, E_FAIL, E_UNEXPECTED, E_OUTOFMEMORY, E_INVALIDARG,
        CLASS_E_NOAGGREGATION, CLASS_E_CLASSNOTAVAILABLE, REGDB_E_READREGDB, REGDB_E_WRITEREGDB,
        REGDB_E_CLASSNOTREG, CO_E_CLASSSTRING, CO_E_DLLNOTFOUND, CO_E_ERRORINDLL, RPC_E_CALL_COMPLETE,
        DISP_E_UNKNOWNINTERFACE, DISP_E_MEMBERNOTFOUND, DISP_E_PARAMNOTFOUND, DISP_E_TYPEMISMATCH,
        DISP_E_UNKNOWNNAME, DISP_E_NONAMEDARGS, DISP_E_BADVARTYPE, DISP_E_EXCEPTION, DISP_E_OVERFLOW,
        DISP_E_BADINDEX, DISP_E_BADPARAMCOUNT, DISP_E_PARAMNOTOPTIONAL,
        TYPE_E_REGISTRYACCESS, TYPE_E_LIBNOTREGISTERED, TYPE_E_ELEMENTNOTFOUND, TYPE_E_CANTLOADLIBRARY,
        VZ_E_NESTING_TOO_DEEP, kXmlMalformed, kXmlFileNotFound, kXmlWriteFault, kXmlReadFault,
    };
    // Maps each text to the first status that has it, so a repeated text fails and names its
    // owner. The keys are views, not copies, so the messages must stay in place throughout the
    // loop.
    std::map<std::u16string_view, HRESULT> owners;
    for (const HRESULT status : statuses) {
        SCOPED_TRACE(testing::Message() << std::hex << uint32_t(status));
        const std::u16string_view words = GetSystemMessage(status, LANG_USER_DEFAULT);
        // The ending alone is three characters long, so a longer text has at least one character
        // before it.
        EXPECT_TRUE(words.size() > 3 && words.ends_with(u".\r\n"));
        EXPECT_TRUE(owners.try_emplace(words, status).second)
            << "the words of " << std::hex << uint32_t(owners[words]);
        // CComError drops the line break but keeps the full stop.
        EXPECT_EQ(CComError(status).ErrorMessage(), words.substr(0, words.size() - 2));
    }
    EXPECT_EQ(GetSystemMessage(CONNECT_E_NOCONNECTION, LANG_USER_DEFAULT), u"");
}

TEST(ErrorBoundary, LeavesTheThreadAloneUnlessAnErrorIsRaised) {
    const auto former = LeavePlainInfo();
    // A failure that is returned, not thrown, passes through without touching the thread's object.
    EXPECT_EQ(MethodBoundary([] { return E_POINTER; }), E_POINTER);
    EXPECT_EQ(Call([] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    // S_FALSE counts as success, so nothing is raised and the body runs to its end.
    EXPECT_EQ(Call([] { CheckHResult(u"a.cpp", 10, S_FALSE, u"Areas"); }), S_OK);
    // A success status must not take the object off the thread; the comparison below would then
    // find null.
    EXPECT_EQ(MakeComError(S_OK, IID_NULL, nullptr).ErrorInfo(), nullptr);
    EXPECT_EQ(TakeInfo(), former);
}

TEST(ErrorOfAnObject, TakesTheThreadsInformationOnlyWhenSupported) {
    struct Supporter final : Implements<ISupportErrorInfo> {
        HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
            return iid == iid_of<IDispatch> ? S_OK : S_FALSE;
        }
    };
    const auto supporter = MakeObject<Supporter>();
    const auto info = LeavePlainInfo();
    // Neither no object at all nor an interface without support may use up the thread's
    // information. The third call can return it only because the first two left it there.
    EXPECT_EQ(MakeComErrorIfSupported(E_FAIL, nullptr, iid_of<IDispatch>).ErrorInfo(), nullptr);
    EXPECT_EQ(MakeComErrorIfSupported(E_FAIL, supporter, iid_of<IUnknown>).ErrorInfo(), nullptr);
    EXPECT_EQ(MakeComErrorIfSupported(E_FAIL, supporter, iid_of<IDispatch>).ErrorInfo(), info);
    // Taking the information moves it into the error, so the thread has none left.
    EXPECT_EQ(TakeInfo(), nullptr);
}

}  // namespace
