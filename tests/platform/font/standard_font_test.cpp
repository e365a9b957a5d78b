/*
 * Creates standard fonts from a FONTDESC and drives them through IDispatch. IdOf turns a
 * property's name into its id and GetAsText reads any property as text, so one table can cover
 * names, flags and numbers alike. The other tests call a font through its type information and
 * check that creation refuses bad arguments.
 */
#include "platform/font/standard_font.h"

#include <gtest/gtest.h>

#include "tests/support/type_info.h"

namespace {

CComPtr<IFontDisp> CreateFont(const FONTDESC& description) {
    CComPtr<IFontDisp> font;
    EXPECT_EQ(OleCreateFontIndirect(&description, iid_of<IFontDisp>, (void**)font.Out()), S_OK);
    return font;
}

DISPID IdOf(IDispatch* font, const OLECHAR* name) {
    // 99 is neither one of the expected ids nor DISPID_UNKNOWN, so a call that leaves the id
    // unwritten is noticed.
    DISPID id = 99;
    font->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
    return id;
}

std::u16string GetAsText(IDispatch* font, DISPID id) {
    DISPPARAMS none{};
    CComVariant value;
    EXPECT_EQ(font->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), S_OK);
    // The fixed locale keeps the decimal point in sizes such as 10.5.
    EXPECT_EQ(VariantChangeTypeEx(&value, &value, 0x409, 0, VT_BSTR), S_OK);
    return std::u16string(BstrView(value.bstrVal));
}

TEST(StandardFont, PropertiesStartAsDescribedAndFollowPuts) {
    // The size counts ten-thousandths, so 105000 is 10.5.
    const auto font = CreateFont(
        {.lpstrName = u"Serif", .cySize = {105000}, .sWeight = 800, .sCharset = 128, .fUnderline = true});
    // The rows share one font and depend on their order: the weight starts at 800, but the put of
    // Bold to 0 makes it 400, which is what the later Weight row expects before its own put.
    const struct {
        const OLECHAR* name;
        DISPID id;
        const OLECHAR* before;
        const OLECHAR* after;
    } cases[] = {
        {u"name", 0, u"Serif", u"Sans"}, {u"SIZE", 2, u"10.5", u"8.25"}, {u"Bold", 3, u"-1", u"0"},
        {u"Italic", 4, u"0", u"-1"},     {u"Underline", 5, u"-1", u"0"}, {u"strikeThrough", 6, u"0", u"-1"},
        {u"Weight", 7, u"400", u"300"},  {u"Charset", 8, u"128", u"1"},
    };
    for (const auto& [name, id, before, after] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_EQ(IdOf(font, name), id);
        EXPECT_EQ(GetAsText(font, id), before);
        CComVariant value(after);
        // A property put passes the new value as an argument named DISPID_PROPERTYPUT. The values
        // are texts, so the font has to convert them to each property's type.
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS arguments{&value, &put, 1, 1};
        EXPECT_EQ(font->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr, nullptr),
                  S_OK);
        EXPECT_EQ(GetAsText(font, id), after);
    }
    EXPECT_EQ(IdOf(font, u"Clone"), DISPID_UNKNOWN);
}

// Other objects hand this type information out as their own, so it must not rely on the font's slots.
TEST(StandardFont, ItsTypeInformationCallsThroughIDispatch) {
    const auto font = QueryAs<IDispatch>(CreateFont({.sWeight = 600}));
    CComPtr<ITypeInfo> type;
    EXPECT_EQ(font->GetTypeInfo(1, 0, type.Out()), DISP_E_BADINDEX);
    ASSERT_EQ(font->GetTypeInfo(0, 0, type.Out()), S_OK);
    EXPECT_EQ(AttributesOf(type).guid, iid_of<IFontDisp>);

    DISPPARAMS none{};
    CComVariant weight;
    // The object to call is passed in, and 7 is the id of Weight, as in the table above.
    EXPECT_EQ(type->Invoke(font.Get(), 7, DISPATCH_PROPERTYGET, &none, &weight, nullptr, nullptr), S_OK);
    EXPECT_EQ(weight.iVal, 600);
}

TEST(StandardFont, CreationFailsCleanly) {
    FONTDESC description;
    // The pointer starts out not null to show that a failed creation clears it.
    void* font = &description;
    EXPECT_EQ(OleCreateFontIndirect(&description, iid_of<ITypeInfo>, &font), E_NOINTERFACE);
    EXPECT_EQ(font, nullptr);
    EXPECT_EQ(OleCreateFontIndirect(nullptr, iid_of<IFontDisp>, &font), E_POINTER);
    // The description states its own size, and a wrong one is refused.
    description.cbSizeofstruct = 0;
    EXPECT_EQ(OleCreateFontIndirect(&description, iid_of<IFontDisp>, &font), E_INVALIDARG);
}

}  // namespace
