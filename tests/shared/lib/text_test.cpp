// String values, the growing buffer, the formatter and the tokenizer.

#include <gtest/gtest.h>

#include "platform/os/unicode.h"
#include "shared/lib/tokeniterator.h"
#include "shared/lib/vz_error.h"
#include "shared/lib/vzbstrbuffer.h"
#include "shared/lib/vzbstrformat.h"
#include "tests/support/allocation_failure.h"

using namespace std::literals;

namespace {

TEST(StringValue, EndsAtTheFirstZeroAndHandsOutEmptyAsNull) {
    CVZBstr value;
    CComBSTR out;
    // The view includes the zero and the c behind it, so the cut to "ab" is made by AssignBSTR.
    ASSERT_EQ(value.AssignBSTR(CComBSTR(u"ab\0c"sv)), S_OK);
    ASSERT_EQ(value.AssignBSTR(value), S_OK);
    ASSERT_EQ(value.CopyToBSTR(out.Out()), S_OK);
    EXPECT_EQ(out.View(), u"ab");
    EXPECT_EQ(value.CopyToBSTR(nullptr), E_POINTER);

    for (const OLECHAR* nothing : {u"", static_cast<const OLECHAR*>(nullptr)}) {
        // This only borrows the string that out still owns. CopyToBSTR has to overwrite the
        // pointer without freeing it, or out would be left dangling.
        BSTR stale = out;
        ASSERT_EQ(value.AssignBSTR(nothing), S_OK);
        EXPECT_EQ(value.CopyToBSTR(&stale), S_OK);
        EXPECT_EQ(stale, nullptr);
    }
}

TEST(StringValue, IsUnchangedWhenMemoryRunsOut) {
    CVZBstr value(u"old");
    // The value is not reset between runs, so the check for the old text relies on the run that
    // succeeds coming last.
    FailEachAllocation([&] { return value.AssignBSTR(u"new"); },
                       [&](HRESULT status, bool failed) {
                           EXPECT_EQ(status, failed ? E_OUTOFMEMORY : S_OK);
                           EXPECT_EQ(value.View(), failed ? u"old" : u"new");
                       });
}

TEST(StringValue, ComparesAndJoinsWithNullAsEmpty) {
    EXPECT_TRUE(CVZBstr::IsEqual(nullptr, u"") && CVZBstr::IsEqual(u"", nullptr));
    EXPECT_FALSE(CVZBstr::IsEqual(nullptr, u"a") || CVZBstr::IsEqual(u"a", u"ab", true));
    EXPECT_FALSE(CVZBstr::IsEqual(u"A", u"a"));
    EXPECT_TRUE(CVZBstr::IsEqual(u"A", u"a", true));

    EXPECT_EQ(CVZBstr::Concat(u"a", nullptr, CVZBstr(u"bc"), u"", u"d").View(), u"abcd");
    // Joining nothing still gives an allocated empty string, unlike CopyToBSTR, which hands out
    // null for one.
    EXPECT_NE(CVZBstr::Concat(u"").Get(), nullptr);
}

TEST(StringBuffer, GrowsByDoublingEvenFromItsOwnText) {
    CVZBstrBuffer buffer;
    buffer.Append(nullptr);
    buffer.Append(u"ab");
    buffer.AppendChar(u'c');
    EXPECT_EQ(buffer.Capacity(), 3u);
    // The source lies in the buffer that has to grow from 3 to 7 for six characters, so the old
    // text must stay readable until it is copied.
    buffer.Append(buffer.Text());
    EXPECT_EQ(buffer.Capacity(), 7u);

    EXPECT_THROW(buffer.Reserve(size_t(1) << 32), CComError);
    // Added to the six characters held, SIZE_MAX would wrap round to 5 and seem to fit.
    EXPECT_THROW(buffer.AppendChars(u"", SIZE_MAX), CComError);
    EXPECT_EQ(TextView(buffer.Text()), u"abcabc");

    buffer.Free();
    buffer.AppendChar(u'z');
    EXPECT_EQ(buffer.View(), u"z");
}

TEST(Format, FillsOnlyThePlaceholdersThatHaveArguments) {
    // Inserted text is not scanned again, so the second argument stays "%1". All digits belong to
    // the number: %12 means twelve and stays, as there are three arguments. The last number is
    // 2^64 + 1, which would become 1 if it wrapped.
    const std::pair<const OLECHAR*, const char*> cases[] = {
        {nullptr, ""},
        {u"%2 - %1", "%1 - first"},
        {u"%1%1%1%1%1%1%1", "firstfirstfirstfirstfirstfirstfirst"},
        {u"%3", ""},
        {u"100%% %%1 %%%1", "100% %1 %first"},
        {u"%0 %4 %12 %x %", "%0 %4 %12 %x %"},
        {u"%001x", "firstx"},
        {u"%18446744073709551617", "%18446744073709551617"},
    };
    for (const auto& [format, expected] : cases) {
        const CVZBstr text =
            CVZBstrFormat(format).AddArgument(u"first").AddArgument(u"%1").AddArgument(nullptr).Str();
        ASSERT_NE(text.Get(), nullptr);
        EXPECT_EQ(ToUtf8(text.View()), expected);
    }
}

TEST(Tokens, SplitAtDelimitersOutsideQuotes) {
    // [token] and <delimiter>
    const std::pair<const OLECHAR*, const char*> cases[] = {
        {u"", ""},
        {u"a,b", "[a]<,>[b]"},
        {u",,a,", "<,><,>[a]<,>"},
        {u"a:::b", "[a]<::><:>[b]"},
        {u"'a,''b'c,d", "[a,'bc]<,>[d]"},
        {u"'',a", "[]<,>[a]"},
        {u"','", "[,]"},
        {u"'open,", "[open,]"},
    };
    TokenIterator tokens;
    tokens.SetDelimiters({u",", u"::", u":"});
    tokens.SetQuote(u"'", u"''");
    for (const auto& [text, expected] : cases) {
        tokens.SetText(text);
        std::u16string all, token;
        for (bool isDelimiter; tokens.Next(token, isDelimiter);)
            all += isDelimiter ? u'<' + token + u'>' : u'[' + token + u']';
        EXPECT_EQ(ToUtf8(all), expected);
    }
}

TEST(Tokens, RefuseEmptyDelimitersAndNeedNoQuotes) {
    TokenIterator tokens;
    tokens.SetDelimiters({u","});
    EXPECT_THROW(tokens.SetDelimiters({}), CComError);
    EXPECT_THROW(tokens.SetDelimiters({u";", u""}), CComError);

    // Had the refused calls changed anything, the semicolon would split this text or the comma
    // would not.
    tokens.SetText(u"'a;,");
    std::u16string token;
    bool isDelimiter = true;
    EXPECT_TRUE(tokens.Next(token, isDelimiter) && token == u"'a;" && !isDelimiter);
    EXPECT_TRUE(tokens.Next(token, isDelimiter));
    // The call that finds nothing must leave token and isDelimiter alone, which the next line
    // checks.
    EXPECT_FALSE(tokens.Next(token, isDelimiter));
    EXPECT_TRUE(token == u"," && isDelimiter);
}

}  // namespace
