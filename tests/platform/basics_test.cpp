// Identifiers, automation strings, wide text, languages and the thread's call context.

#include <gtest/gtest.h>

#include "platform/automation/bstr.h"
#include "platform/com/call_context.h"
#include "platform/com/guid.h"
#include "platform/com/implements.h"
#include "platform/os/language.h"
#include "platform/os/unicode.h"
#include "tests/support/environment.h"

using namespace std::literals;

TEST(Guid, ReadsEitherCaseAndWritesUpperCase) {
    // As a constexpr value, the literal has to be parsed at compile time.
    constexpr GUID guid = "{0cad96CC-1212-44cd-B89A-B8DD42D546A3}"_guid;
    EXPECT_EQ(guid, (GUID{0x0CAD96CC, 0x1212, 0x44CD, {0xB8, 0x9A, 0xB8, 0xDD, 0x42, 0xD5, 0x46, 0xA3}}));
    EXPECT_EQ(StringFromGUID(guid), u"{0CAD96CC-1212-44CD-B89A-B8DD42D546A3}");
    // Apart from the empty text, these lack the braces, contain a G, or have the last dash one
    // place too late.
    for (auto text :
         {u""sv, u"0CAD96CC-1212-44CD-B89A-B8DD42D546A3"sv, u"{0CAD96CG-1212-44CD-B89A-B8DD42D546A3}"sv,
          u"{0CAD96CC-1212-44CD-B89AB-8DD42D546A3}"sv}) {
        EXPECT_FALSE(ParseGuid(text)) << ToUtf8(text);
    }
}

TEST(Bstr, HasAByteLengthBeforeAndATerminatorAfter) {
    const CComBSTR text(u"a\0b"sv);
    // The length counts bytes, not characters: three UTF-16 units make 6. It leaves out the
    // terminator.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(text.Get())[-1], 6u);
    EXPECT_EQ(text.Get()[3], 0);
    EXPECT_EQ(CComBSTR(text).View(), u"a\0b"sv);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    // This many units would take 2 to the power of 32 bytes, one more than the 32-bit length can
    // hold.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000), nullptr);
}

TEST(Bstr, ReallocatesFromItsOwnText) {
    BSTR text = SysAllocString(u"abcd");
    // The new text lies inside the string being replaced, so it must be copied before the old
    // string is freed.
    ASSERT_TRUE(SysReAllocString(&text, text + 2));
    EXPECT_EQ(BstrView(text), u"cd");
    ASSERT_TRUE(SysReAllocStringLen(&text, text, 4));
    EXPECT_EQ(BstrView(text), u"cd\0\0"sv);
    // A failed reallocation leaves the old string in place, still four units long and still to be
    // freed below.
    EXPECT_FALSE(SysReAllocStringLen(&text, nullptr, UINT32_MAX));
    EXPECT_EQ(SysStringLen(text), 4u);
    SysFreeString(text);
}

TEST(Unicode, ConvertsEveryLengthOfSequenceAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    EXPECT_EQ(ToUtf16("aé€😀"), u"aé€😀");
    // Each half of a surrogate pair without its partner is replaced on its own, and the x between
    // them stays.
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), "\uFFFDx\uFFFD");
    // In order: a continuation byte alone, a sequence cut short, an overlong form, an encoded
    // surrogate and a value above U+10FFFF. Each gives one replacement character, not one per
    // byte.
    for (auto malformed : {"\x80", "\xE2\x82", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToUtf16(malformed), u"\uFFFD");
    }
}

TEST(Language, FollowsTheEnvironment) {
    // A setting is an abbreviation in either case or a number, hexadecimal or decimal: 2057 is
    // 0x809. An id with no known abbreviation is kept, while an unreadable setting falls back to
    // 0x409.
    const struct {
        const char* setting;
        LANGID id;
        std::u16string_view abbreviation;
    } cases[] = {{"jpn", 0x411, u"JPN"}, {"0x407", 0x407, u"DEU"},    {"2057", 0x809, u"ENG"},
                 {"0x47F", 0x47F, u""},  {"nonsense", 0x409, u"ENU"}, {"", 0x409, u"ENU"}};
    for (const auto& c : cases) {
        const ScopedVariable language("LAMIDOR_LANGUAGE", c.setting);
        EXPECT_EQ(GetUserDefaultLangID(), c.id) << c.setting;
        EXPECT_EQ(GetAbbreviatedLanguageName(LANG_USER_DEFAULT), c.abbreviation) << c.setting;
    }
}

namespace {

struct IProbe : IUnknown {};

}  // namespace

// The specialization has to be declared before the first use of iid_of<IProbe>.
template <>
inline constexpr IID iid_of<IProbe> = "{5A0C6F5E-2B8D-4F0A-A1E4-3C9D7B6E8F21}"_guid;

TEST(CallContext, IsTheObjectSwitchedInAskedForItsInterfacesUntilTheOldOneIsBack) {
    // Starting from an address that is not null shows that the failed call clears the pointer.
    void* found = &found;
    EXPECT_EQ(CoGetCallContext(iid_of<IProbe>, &found), RPC_E_CALL_COMPLETE);
    EXPECT_EQ(found, nullptr);

    const auto outer = MakeObject<Implements<IProbe>>(), inner = MakeObject<Implements<IProbe>>();
    IUnknown* replaced = outer;
    ASSERT_EQ(CoSwitchCallContext(outer, &replaced), S_OK);
    EXPECT_EQ(replaced, nullptr);
    // Each switch hands back the context it replaced. The test nests two and puts them back in
    // reverse order, so the thread ends without a context, as it began.
    ASSERT_EQ(CoSwitchCallContext(inner, &replaced), S_OK);
    EXPECT_EQ(replaced, outer.Get());
    CComPtr<IProbe> probe;
    EXPECT_EQ(CoGetCallContext(iid_of<IProbe>, reinterpret_cast<void**>(probe.Out())), S_OK);
    EXPECT_EQ(probe.Get(), inner.Get());
    EXPECT_EQ(CoGetCallContext(iid_of<IClassFactory>, &found), E_NOINTERFACE);

    IUnknown* ours = nullptr;
    ASSERT_EQ(CoSwitchCallContext(replaced, &ours), S_OK);
    EXPECT_EQ(ours, inner.Get());
    ASSERT_EQ(CoSwitchCallContext(nullptr, &ours), S_OK);
    EXPECT_EQ(ours, outer.Get());
    EXPECT_EQ(CoSwitchCallContext(nullptr, nullptr), E_POINTER);
}
