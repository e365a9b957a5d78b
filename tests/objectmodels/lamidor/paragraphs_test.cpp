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

    // A field element's format is made before its argument is tested, too.
    const auto field = Create<coclass::ParagraphFieldElement>();
    EXPECT_EQ(field->get_FieldFormat(nullptr), E_POINTER);

    UnregisterClass(coclass::FontColor::clsid);
    UnregisterClass(coclass::FieldFormat::clsid);
    EXPECT_NE(GetObject(generic, u"FontColor"), nullptr);
    EXPECT_NE(GetObject(field, u"FieldFormat"), nullptr);
    CComPtr<IQORFontColor> none;
    EXPECT_EQ(Create<coclass::ParagraphTextElement>()->get_FontColor(none.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - FontColor"));
    CComPtr<IQORFieldFormat> noFormat;
    EXPECT_EQ(Create<coclass::ParagraphFieldElement>()->get_FieldFormat(noFormat.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - FieldFormat"));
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

CComPtr<IQORParagraph> ParagraphOf(std::initializer_list<IQORParagraphElement*> elements) {
    const auto paragraph = Create<coclass::Paragraph>();
    const auto items = GetObject(paragraph, u"ParagraphElements");
    for (IQORParagraphElement* element : elements) Require(CallMethod(items, u"Add", {element}));
    return paragraph;
}

CComPtr<IDispatch> ElementAt(IDispatch* paragraph, int32_t index) {
    return GetObject(GetObject(paragraph, u"ParagraphElements"), u"Item", {index});
}

using ParagraphTest = ModelTest;

TEST_F(ParagraphTest, TheFontColourIsTheFirstElementsOrElseTheParagraphsOwn) {
    const auto paragraph = ParagraphOf({});
    const auto own = GetObject(paragraph, u"FontColor");
    EXPECT_EQ(GetText(GetObject(own, u"Font"), u"Bold"), "0");
    EXPECT_TRUE(IsSameObject(GetObject(paragraph, u"FontColor"), own));

    Add(GetObject(paragraph, u"ParagraphElements"), TextElement(u"a"));
    const auto first = GetObject(paragraph, u"FontColor");
    EXPECT_TRUE(IsSameObject(first, GetObject(ElementAt(paragraph, 0), u"FontColor")));
    EXPECT_EQ(GetText(GetObject(first, u"Font"), u"Bold"), "-1");

    // An empty first slot is no element.
    Require(QueryAs<IQORParagraphElements>(GetObject(paragraph, u"ParagraphElements"))->Insert(0, nullptr));
    EXPECT_TRUE(IsSameObject(GetObject(paragraph, u"FontColor"), own));
}

TEST_F(ParagraphTest, APutFontColourGoesToEachElementAsItsOwnDeepCopy) {
    const auto generic = Create<coclass::ParagraphElement>();
    const auto paragraph = ParagraphOf({TextElement(u"a"), nullptr, generic});
    const auto colour = Create<coclass::FontColor>();
    Put(colour, u"Color", 255);
    Require(paragraph->put_FontColor(colour));
    const auto first = GetObject(ElementAt(paragraph, 0), u"FontColor");
    const auto last = GetObject(ElementAt(paragraph, 2), u"FontColor");
    for (const auto& given : {first, last}) {
        EXPECT_FALSE(IsSameObject(given, colour));
        EXPECT_FALSE(IsSameObject(GetObject(given, u"Font"), GetObject(colour, u"Font")));
        EXPECT_TRUE(AreEqual(given, colour));
    }
    EXPECT_FALSE(IsSameObject(first, last));
    EXPECT_TRUE(IsSameObject(GetObject(paragraph, u"FontColor"), first));

    // None clears every element's, and then the first element's getter makes a new one.
    Require(paragraph->put_FontColor(nullptr));
    CComPtr<IQORFontColor> cleared;
    Require(QueryAs<IQORParagraphElement>(generic)->get_FontColor(cleared.Out()));
    EXPECT_EQ(GetText(GetObject(cleared, u"Font"), u"Size"), "14");
    EXPECT_EQ(GetText(FontOf(paragraph), u"Bold"), "-1");
}

TEST_F(ParagraphTest, ItsPartsAreCreatedBeforeTheArgumentIsTestedAndAFailureIsRaised) {
    const auto paragraph = Create<coclass::Paragraph>();
    EXPECT_EQ(paragraph->get_IndentAndSpacingFormat(nullptr), E_POINTER);
    const auto compared = Create<coclass::Paragraph>(), other = Create<coclass::Paragraph>();
    EXPECT_TRUE(AreEqual(compared, other));

    const std::pair<const OLECHAR*, CLSID> parts[] = {
        {u"TabStops", coclass::TabStops::clsid},
        {u"ParagraphElements", coclass::ParagraphElements::clsid},
        {u"IndentAndSpacingFormat", coclass::IndentAndSpacingFormat::clsid}};
    for (const auto& [part, clsid] : parts) UnregisterClass(clsid);
    EXPECT_NE(GetObject(paragraph, u"IndentAndSpacingFormat"), nullptr);
    for (const auto& [part, clsid] : parts) {
        EXPECT_NE(GetObject(compared, part), nullptr);
        EXPECT_NE(GetObject(other, part), nullptr);
    }

    const auto fresh = Create<coclass::Paragraph>();
    const std::function<HRESULT()> gets[] = {
        [&] { return fresh->get_TabStops(CComPtr<IQORTabStops>().Out()); },
        [&] { return fresh->get_ParagraphElements(CComPtr<IQORParagraphElements>().Out()); },
        [&] { return fresh->get_IndentAndSpacingFormat(nullptr); }};
    for (size_t i = 0; i < std::size(gets); ++i) {
        EXPECT_EQ(gets[i](), REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - " + ToUtf8(parts[i].first)));
    }
}

TEST_F(ParagraphTest, ElementsOfEachClassComeBackAsThemselvesInTheirOrder) {
    const auto field = Create<coclass::ParagraphFieldElement>();
    Put(field, u"DataSource", u"{Orders.Amount}");
    Put(GetObject(GetObject(field, u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces", 3);
    const auto paragraph = ParagraphOf({TextElement(u"a"), Create<coclass::ParagraphElement>(), field});
    Add(GetObject(paragraph, u"TabStops"), Create<coclass::TabStop>());
    Put(GetObject(paragraph, u"IndentAndSpacingFormat"), u"LeftIndent", 720);
    const auto loaded = Reloaded(paragraph);
    EXPECT_TRUE(AreEqual(paragraph, loaded));
    for (const auto& [i, name] :
         {std::pair{0, "ParagraphTextElement"}, {1, "ParagraphElement"}, {2, "ParagraphFieldElement"}})
        EXPECT_EQ(GetText(ElementAt(loaded, i), u"ClassName"), std::string("TarvelReports.") + name);
    EXPECT_EQ(GetText(GetObject(GetObject(ElementAt(loaded, 2), u"FieldFormat"), u"NumericFormat"),
                      u"NDecimalPlaces"),
              "3");

    Put(GetObject(GetObject(field, u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces", 2);
    EXPECT_FALSE(AreEqual(paragraph, loaded));
}

}  // namespace
