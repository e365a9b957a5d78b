/*
 * Calls the members of a C++ object through the type info of its interface and checks what arrives
 * there and what comes back. InvokeTest loads the type from a compiled type library, packs a Call
 * into DISPPARAMS and passes it to ITypeInfo::Invoke. SampleObject notes its arguments as text, so
 * one string shows order, conversion and defaults, and an empty one shows that no noting member
 * was reached. Finish returns the status it is given and can leave error information, which drives
 * the tests of failures.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/error_info.h"
#include "platform/com/implements.h"
#include "platform/typelib/calling.h"
#include "tests/platform/typelib/sample.idl.h"
#include "tests/support/type_info.h"
#include "tests/support/variants.h"

namespace {

// These have to match the ids in the type library, as calls are made by number.
constexpr MEMBERID kItem = 0, kName = 1, kDraw = 2, kMix = 3, kAttach = 4, kSelf = 5, kFinish = 6;
// Preset before a call and larger than any argument index used here, so a test can tell "not set"
// from argument 0.
constexpr uint32_t kNoArgument = 99;

// Leaves the error object with the thread, where a caller finds it through GetErrorInfo after a
// failed call.
void LeaveErrorInfo(const OLECHAR* description) {
    CComPtr<ICreateErrorInfo> error;
    ASSERT_EQ(CreateErrorInfo(error.Out()), S_OK);
    error->SetDescription(description);
    error->SetSource(u"Sample");
    error->SetHelpContext(12);
    SetErrorInfo(0, QueryAs<IErrorInfo>(error));
}

// Notes in `received` what its members are given. Its IPart lies at another address than its ISample.
class SampleObject final : public Implements<ISample, IPart> {
public:
    std::string received;

    // The object's own IDispatch answers nothing, so a call that succeeds must have gone from the
    // type info straight to the member.
    HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const*, uint32_t, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT Invoke(DISPID, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                   uint32_t*) override {
        return E_NOTIMPL;
    }

    HRESULT put_Name(BSTR name) override { return Note("Name", ToUtf8(BstrView(name))); }
    HRESULT get_Name(BSTR* name) override { return CopyToBstr(u"sample", name); }
    HRESULT get_Item(int32_t index, VARIANT* item) override {
        *item = CComVariant(int16_t(index)).Detach();
        return S_OK;
    }
    // Notes the type of the value as well: "Item 2 3 8" is index 2, type 3, which is VT_I4, and
    // value 8. Reading lVal is right just for such values.
    HRESULT put_Item(int32_t index, VARIANT item) override { return Note("Item", index, item.vt, item.lVal); }
    HRESULT Draw(BSTR text, int16_t width, Shade fill, VARIANT_BOOL bold) override {
        return Note("Draw", ToUtf8(BstrView(text)), width, fill, bold);
    }
    HRESULT Mix(uint8_t byte, double real, CY money, OLE_COLOR color, double* result) override {
        *result = real * 2;
        // A uint8_t would be printed as a character, hence the int.
        return Note("Mix", int(byte), real, money.int64, color);
    }
    HRESULT Attach(IPart* part) override {
        int32_t number = 0;
        // Works only if the pointer is really an IPart. An ISample passed on unconverted would
        // point to another address and call through the wrong table.
        if (part) part->get_Number(&number);
        return Note("Attach", number);
    }
    HRESULT get_Self(ISample** self) override { return CComPtr<ISample>(this).CopyTo(self); }
    HRESULT get__NewEnum(IUnknown** self) override { return QueryInterface(iid_of<IUnknown>, (void**)self); }
    HRESULT Finish(int32_t status, BSTR reason) override {
        // An empty reason leaves the thread's error information untouched, so a test can fail with
        // or without a description.
        if (SysStringLen(reason) > 0) LeaveErrorInfo(reason);
        return status;
    }
    HRESULT get_Number(int32_t* number) override {
        *number = 42;
        return S_OK;
    }

private:
    // Joins the name and the values with spaces, as in "Draw a 3 -1 0", which the tables compare
    // literally.
    HRESULT Note(const char* member, const auto&... values) {
        std::ostringstream text;
        ((text << member) << ... << (std::ostringstream() << ' ' << values).str());
        received = text.str();
        return S_OK;
    }
};

// For Draw("a", 3, -1, false) the arguments are {false, -1, 3, "a"}. A name belongs to the
// argument at the same index: {3, false, "a"} with {1, 3} gives 3 to parameter 1 and false to
// parameter 3, while "a" fills parameter 0 by position and parameter 2 takes its default.
struct Call {
    MEMBERID member;
    uint16_t flags;
    std::vector<CComVariant> arguments = {};  // as in DISPPARAMS: the named first, then from last to first
    std::vector<DISPID> names = {};
};

template <class Value>
CComVariant Plain(VARTYPE type, Value value) {
    return CComVariant(Typed(type, value));
}

// Automation's mark for an argument left out: an error variant with this code, not an empty one.
CComVariant Skipped() { return Plain(VT_ERROR, DISP_E_PARAMNOTFOUND); }

class InvokeTest : public testing::Test {
protected:
    // Takes the call by value, so a table entry can be used again. It clears what the last call
    // left in m_sample and m_badArgument; tests read both after it returns.
    HRESULT Invoke(Call call, VARIANT* result = nullptr, EXCEPINFO* exception = nullptr) {
        DISPPARAMS arguments{call.arguments.data(), call.names.data(), uint32_t(call.arguments.size()),
                             uint32_t(call.names.size())};
        // Plain bitwise copies that own nothing. They are compared afterwards, because Invoke must
        // convert into storage of its own and leave the caller's arguments as they were.
        const std::vector<VARIANT> before(call.arguments.begin(), call.arguments.end());
        m_sample->received.clear();
        m_badArgument = kNoArgument;
        const HRESULT status = m_type->Invoke(Instance(), call.member, call.flags, &arguments, result,
                                              exception, &m_badArgument);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(std::memcmp(&before[i], &call.arguments[i], sizeof(VARIANT)), 0) << "argument " << i;
        }
        return status;
    }

    ISample* Instance() { return m_sample.Get(); }

    CComPtr<ITypeInfo> m_type = TypeOfGuid(LibraryOfModule(TYPELIB_SAMPLE_PATH), iid_of<ISample>);
    CComPtr<SampleObject> m_sample = MakeObject<SampleObject>();
    uint32_t m_badArgument = kNoArgument;
};

TEST_F(InvokeTest, ArgumentsReachTheirParameters) {
    int32_t number = 9;
    CComVariant text(u"held");
    CComVariant skipped = Skipped();
    CComVariant object(Instance());
    // The result points to the given variant, which therefore has to outlive the call.
    const auto byReference = [](VARIANT& variant) { return Plain(VT_BYREF | VT_VARIANT, &variant); };
    // Draw's defaults are 5 for the fill and -1, true, for the last parameter. In "converted" 1.5
    // becomes the text "1.5", "12" a number and 7 true. In "every width" 500000 arrives as
    // 5000000000, since a CY counts ten-thousandths, and -1 arrives as the unsigned 4294967295.
    const struct {
        const char* what;
        Call call;
        const char* received;
    } cases[] = {
        {"positional", {kDraw, DISPATCH_METHOD, {false, -1, int16_t(3), u"a"}}, "Draw a 3 -1 0"},
        {"defaults", {kDraw, DISPATCH_METHOD, {int16_t(3), u"a"}}, "Draw a 3 5 -1"},
        {"skipped", {kDraw, DISPATCH_METHOD, {byReference(skipped), Skipped(), 3, u"a"}}, "Draw a 3 5 -1"},
        {"named", {kDraw, DISPATCH_METHOD, {3, false, u"a"}, {1, 3}}, "Draw a 3 5 0"},
        {"converted", {kDraw, DISPATCH_METHOD, {7, 2.0, u"12", 1.5}}, "Draw 1.5 12 2 -1"},
        {"by reference",
         {kDraw, DISPATCH_METHOD, {Plain(VT_BYREF | VT_I4, &number), byReference(text)}},
         "Draw held 9 5 -1"},
        {"every width",
         {kMix, DISPATCH_METHOD, {-1, 500000, 0.25, 200}},
         "Mix 200 0.25 5000000000 4294967295"},
        {"put inherited from an imported library",
         {kName, DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF, {u"b"}, {DISPID_PROPERTYPUT}},
         "Name b"},
        {"indexed put", {kItem, DISPATCH_PROPERTYPUT, {8, u"2"}, {DISPID_PROPERTYPUT}}, "Item 2 3 8"},
        {"named index", {kItem, DISPATCH_PROPERTYPUT, {8, 2}, {DISPID_PROPERTYPUT, 0}}, "Item 2 3 8"},
        {"a VARIANT parameter never gets a reference that it might keep",
         {kItem, DISPATCH_PROPERTYPUT, {Plain(VT_BYREF | VT_I4, &number), 2}, {DISPID_PROPERTYPUT}},
         "Item 2 3 9"},
        {"object", {kAttach, DISPATCH_METHOD, {Instance()}}, "Attach 42"},
        {"object by reference", {kAttach, DISPATCH_METHOD, {byReference(object)}}, "Attach 42"},
        {"no object", {kAttach, DISPATCH_METHOD, {static_cast<IDispatch*>(nullptr)}}, "Attach 0"},
    };
    for (const auto& [what, call, received] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Invoke(call), S_OK);
        EXPECT_EQ(m_sample->received, received);
    }
}

TEST_F(InvokeTest, AFaultyCallNeverReachesTheMember) {
    // An object that is alive but has no IPart, so handing it to Attach must fail at the query for
    // that interface.
    IUnknown* stranger = m_type;
    // The bad argument is an index into the arguments as stored, last first: in {1, "wide", 1} it
    // is 1. The names {1, 4} fail at index 1, as Draw has no parameter 4. In "given twice" the
    // name 0 meets the parameter that "a" already fills by position. 40000 does not fit the 16-bit
    // width.
    const struct {
        const char* what;
        Call call;
        HRESULT status;
        uint32_t badArgument = kNoArgument;
    } cases[] = {
        {"unknown member", {77, DISPATCH_METHOD}, DISP_E_MEMBERNOTFOUND},
        {"read-only", {kSelf, DISPATCH_PROPERTYPUT, {1}, {DISPID_PROPERTYPUT}}, DISP_E_MEMBERNOTFOUND},
        {"putref", {kName, DISPATCH_PROPERTYPUTREF, {u"a"}, {DISPID_PROPERTYPUT}}, DISP_E_MEMBERNOTFOUND},
        {"too few", {kDraw, DISPATCH_METHOD, {u"a"}}, DISP_E_BADPARAMCOUNT},
        {"too many", {kName, DISPATCH_PROPERTYGET, {1}}, DISP_E_BADPARAMCOUNT},
        {"required, skipped", {kDraw, DISPATCH_METHOD, {Skipped(), 1}}, DISP_E_PARAMNOTOPTIONAL},
        {"required, not named", {kDraw, DISPATCH_METHOD, {true, u"a"}, {3}}, DISP_E_PARAMNOTOPTIONAL},
        {"unnamed put value", {kName, DISPATCH_PROPERTYPUT, {u"a"}}, DISP_E_PARAMNOTFOUND},
        {"unknown name", {kDraw, DISPATCH_METHOD, {1, 1, u"a"}, {1, 4}}, DISP_E_PARAMNOTFOUND, 1},
        {"given twice", {kDraw, DISPATCH_METHOD, {1, 1, u"a"}, {0}}, DISP_E_PARAMNOTFOUND, 0},
        {"put value of a method",
         {kAttach, DISPATCH_METHOD, {1}, {DISPID_PROPERTYPUT}},
         DISP_E_PARAMNOTFOUND,
         0},
        {"not a number", {kDraw, DISPATCH_METHOD, {1, u"wide", 1}}, DISP_E_TYPEMISMATCH, 1},
        {"too large", {kDraw, DISPATCH_METHOD, {40000, u"a"}}, DISP_E_OVERFLOW, 0},
        {"not an object", {kAttach, DISPATCH_METHOD, {u"part"}}, DISP_E_TYPEMISMATCH, 0},
        {"another interface", {kAttach, DISPATCH_METHOD, {stranger}}, DISP_E_TYPEMISMATCH, 0},
        {"more names than arguments", {kDraw, DISPATCH_METHOD, {1, 1}, {0, 1, 2}}, E_INVALIDARG},
    };
    for (const auto& [what, call, status, badArgument] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Invoke(call), status);
        EXPECT_EQ(m_badArgument, badArgument);
        EXPECT_EQ(m_sample->received, "");
    }
}

TEST_F(InvokeTest, ResultsCarryTheirType) {
    const auto resultOf = [&](const Call& call, VARTYPE type) {
        // Without a place for the result, Invoke still has to give the member one and release what
        // it gets.
        EXPECT_EQ(Invoke(call), S_OK) << "a result that nobody wants is freed";
        CComVariant result;
        EXPECT_EQ(Invoke(call, &result), S_OK);
        EXPECT_EQ(result.vt, type);
        return result;
    };
    EXPECT_EQ(BstrView(resultOf({kName, DISPATCH_METHOD | DISPATCH_PROPERTYGET}, VT_BSTR).bstrVal),
              u"sample");
    EXPECT_EQ(resultOf({kItem, DISPATCH_PROPERTYGET, {6}}, VT_I2).iVal, 6);
    EXPECT_EQ(resultOf({kMix, DISPATCH_METHOD, {0, 0, 0.25, 0}}, VT_R8).dblVal, 0.5);
    EXPECT_EQ(resultOf({kSelf, DISPATCH_PROPERTYGET}, VT_DISPATCH).pdispVal, Instance());
    // The enumerator getter returns the object itself, so the pointer can be compared with it.
    EXPECT_EQ(resultOf({DISPID_NEWENUM, DISPATCH_PROPERTYGET}, VT_UNKNOWN).punkVal, Instance());
    // The member's S_FALSE is a success and comes out of Invoke as S_OK. Finish has no result
    // value, so the variant stays empty.
    resultOf({kFinish, DISPATCH_METHOD, {u"", S_FALSE}}, VT_EMPTY);
}

// A dispatch implementation may keep the functions that calls without arguments reach, and call them itself.
TEST_F(InvokeTest, ACallWithoutArgumentsReachesTheBareFunctionThatInvokeWouldCall) {
    // Only a getter that needs no argument has a bare function. An index, as for kItem, rules it
    // out, and so do flags that do not ask for a property get, as for kName called as a method.
    const struct {
        MEMBERID member;
        uint16_t flags;
        bool isBare;
    } cases[] = {
        {kName, DISPATCH_PROPERTYGET, true},  {kName, DISPATCH_METHOD | DISPATCH_PROPERTYGET, true},
        {kName, DISPATCH_METHOD, false},      {kName, DISPATCH_PROPERTYPUT, false},
        {kSelf, DISPATCH_PROPERTYGET, true},  {DISPID_NEWENUM, DISPATCH_PROPERTYGET, true},
        {kItem, DISPATCH_PROPERTYGET, false}, {kDraw, DISPATCH_METHOD, false},
        {kFinish, DISPATCH_METHOD, false},    {77, DISPATCH_PROPERTYGET, false},
    };
    for (const auto& [member, flags, isBare] : cases) {
        SCOPED_TRACE(member);
        const FunctionRecord* function = m_type->GetBareFunction(member, flags);
        ASSERT_EQ(function != nullptr, isBare);
        if (!function) continue;
        CComVariant invoked, bare;
        EXPECT_EQ(Invoke({member, flags}, invoked.Out()), S_OK);
        EXPECT_EQ(InvokeBare(*function, Instance(), bare.Out(), nullptr), S_OK);
        EXPECT_EQ(bare.vt, invoked.vt);
        // Each call makes a string of its own, so the texts are compared and not the pointers. For
        // objects the eight bytes of llVal hold the pointer, which has to be the same both ways.
        if (bare.vt == VT_BSTR) {
            EXPECT_EQ(BstrView(bare.bstrVal), BstrView(invoked.bstrVal));
        } else {
            EXPECT_EQ(bare.llVal, invoked.llVal);
        }
    }
}

TEST_F(InvokeTest, AFailedMemberIsReportedWithItsOwnErrorInformationOnly) {
    EXCEPINFO exception;
    ASSERT_EQ(Invoke({kFinish, DISPATCH_METHOD, {u"no ink", E_FAIL}}, nullptr, &exception), DISP_E_EXCEPTION);
    CComBSTR source, description;
    // The strings in EXCEPINFO belong to the caller. They are taken over or freed here, before the
    // structure is filled again below.
    source.Attach(exception.bstrSource);
    description.Attach(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    EXPECT_EQ(exception.scode, E_FAIL);
    EXPECT_EQ(source.View(), u"Sample");
    EXPECT_EQ(description.View(), u"no ink");
    EXPECT_EQ(exception.dwHelpContext, 12u);

    // Finish leaves nothing for an empty reason, so the older information is still with the thread
    // when it fails. It belongs to another failure and must not be reported for this one.
    LeaveErrorInfo(u"stale");
    ASSERT_EQ(Invoke({kFinish, DISPATCH_METHOD, {u"", E_POINTER}}, nullptr, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_POINTER);
    EXPECT_EQ(exception.bstrDescription, nullptr);

    // Without an EXCEPINFO there is nowhere to put the description, so the error object has to
    // stay with the thread for the caller to fetch.
    EXPECT_EQ(Invoke({kFinish, DISPATCH_METHOD, {u"kept", E_FAIL}}), DISP_E_EXCEPTION);
    CComPtr<IErrorInfo> error;
    EXPECT_EQ(GetErrorInfo(0, error.Out()), S_OK);
}

}  // namespace
