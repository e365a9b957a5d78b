/*
 * Checks that error information is kept per thread and that reading it also removes it.
 */
#include "platform/automation/error_info.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/com/com_ptr.h"

TEST(ErrorInfo, BelongsToOneThreadAndIsTakenOnce) {
    CComPtr<ICreateErrorInfo> creator;
    ASSERT_EQ(CreateErrorInfo(creator.Out()), S_OK);
    const auto info = QueryAs<IErrorInfo>(creator);
    creator.Release();
    ASSERT_EQ(SetErrorInfo(0, info), S_OK);

    CComPtr<IErrorInfo> taken;
    std::thread([&] {
        EXPECT_EQ(GetErrorInfo(0, taken.Out()), S_FALSE);
        SetErrorInfo(0, info);
    }).join();

    EXPECT_EQ(GetErrorInfo(0, taken.Out()), S_OK);
    EXPECT_EQ(taken, info);
    EXPECT_EQ(GetErrorInfo(0, taken.Out()), S_FALSE);
    EXPECT_EQ(taken, nullptr);

    info->AddRef();
    // With taken empty again, info is the only owner left, provided the other thread released its
    // reference when it ended.
    EXPECT_EQ(info->Release(), 1u) << "the ended thread kept its reference";
}
