// Paragraphs, their elements and tab stops.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;

namespace {

CComPtr<IDispatch> FontOf(IDispatch* owner) { return GetObject(GetObject(owner, u"FontColor"), u"Font"); }

CComPtr<IQORParagraphTextElement> TextElement(const OLECHAR* text) {
    const auto element = Create<coclass::ParagraphTextElement>();
    Put(element, u"Text", text);
    return element;
}

using ElementTest = ModelTest;

TEST_F(ElementTest, AnElementsFontColourIsBoldAtFourteenPointsWhenItIsCreatedOnly) {
    const auto element = Create<coclass::ParagraphTextElement>();
    const auto fontColor = GetObject(element, u"FontColor");
    EXPECT_EQ(GetText(FontOf(element), u"Bold"), "-1");
    EXPECT_EQ(GetText(FontOf(element), u"Size"), "14");
    EXPECT_EQ(GetText(fontColor, u"Color"), GetText(Create<coclass::FontColor>(), u"Color"));

    Put(FontOf(element), u"Bold", false);
    Put(FontOf(element), u"Size", 9);
    EXPECT_TRUE(IsSameObject(GetObject(element, u"FontColor"), fontColor));
    EXPECT_EQ(GetText(FontOf(element), u"Bold"), "0");
    EXPECT_EQ(GetText(FontOf(element), u"Size"), "9");

    // A font colour that is put, loaded or copied is taken as it is.
    const auto plain = Create<coclass::FontColor>();
    Require(element->put_FontColor(plain));
    EXPECT_EQ(GetText(FontOf(element), u"Bold"), "0");
    EXPECT_EQ(GetText(FontOf(Reloaded(element)), u"Size"), "10");
}

TEST_F(ElementTest, ComparingCreatesTheFontColourAsTheGetterDoesAndANullArgumentToo) {
    const auto generic = Create<coclass::ParagraphElement>();
    const auto text = Create<coclass::ParagraphTextElement>();
    EXPECT_EQ(generic->get_FontColor(nullptr), E_POINTER);
    EXPECT_TRUE(AreEqual(generic, CloneOf(generic)));

    // Only the font colours are compared, which both sides create alike; the other way round the generic
    // element lacks the text element's interface.
    VARIANT_BOOL equal = VARIANT_FALSE;
    Require(generic->Equals(text, &equal));
    EXPECT_EQ(equal, VARIANT_TRUE);
    Require(text->Equals(generic, &equal));
    EXPECT_EQ(equal, VARIANT_FALSE);
    EXPECT_EQ(text->CopyTo(generic, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(GetText(FontOf(text), u"Size"), "14");

    UnregisterClass(coclass::FontColor::clsid);
    EXPECT_NE(GetObject(generic, u"FontColor"), nullptr);
    CComPtr<IQORFontColor> none;
    EXPECT_EQ(Create<coclass::ParagraphTextElement>()->get_FontColor(none.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - FontColor"));
}

TEST_F(ElementTest, OnlyTheClassedElementsKeepTheirKind) {
    const auto generic = Create<coclass::ParagraphElement>();
    const auto text = TextElement(u"a");
    for (const auto& element : {QueryAs<IQORParagraphElement>(generic), QueryAs<IQORParagraphElement>(text)})
        Require(element->put_Kind(qzParagraphElementKindTab));
    EXPECT_EQ(GetText(Reloaded(generic), u"Kind"), "0");
    EXPECT_EQ(GetText(Reloaded(text), u"Kind"), "3");
    EXPECT_EQ(GetText(CloneOf(generic), u"Kind"), "0");
    EXPECT_TRUE(AreEqual(generic, Create<coclass::ParagraphElement>()));
    EXPECT_FALSE(AreEqual(text, TextElement(u"a")));
}

}  // namespace
