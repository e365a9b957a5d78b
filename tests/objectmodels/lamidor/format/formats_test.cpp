// The classes that are a table of properties.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "platform/font/standard_font.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

// In the order of the elements. A row without a name is an element that the table does not set.
struct PropertyCase {
    const OLECHAR* name;
    std::string initial;
    const OLECHAR* put;
    std::string xml;
};

struct ClassCase {
    const char* label;
    CLSID clsid;
    std::vector<PropertyCase> properties;
};

const PropertyCase kNoFormulas{nullptr, "", nullptr, "<ConditionFormulas/>"};

const ClassCase kClasses[] = {
    {"Border",
     coclass::Border::clsid,
     {{u"LeftLineStyle", "0", u"1", "<LeftLineStyle>Single</LeftLineStyle>"},
      {u"RightLineStyle", "0", u"2", "<RightLineStyle>Double</RightLineStyle>"},
      {u"TopLineStyle", "0", u"3", "<TopLineStyle>Dashed</TopLineStyle>"},
      {u"BottomLineStyle", "0", u"4", "<BottomLineStyle>Dotted</BottomLineStyle>"},
      {u"HasDropShadow", "0", u"-1", "<HasDropShadow>true</HasDropShadow>"},
      {u"BackgroundColor", "4294967295", u"2147483663", "<BackColor>-2147483633</BackColor>"},
      {u"BorderColor", "0", u"255", "<BorderColor>255</BorderColor>"},
      {u"EnableTightHorizontal", "0", u"-1", "<TightHorizontal>true</TightHorizontal>"},
      kNoFormulas}},
    {"ObjectFormat",
     coclass::ObjectFormat::clsid,
     {{u"EnableCanGrow", "0", u"-1", "<CanGrow>true</CanGrow>"},
      {u"EnableSuppress", "0", u"-1", "<Suppress>true</Suppress>"},
      {u"EnableCloseAtPageBreak", "-1", u"0", "<CloseAtPageBreak>false</CloseAtPageBreak>"},
      {u"EnableKeepTogether", "-1", u"0", "<KeepTogether>false</KeepTogether>"},
      {u"HorizontalAlignment", "0", u"2", "<HorizontalAlignment>HorizontalCenter</HorizontalAlignment>"},
      {u"ToolTipText", "", u" a<b & 😀 ", "<ToolTipText> a&lt;b &amp; 😀 </ToolTipText>"},
      {u"CssClass", "", u" ", "<CssClass>&#32;</CssClass>"},
      kNoFormulas,
      {u"HyperlinkText", "", u"mailto:me", "<HyperlinkText>mailto:me</HyperlinkText>"},
      {u"HyperlinkType", "6", u"1", "<HyperlinkType>Email</HyperlinkType>"},
      {u"TextRotationAngle", "0", u"2", "<TextRotationAngle>Rotate270</TextRotationAngle>"}}},
    {"PictureFormat",
     coclass::PictureFormat::clsid,
     {{u"LeftCropping", "0", u"-200", "<LeftCropping>-200</LeftCropping>"},
      {u"TopCropping", "0", u"2", "<TopCropping>2</TopCropping>"},
      {u"RightCropping", "0", u"2147483647", "<RightCropping>2147483647</RightCropping>"},
      {u"BottomCropping", "0", u"4", "<BottomCropping>4</BottomCropping>"}}},
    {"Font",
     coclass::Font::clsid,
     {{u"Name", ToUtf8(GetDefaultGuiFontFace()), u"Georgia", "<Name>Georgia</Name>"},
      {u"Size", "10", u"-0.5", "<Size.Low>-5000</Size.Low><Size.High>-1</Size.High>"},
      {u"Bold", "0", u"-1", "<Bold>true</Bold>"},
      {u"Italic", "0", u"-1", "<Italic>true</Italic>"},
      {u"Underline", "0", u"-1", "<Underline>true</Underline>"},
      {u"Strikethrough", "0", u"-1", "<Strikethrough>true</Strikethrough>"},
      {u"Weight", "400", u"800", "<Weight>800</Weight>"},
      {u"Charset", "1", u"-2", "<Charset>-2</Charset>"}}},
    {"ConditionFormula",
     coclass::ConditionFormula::clsid,
     {{u"Syntax", "1", u"-1", "<Syntax>SQL</Syntax>"}, {u"Text", "", u"x", "<Text>x</Text>"}}},
    {"TabStop",
     coclass::TabStop::clsid,
     {{u"Alignment", "0", u"3", "<Alignment>Right</Alignment>"},
      {u"XOffset", "0", u"720", "<XOffset>720</XOffset>"}}},
    {"ReportPartID",
     coclass::ReportPartID::clsid,
     {{u"Name", "", u"n", "<Name>n</Name>"}, {u"DataContext", "", u"c", "<DataContext>c</DataContext>"}}},
};

class PropertyTest : public ModelTest, public testing::WithParamInterface<ClassCase> {
protected:
    CComPtr<IDispatch> NewObject() {
        CComPtr<IDispatch> object;
        Require(object.CoCreateInstance(GetParam().clsid));
        return object;
    }
};

TEST_P(PropertyTest, EachPropertyHasItsDefaultAndIsCopiedComparedSavedAndLoaded) {
    const auto all = NewObject();
    std::string xml;
    for (const PropertyCase& property : GetParam().properties) {
        xml += property.xml;
        if (!property.name) continue;
        SCOPED_TRACE(ToUtf8(property.name));
        const auto one = NewObject();
        EXPECT_EQ(GetText(one, property.name), property.initial);

        Put(one, property.name, property.put);
        Put(all, property.name, property.put);
        EXPECT_FALSE(AreEqual(one, NewObject()));
        for (const auto& copy : {one, CloneOf(one), Reloaded(one), Reloaded(one, pxcSkipEmptyValues)}) {
            EXPECT_EQ(GetText(copy, property.name), ToUtf8(property.put));
            EXPECT_TRUE(AreEqual(one, copy));
        }
    }
    EXPECT_EQ(SaveXml(all), xml);
}

INSTANTIATE_TEST_SUITE_P(Formats, PropertyTest, testing::ValuesIn(kClasses),
                         [](const auto& info) { return info.param.label; });

using FormatTest = ModelTest;

TEST_F(FormatTest, ABorderKeepsAFlagAsGivenWhereAnObjectFormatNormalisesIt) {
    const auto border = Create<coclass::Border>();
    const auto format = Create<coclass::ObjectFormat>();
    VARIANT_BOOL flag = 0;
    Require(format->put_EnableSuppress(1));
    Require(format->get_EnableSuppress(&flag));
    EXPECT_EQ(flag, VARIANT_TRUE);

    Require(border->put_HasDropShadow(1));
    Require(border->get_HasDropShadow(&flag));
    EXPECT_EQ(flag, 1);
    for (const auto& copy : {CloneOf(border), QueryAs<IQORBorder>(Reloaded(border))}) {
        Require(copy->get_HasDropShadow(&flag));
        EXPECT_EQ(flag, VARIANT_TRUE);
        EXPECT_TRUE(AreEqual(border, copy));
    }
}

TEST_F(FormatTest, AMissingElementClearsAValueButLeavesAnEnumeration) {
    const auto format = Create<coclass::ObjectFormat>();
    Put(format, u"CssClass", u"old");
    Put(format, u"HorizontalAlignment", 3);
    Put(format, u"TextRotationAngle", 99);
    EXPECT_THAT(SaveXml(format), HasSubstr("<TextRotationAngle/>"));

    Require(LoadXml(format, "<HorizontalAlignment>left</HorizontalAlignment><TextRotationAngle/>"));
    EXPECT_EQ(GetText(format, u"EnableKeepTogether"), "0");
    EXPECT_EQ(GetText(format, u"CssClass"), "");
    EXPECT_EQ(GetText(format, u"HyperlinkType"), "6");
    EXPECT_EQ(GetText(format, u"HorizontalAlignment"), "3");
    EXPECT_EQ(GetText(format, u"TextRotationAngle"), "99");
}

TEST_F(FormatTest, TextsEndAtAZeroAndAreComparedExactlyWithNullEqualToEmpty) {
    const auto a = Create<coclass::ObjectFormat>(), b = Create<coclass::ObjectFormat>();
    CComBSTR text;
    Require(a->get_ToolTipText(text.Out()));
    EXPECT_NE(text.Get(), nullptr);
    Put(a, u"ToolTipText", u"");
    EXPECT_TRUE(AreEqual(a, b));

    Require(a->put_ToolTipText(CComBSTR(std::u16string_view(u"tip\0more", 8))));
    EXPECT_EQ(GetText(a, u"ToolTipText"), "tip");
    Put(b, u"ToolTipText", u"Tip");
    EXPECT_FALSE(AreEqual(a, b));
}

TEST_F(FormatTest, FormulasAreClonedOrSharedComparedAndSavedOnlyWhenThereAreAny) {
    for (const CLSID& clsid :
         {coclass::Border::clsid, coclass::FontColor::clsid, coclass::ObjectFormat::clsid}) {
        CComPtr<IDispatch> format;
        Require(format.CoCreateInstance(clsid));
        SCOPED_TRACE(GetText(format, u"ClassName"));
        const auto plain = CloneOf(format);
        const auto formulas = GetObject(format, u"ConditionFormulas");
        EXPECT_EQ(GetText(formulas, u"ClassName"), GetText(format, u"ClassName") + "ConditionFormulas");
        EXPECT_THAT(SaveXml(format), HasSubstr("<ConditionFormulas/>"));
        EXPECT_TRUE(AreEqual(format, plain));

        Put(GetObject(formulas, u"Formula", {1}), u"Text", u"x");
        EXPECT_FALSE(AreEqual(format, plain));
        EXPECT_TRUE(AreEqual(format, Reloaded(format)));
        EXPECT_TRUE(IsSameObject(GetObject(CloneOf(format, VARIANT_FALSE), u"ConditionFormulas"), formulas));
        const auto cloned = GetObject(CloneOf(format), u"ConditionFormulas");
        EXPECT_FALSE(IsSameObject(cloned, formulas));
        EXPECT_TRUE(AreEqual(cloned, formulas));
    }
}

TEST_F(FormatTest, FormulasAreCreatedByTheGetterAndByComparingButNotByCopying) {
    const auto asked = Create<coclass::Border>(), compared = Create<coclass::Border>(),
               other = Create<coclass::Border>();
    const auto copied = Create<coclass::Border>();
    EXPECT_EQ(asked->get_ConditionFormulas(nullptr), E_POINTER);
    VARIANT_BOOL equal = VARIANT_FALSE;
    Require(compared->Equals(other, &equal));
    const auto copy = CloneOf(copied);

    // From here on only a border that already holds a collection can give one.
    UnregisterClass(coclass::BorderConditionFormulas::clsid);
    CComPtr<IQORBorderConditionFormulas> formulas;
    for (const auto& border : {asked, compared, other})
        EXPECT_EQ(border->get_ConditionFormulas(formulas.Out()), S_OK);
    for (const auto& border : {copied, copy})
        EXPECT_EQ(border->get_ConditionFormulas(formulas.Out()), REGDB_E_CLASSNOTREG);
    CComPtr<IErrorInfo> info;
    EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
}

TEST_F(FormatTest, AFontColourHasAFontUntilItIsTakenAway) {
    const auto fontColor = Create<coclass::FontColor>();
    Put(fontColor, u"Color", 255);
    EXPECT_FALSE(AreEqual(fontColor, Create<coclass::FontColor>()));
    EXPECT_EQ(SaveXml(fontColor), "<Color>255</Color><Font xsi:type=\"TarvelReports.Font\" version=\"2\">" +
                                      SaveXml(Create<coclass::Font>()) + "</Font><ConditionFormulas/>");

    Require(LoadXml(fontColor, ""));
    EXPECT_EQ(GetObject(fontColor, u"Font"), nullptr);
    EXPECT_EQ(GetObject(CloneOf(fontColor), u"Font"), nullptr);
    EXPECT_FALSE(AreEqual(fontColor, Create<coclass::FontColor>()));
}

// A put or a load that replaces the font never makes one; the font is made where it is first needed, so a class
// that cannot be made by then is reported there.
TEST_F(FormatTest, AFontColourMakesItsFontOnlyWhenItIsFirstNeeded) {
    const auto loaded = Create<coclass::FontColor>(), emptied = Create<coclass::FontColor>();
    const auto fresh = Create<coclass::FontColor>();
    UnregisterClass(coclass::Font::clsid);
    Require(LoadXml(loaded, "<Color>1</Color>"));
    Require(emptied->put_Font(nullptr));

    CComPtr<IQORFont> font;
    for (const auto& fontColor : {loaded, emptied}) {
        EXPECT_EQ(fontColor->get_Font(font.Out()), S_OK);
        EXPECT_EQ(font, nullptr);
        EXPECT_TRUE(AreEqual(fontColor, CloneOf(fontColor)));
    }
    EXPECT_EQ(fresh->get_Font(font.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(QueryAs<ISPersistXml>(fresh)->Save(ElementWith(), 1, nullptr), REGDB_E_CLASSNOTREG);
}

}  // namespace
