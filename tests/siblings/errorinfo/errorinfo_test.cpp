/*
 * Checks the extended error object through its registered module: the position of its methods in
 * the interface, and how long it keeps the module loaded. The fixture registers the module, and
 * Create then makes objects by class ID as any client would.
 */
#include <gtest/gtest.h>

#include "platform/automation/error_info.h"
#include "platform/com/com_ptr.h"
#include "platform/os/library.h"
#include "siblings/errorinfo/extended_error_info.h"
#include "tests/support/environment.h"

namespace {

class RichError : public testing::Test {
protected:
    // Members are built before this body runs, so m_registry is already in place when the module
    // registers itself.
    RichError() { RegisterModule(ERRORINFO_PATH); }

    static CComPtr<IExtendedErrorInfo> Create() {
        CComPtr<IExtendedErrorInfo> error;
        EXPECT_EQ(error.CoCreateInstance(CLSID_ExtendedErrorInfo), S_OK);
        return error;
    }

    static bool StaysLoaded() {
        // The zero delay lets an unused module go at once. GetModuleHandle adds no reference, so
        // asking does not keep it loaded.
        CoFreeUnusedLibrariesEx(0, 0);
        return GetModuleHandle(u"" ERRORINFO_PATH) != nullptr;
    }

    const ScopedRegistry m_registry;
};

// As a caller does that knows only the slot's number.
template <class Argument>
HRESULT CallSlot(IExtendedErrorInfo* object, int slot, Argument argument) {
    using Method = HRESULT (*)(IExtendedErrorInfo*, Argument);
    // An object starts with the pointer to its method table, where IUnknown takes slots 0 to 2.
    // Nothing converts the argument, so its type must match the method's exactly.
    return (*reinterpret_cast<Method**>(object))[slot](object, argument);
}

TEST_F(RichError, HasItsOperationsInTheAgreedSlots) {
    const auto error = Create(), inner = Create();
    CallSlot(error, 8, E_FAIL);
    CallSlot(error, 12, CComBSTR(u"source").Get());
    CallSlot(error, 14, CComBSTR(u"description").Get());
    CallSlot(error, 16, CComBSTR(u"file").Get());
    CallSlot(error, 18, 42);
    CallSlot(error, 20, inner.Get());

    int32_t number = 0;
    CallSlot(error, 7, &number);
    EXPECT_EQ(number, E_FAIL);
    error->get_Line(&number);
    EXPECT_EQ(number, 42);

    CComBSTR text;
    QueryAs<IErrorInfo>(error)->GetSource(text.Out());
    EXPECT_EQ(text.View(), u"source");
    QueryAs<IErrorInfo>(error)->GetDescription(text.Out());
    EXPECT_EQ(text.View(), u"description");
    error->get_SourceFile(text.Out());
    EXPECT_EQ(text.View(), u"file");

    CComPtr<IExtendedErrorInfo> held;
    error->get_InnerError(held.Out());
    EXPECT_EQ(held, inner);
}

TEST_F(RichError, AChainOnTheThreadKeepsTheModuleLoaded) {
    auto chain = Create();
    chain->put_InnerError(Create());
    SetErrorInfo(0, QueryAs<IErrorInfo>(chain));
    // From here on only the thread's error slot holds the chain, and only the chain holds the
    // inner error.
    chain.Release();
    EXPECT_TRUE(StaysLoaded());
    SetErrorInfo(0, nullptr);
    EXPECT_FALSE(StaysLoaded());
}

}  // namespace
