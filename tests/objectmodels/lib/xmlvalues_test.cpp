// Plain values, VARIANTs, passwords and the version attribute.

#include <cmath>

#include "objectmodels/lib/xmlvariant.h"
#include "platform/registry/registry.h"
#include "shared/lib/scrambler.h"
#include "shared/lib/variantutil.h"
#include "tests/objectmodels/lib/raised.h"
#include "tests/support/failing_context.h"
#include "tests/support/model.h"

using namespace _xml_util;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(ValueElements, AreWrittenInOrderAndReadBack) {
    const auto written = ElementWith();
    WriteChildLong(written, u"L", INT32_MIN);
    WriteChildShort(written, u"S", -5);
    WriteChildBool(written, u"B", true);
    WriteChildDouble(written, u"D", 0.1 + 0.2);
    WriteChildString(written, u"T", u" text ", nullptr);
    WriteChildString(written, u"E", nullptr, nullptr);
    const std::string xml = ContentOf(written);
    EXPECT_EQ(xml, "<L>-2147483648</L><S>-5</S><B>true</B><D>0.30000000000000004</D><T> text </T><E/>");

    for (const auto& root : {written, ElementWith(xml)}) {
        EXPECT_EQ(ReadChildLong(root, u"L"), INT32_MIN);
        EXPECT_EQ(ReadChildShort(root, u"S"), -5);
        EXPECT_TRUE(ReadChildBool(root, u"B"));
        EXPECT_EQ(ReadChildDouble(root, u"D"), 0.1 + 0.2);
        EXPECT_EQ(ReadChildString(root, u"T"), u" text ");
        EXPECT_EQ(ReadChildString(root, u"E"), u"");
    }
}

TEST(ValueElements, OnlyTheLeadingTextOfTheFirstDirectChildOfTheNameCounts) {
    for (const char* nothing : {"", "<V/>", "<v>1</v>", "<x:V>1</x:V>", "<Other><V>1</V></Other>",
                                "<V><!-- -->1</V>", "<V/><V>1</V>"}) {
        SCOPED_TRACE(nothing);
        const auto root = ElementWith(nothing);
        EXPECT_EQ(ReadChildLong(root, u"V"), 0);
        EXPECT_EQ(ReadChildShort(root, u"V"), 0);
        EXPECT_EQ(ReadChildDouble(root, u"V"), 0.0);
        EXPECT_FALSE(ReadChildBool(root, u"V"));
        EXPECT_NE(ReadChildBSTR(root, u"V").Get(), nullptr);
        EXPECT_EQ(ReadChildString(root, u"V"), u"");
        EXPECT_EQ(ReadChildPassword(root, u"V").View(), u"");
    }
    EXPECT_EQ(ReadChildLong(ElementWith("text<!-- --><V>1</V><V>2</V>"), u"V"), 1);
    EXPECT_TRUE(ReadChildBool(ElementWith("<V>TRUE</V>"), u"V"));
    EXPECT_FALSE(ReadChildBool(ElementWith("<V>1</V>"), u"V"));
}

TEST(ValueElements, EmptyTextsAreLeftOutOnlyWhenTheContextSaysSo) {
    const auto root = ElementWith();
    const auto skipping = MakeObject<XmlContext>(pxcSkipEmptyValues);
    WriteChildString(root, u"A", u"", skipping);
    WriteChildPassword(root, u"B", nullptr, skipping);
    WriteChildString(root, u"C", u"", MakeObject<XmlContext>(0));
    WriteChildPassword(root, u"D", nullptr, /*not a context*/ root);
    EXPECT_EQ(ContentOf(root), "<C/><D EncrAlgo=\"KW5-EncryptPasswordDB\"/>");

    const auto failing = MakeObject<FailingContext>(ContextOperation::GetFlags, E_FAIL);
    EXPECT_EQ(Raised([&] { WriteChildString(root, u"E", u"", failing); }), E_FAIL);
    EXPECT_EQ(Raised([&] { WriteVersion(root, failing); }), E_FAIL);
}

TEST(PasswordElement, IsScrambledAndReadsBackWithinTheCodePage) {
    for (const OLECHAR* password : {u"secret", u"<é€&>", u""}) {
        const auto root = ElementWith();
        WriteChildPassword(root, u"P", password, nullptr);
        EXPECT_THAT(ContentOf(root), Not(HasSubstr("secret")));
        EXPECT_EQ(ReadChildPassword(ElementWith(ContentOf(root)), u"P").View(), password);
    }
    EXPECT_EQ(Raised([] { WriteChildPassword(ElementWith(), u"P", u"a日", nullptr); }), E_INVALIDARG);
}

TEST(PasswordElement, IsNotWrittenWhenTheKeySettingIsUnusable) {
    const ScopedRegistry registry;
    Require(UpdateRegistry(HKEY_LOCAL_MACHINE, [](RegistryKey& machine) {
        machine.CreateKey(kScramblerKeyPath).SetValue(kScramblerKeyValue, {REG_BINARY, {}, {}});
    }));
    const auto root = ElementWith();
    EXPECT_EQ(Raised([&] { WriteChildPassword(root, u"P", u"secret", nullptr); }), E_FAIL);
    EXPECT_EQ(ContentOf(root), "");
}

CComVariant Typed(VARTYPE type, CComVariant value = {}) { return ConvertValue(value, type); }

TEST(VariantElement, EachTypeHasItsAttributeAndTextAndReadsBack) {
    const struct {
        CComVariant value;
        std::string attribute, text;
        VARTYPE readAs;
    } cases[] = {
        {{}, "VariantType=\"Nothing\"", "", VT_EMPTY},
        {Typed(VT_NULL), "VariantType=\"Null\"", "", VT_NULL},
        {Typed(VT_I1, -128), "VariantType=\"Integer\"", "-128", VT_I4},
        {Typed(VT_UI2, 65535), "VariantType=\"Integer\"", "65535", VT_I4},
        {INT32_MIN, "VariantType=\"Integer\"", "-2147483648", VT_I4},
        {Typed(VT_UI4, u"4294967295"), "VariantType=\"Integer\"", "4294967295", VT_UI4},
        {Typed(VT_R4, 1.5), "VariantType=\"Double\"", "1.5", VT_R8},
        {1.0 / 3, "VariantType=\"Double\"", "0.3333333333333333", VT_R8},
        {-HUGE_VAL, "VariantType=\"Double\"", "-INF", VT_R8},
        {CY{-12'345}, "VariantType=\"Currency\"", "-1.2345", VT_CY},
        {Typed(VT_DECIMAL, u"1.50"), "VariantType=\"Decimal\"", "1.50", VT_DECIMAL},
        {u"text", "VariantType=\"String\"", "text", VT_BSTR},
        {u"", "VariantType=\"String\"", "", VT_BSTR},
        {true, "VariantType=\"Boolean\"", "-1", VT_BOOL},
        {Typed(VT_DATE, u"15/03/2003 14:05:09"), "xsi:type=\"dateTime\"", "2003-3-15T14:5:9.0", VT_DATE},
    };
    for (const auto& [value, attribute, text, readAs] : cases) {
        const auto written = ElementWith();
        WriteChildVariant(written, u"V", value, nullptr);
        const std::string xml = ContentOf(written);
        EXPECT_EQ(xml, "<V " + attribute + (text.empty() ? "/>" : ">" + text + "</V>"));
        for (const auto& root : {written, ElementWith(xml)}) {
            const CComVariant read = ReadChildVariant(root, u"V", nullptr, nullptr);
            EXPECT_EQ(read.vt, readAs) << xml;
            EXPECT_TRUE(VariantEqual(read, value)) << xml;
        }
    }
}

TEST(VariantElement, AValueThatWouldNotReadBackIsRefusedAndLeavesNoElement) {
    int32_t number = 1;
    const auto raw = [&](int type) {
        VARIANT value{};
        value.vt = VARTYPE(type);
        if (type & VT_BYREF) value.byref = &number;
        return value;
    };
    VARIANT farDate = raw(VT_DATE);
    farDate.date = 1e9;
    const CComVariant withZero(std::u16string_view(u"a\0b", 3));
    const std::pair<VARIANT, HRESULT> cases[] = {{raw(VT_I4 | VT_BYREF), E_UNEXPECTED},
                                                 {raw(VT_I8), E_UNEXPECTED},
                                                 {raw(VT_I4 | VT_ARRAY), DISP_E_TYPEMISMATCH},
                                                 {raw(VT_ERROR), DISP_E_TYPEMISMATCH},
                                                 {farDate, E_INVALIDARG},
                                                 {withZero, E_INVALIDARG}};
    for (const auto& c : cases) {
        const auto root = ElementWith();
        EXPECT_EQ(Raised([&] { WriteChildVariant(root, u"V", c.first, nullptr); }), c.second) << c.first.vt;
        EXPECT_EQ(ContentOf(root), "");
    }
}

TEST(VariantElement, ReadsWhatOtherWritersMayHaveWritten) {
    const struct {
        const char* xml;
        CComVariant expected;
        HRESULT status = S_OK;
    } cases[] = {
        {"", {}},
        {"<V VariantType='integer'/>", 0},
        {"<V/>", Typed(VT_NULL)},
        {"<V VariantType='Object'/>", {}},
        {"<V xsi:type='DATETIME'/>", {}},
        {"<V VariantType='DateTime'>1900-1-1</V>", Typed(VT_DATE, 2)},
        {"<V xsi:type='dateTime'>0-0-0T0:0:0.0</V>", Typed(VT_DATE, 0)},
        {"<V VariantType='Int'>1</V>", {}, E_UNEXPECTED},
        {"<V VariantType=''/>", {}, E_UNEXPECTED},
        {"<V>text</V>", {}, DISP_E_TYPEMISMATCH},
        {"<V VariantType='Integer'>4294967296</V>", {}, DISP_E_OVERFLOW},
        {"<V VariantType='Integer'>-2147483649</V>", {}, DISP_E_OVERFLOW},
    };
    for (const auto& c : cases) {
        CComVariant read;
        EXPECT_EQ(Raised([&] { read = ReadChildVariant(ElementWith(c.xml), u"V", nullptr, nullptr); }),
                  c.status)
            << c.xml;
        EXPECT_TRUE(read.vt == c.expected.vt && VariantEqual(read, c.expected)) << c.xml;
    }
}

CComPtr<XmlContext> ContextAt(int32_t flags, const OLECHAR* version) {
    const auto context = MakeObject<XmlContext>(flags);
    Require(context->SetCurrentVersion(CComBSTR(version)));
    return context;
}

std::u16string VersionOf(IPersistXmlContext* context) {
    CComBSTR version;
    Require(context->GetCurrentVersion(version.Out()));
    return std::u16string(version.View());
}

TEST(VersionAttribute, IsWrittenAccordingToTheFlagAndTheCurrentVersion) {
    const struct {
        int32_t flags;
        const OLECHAR *current, *version, *attribute, *currentAfter;
    } cases[] = {{0, u"", u"2", u"2", u"2"},
                 {0, u"2", u"2", u"2", u"2"},
                 {0, u"1", u"2", u"2", u"2"},
                 {0, u"1", u"", u"", u"1"},
                 {pxcVersionOnChange, u"", u"2", u"2", u"2"},
                 {pxcVersionOnChange, u"2B", u"2b", u"", u"2B"},
                 {pxcVersionOnChange, u"1", u"2", u"2", u"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto element = ElementWith();
        const auto context = ContextAt(c.flags, c.current);
        WriteVersion(element, context, c.version);
        EXPECT_EQ(GetAttribute(element, VersionAttr).View(), c.attribute);
        EXPECT_EQ(VersionOf(context), c.currentAfter);
    }
}

TEST(VersionAttribute, IsReadFromTheElementElseFromTheContext) {
    const struct {
        const OLECHAR *attribute, *current, *version, *currentAfter;
    } cases[] = {
        {u"3", u"1", u"3", u"1"}, {u"", u"1", u"1", u"1"}, {u"3", u"", u"3", u"3"}, {u"", u"", u"2", u"2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto element = ElementWith();
        const auto context = ContextAt(0, c.current);
        Require(element->setAttribute(VersionAttr, c.attribute));
        EXPECT_EQ(ReadVersion(element, context).View(), c.version);
        EXPECT_EQ(VersionOf(context), c.currentAfter);
        EXPECT_EQ(ReadVersion(element, nullptr).View(), c.attribute);
    }
}

}  // namespace
