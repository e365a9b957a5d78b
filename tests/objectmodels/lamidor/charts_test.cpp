// Charts: the text options, the style, the definition and the chart object.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// How a font colour's font looks, as "bold italic size".
std::string LookOf(IDispatch* fontColor) {
    const auto font = GetObject(fontColor, u"Font");
    return GetText(font, u"Bold") + " " + GetText(font, u"Italic") + " " + GetText(font, u"Size");
}

using ChartTextOptionsTest = ModelTest;

TEST_F(ChartTextOptionsTest, EachFontIsCreatedByItsGetterWithTheLookOfItsText) {
    const struct {
        HRESULT (IQORChartTextOptions::*get)(IQORFontColor**);
        const OLECHAR* name;
        std::string look;
    } cases[] = {{&IQORChartTextOptions::get_TitleFont, u"TitleFont", "-1 0 14"},
                 {&IQORChartTextOptions::get_SubtitleFont, u"SubtitleFont", "0 0 10"},
                 {&IQORChartTextOptions::get_FootnoteFont, u"FootnoteFont", "-1 -1 8"}};
    const auto asked = Create<coclass::ChartTextOptions>(), got = Create<coclass::ChartTextOptions>();
    for (const auto& c : cases) EXPECT_EQ((asked.Get()->*c.get)(nullptr), E_POINTER);

    // From here on only text options that already hold a font colour can give one.
    const auto first = GetObject(got, u"TitleFont");
    UnregisterClass(coclass::FontColor::clsid);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(LookOf(GetObject(asked, c.name)), c.look);
        EXPECT_TRUE(IsSameObject(GetObject(asked, c.name), GetObject(asked, c.name)));
    }
    EXPECT_TRUE(IsSameObject(GetObject(got, u"TitleFont"), first));

    CComPtr<IQORFontColor> font;
    EXPECT_EQ(got->get_SubtitleFont(font.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(font, nullptr);
    EXPECT_THAT(ErrorDescription(), EndsWith(" - FontColor"));
}

TEST_F(ChartTextOptionsTest, AnEmptyTitleIsHandedOutAsNoneAndEqualsNone) {
    const auto options = Create<coclass::ChartTextOptions>();
    CComBSTR title(u"old");
    Require(options->get_Footnote(title.Out()));
    EXPECT_EQ(title.Get(), nullptr);
    Require(options->put_Footnote(CComBSTR(u"")));
    Require(options->get_Footnote(title.Out()));
    EXPECT_EQ(title.Get(), nullptr);
    EXPECT_TRUE(AreEqual(options, Create<coclass::ChartTextOptions>()));

    Put(options, u"Title", u"Sales");
    const auto other = CloneOf(options);
    Put(other, u"Title", u"sales");
    EXPECT_FALSE(AreEqual(options, other));
}

TEST_F(ChartTextOptionsTest, ComparingCreatesTheFontsAndCloningSharesOrCopiesThoseThatExist) {
    const auto options = Create<coclass::ChartTextOptions>();
    EXPECT_EQ(SaveXml(CloneOf(options)), SaveXml(options));
    EXPECT_THAT(SaveXml(options), HasSubstr("<TitleFont/><SubtitleFont/><FootnoteFont/>"));

    EXPECT_TRUE(AreEqual(options, Create<coclass::ChartTextOptions>()));
    EXPECT_THAT(SaveXml(options), HasSubstr("<FootnoteFont xsi:type=\"TarvelReports.FontColor\""));
    const auto font = GetObject(options, u"FootnoteFont");
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(options, VARIANT_FALSE), u"FootnoteFont"), font));
    const auto deep = GetObject(CloneOf(options), u"FootnoteFont");
    EXPECT_FALSE(IsSameObject(deep, font));
    EXPECT_EQ(LookOf(deep), "-1 -1 8");

    Put(options, u"FootnoteFont", CComVariant(static_cast<IDispatch*>(nullptr)));
    EXPECT_EQ(LookOf(GetObject(options, u"FootnoteFont")), "-1 -1 8");
}

}  // namespace
