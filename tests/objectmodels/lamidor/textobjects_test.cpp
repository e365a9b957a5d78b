// Text objects, whose text, font colour and reading order come from their paragraphs, field headings and
// simple text objects.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// A piece is a text element's text; "#" stands for a plain element, "-" for an empty slot, and "@D" for a
// field element whose data source is D.
using Paragraph = std::vector<const OLECHAR*>;

// The marks are tested before the text, so "-" and "#" can't be element texts here, and no text
// can begin with "@". An empty string matches none of them and gives a text element whose Text is
// empty, which is a different case from the null that "-" gives.
CComPtr<IQORParagraphElement> ElementFor(const OLECHAR* piece) {
    const std::u16string_view text = piece;
    if (text == u"-") return nullptr;
    if (text == u"#") return Create<coclass::ParagraphElement>();
    if (text.starts_with(u'@')) {
        const auto field = Create<coclass::ParagraphFieldElement>();
        // Stepping over the mark keeps the string's terminator, so u"@{Orders.Id}" puts
        // "{Orders.Id}" and a lone u"@" puts an empty data source.
        Put(field, u"DataSource", piece + 1);
        return QueryAs<IQORParagraphElement>(field);
    }
    const auto element = Create<coclass::ParagraphTextElement>();
    Put(element, u"Text", piece);
    return QueryAs<IQORParagraphElement>(element);
}

// The elements go into the collection that the paragraph's own getter hands out, so they belong to
// the paragraph at once and nothing is put back. A null from ElementFor is added like any other
// item, and Require insists that the collection takes it.
CComPtr<IQORParagraph> ParagraphOf(const Paragraph& pieces) {
    const auto paragraph = Create<coclass::Paragraph>();
    CComPtr<IQORParagraphElements> elements;
    Require(paragraph->get_ParagraphElements(elements.Out()));
    for (const OLECHAR* piece : pieces) Require(elements->Add(ElementFor(piece)));
    return paragraph;
}

// A null paragraph is an empty slot.
template <class Coclass = coclass::TextObject>
CComPtr<typename Coclass::Interface> TextObjectOf(
    std::initializer_list<std::optional<Paragraph>> paragraphs) {
    const auto object = Create<Coclass>();
    CComPtr<IQORParagraphs> items;
    Require(object->get_Paragraphs(items.Out()));
    // std::nullopt adds a null item, while Paragraph{} adds a real paragraph without elements.
    // Tests rely on the difference: only the second can hold a font colour or a reading order of
    // its own.
    for (const auto& paragraph : paragraphs)
        Require(items->Add(paragraph ? ParagraphOf(*paragraph) : nullptr));
    return object;
}

// Indexes count from zero. Going through the Paragraphs getter makes the collection where there is
// none, so this must not be called before a check that the collection is still unmade.
CComPtr<IDispatch> ParagraphAt(IDispatch* object, int32_t index) {
    return GetObject(GetObject(object, u"Paragraphs"), u"Item", {index});
}

CComPtr<IDispatch> ElementAt(IDispatch* object, int32_t paragraph, int32_t element) {
    return GetObject(GetObject(ParagraphAt(object, paragraph), u"ParagraphElements"), u"Item", {element});
}

using TextObjectTest = ModelTest;

// A paragraph's end counts no more than an element's: both give one line feed, and only between
// pieces that have text. Plain elements, empty texts and empty slots drop out together with their
// separator, so {"A", "", "B"} gives "A\nB" and not "A\n\nB". A single space is text and keeps its
// place, and line feeds inside a piece are left alone.
TEST_F(TextObjectTest, TheTextJoinsTheElementsPiecesWithOneLineFeedBetweenAny) {
    const struct {
        std::initializer_list<std::optional<Paragraph>> paragraphs;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{Paragraph{}}, ""},
        {{Paragraph{u"A"}}, "A"},
        {{Paragraph{u"A", u"@D", u"B"}, Paragraph{u"C"}}, "A\nD\nB\nC"},
        {{Paragraph{u"A", u"#", u"B"}, Paragraph{u"@", u"C", u"@{Orders.Id}"}}, "A\nB\nC\n{Orders.Id}"},
        {{Paragraph{u"A", u"", u"B"}}, "A\nB"},
        {{Paragraph{u""}, Paragraph{}, Paragraph{u"C", u""}}, "C"},
        {{Paragraph{u"-", u"A"}, std::nullopt, Paragraph{u"B", u"-"}}, "A\nB"},
        {{Paragraph{u"line one\nline two"}, Paragraph{u" "}}, "line one\nline two\n "},
    };
    for (const auto& c : cases) {
        // The pointer difference is the row's index, 0 for the first, and names the failing row in
        // the output.
        SCOPED_TRACE(&c - cases);
        const auto object = TextObjectOf(c.paragraphs);
        EXPECT_EQ(GetText(object, u"Text"), c.text);
        // Empty slots survive copying, comparing and saving too.
        EXPECT_TRUE(AreEqual(object, CloneOf(object)));
        EXPECT_EQ(GetText(Reloaded(object), u"Text"), c.text);
    }
}

// Each kind put here contradicts its element's class. The text element marked invalid still gives
// "A", the plain element marked as text still gives nothing, and the field marked as a tab still
// gives "F", hence "A\nF".
TEST_F(TextObjectTest, TheTextDependsOnTheElementsClassNotItsKindAndCreatesNoParagraphs) {
    const auto object = TextObjectOf({Paragraph{u"A", u"#", u"@F"}});
    Put(ElementAt(object, 0, 0), u"Kind", int32_t(qzParagraphElementKindInvalid));
    Put(ElementAt(object, 0, 1), u"Kind", int32_t(qzParagraphElementKindText));
    Put(ElementAt(object, 0, 2), u"Kind", int32_t(qzParagraphElementKindTab));
    EXPECT_EQ(GetText(object, u"Text"), "A\nF");

    const auto empty = Create<coclass::TextObject>();
    CComBSTR text;
    Require(empty->get_Text(text.Out()));
    // An empty text comes back as an allocated empty BSTR and not as a null one, which a caller of
    // the raw getter could tell apart.
    EXPECT_NE(text.Get(), nullptr);
    EXPECT_EQ(empty->get_Text(nullptr), E_POINTER);
    // This has to follow get_Text and precede any use of the Paragraphs getter, which would make
    // the collection itself. The bare tag shows that reading the text made none.
    EXPECT_THAT(SaveXml(empty), HasSubstr("<Paragraphs/>"));

    // A paragraph's elements are made for the text where there are none.
    Require(QueryAs<IQORParagraph>(ParagraphAt(object, 0))->put_ParagraphElements(nullptr));
    EXPECT_EQ(GetText(object, u"Text"), "");
    EXPECT_EQ(GetText(GetObject(ParagraphAt(object, 0), u"ParagraphElements"), u"Count"), "0");
}

// With no paragraph the object answers with its own font colour, made at the first get and kept.
// With a paragraph the answer is the very object that the first paragraph's first element holds,
// so changing it changes that element.
TEST_F(TextObjectTest, TheFontColourIsTheFirstParagraphsOrElseTheObjectsOwn) {
    const auto object = Create<coclass::TextObject>();
    const auto own = GetObject(object, u"FontColor");
    EXPECT_TRUE(IsSameObject(GetObject(object, u"FontColor"), own));
    const auto given = Create<coclass::FontColor>();
    Require(object->put_FontColor(given));
    // Without paragraphs the object keeps the font colour it was given, not a copy of it.
    EXPECT_TRUE(IsSameObject(GetObject(object, u"FontColor"), given));

    const auto filled = TextObjectOf({Paragraph{u"A"}});
    const auto first = GetObject(filled, u"FontColor");
    EXPECT_TRUE(IsSameObject(first, GetObject(ElementAt(filled, 0, 0), u"FontColor")));
    // "-1" is VARIANT_TRUE as text. A font colour made through a text object starts out bold at
    // size 14, unlike that of a simple text object, whose Bold is "0".
    EXPECT_EQ(GetText(GetObject(first, u"Font"), u"Bold"), "-1");
    EXPECT_EQ(GetText(GetObject(first, u"Font"), u"Size"), "14");

    // The own one is made first either way, and answers while the first paragraph is an empty slot.
    UnregisterClass(coclass::FontColor::clsid);
    // The object can still be built with the class gone, because font colours are made only when
    // asked for. The get then fails although the paragraph would have given the answer, since the
    // object's own is made before the paragraph is asked.
    const auto noOwn = TextObjectOf({Paragraph{u"A"}});
    CComPtr<IQORFontColor> none;
    EXPECT_EQ(noOwn->get_FontColor(none.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(ThreadErrorDescription(), "no error information");
    // This object got its own font colour before the class was unregistered, so nothing has to be
    // made now. Its first paragraph is a null slot and has nothing to give.
    Require(QueryAs<IQORParagraphs>(GetObject(object, u"Paragraphs"))->Add(nullptr));
    EXPECT_TRUE(IsSameObject(GetObject(object, u"FontColor"), given));
}

// The paragraphs cover the three cases a put has to handle: one with elements, a null slot to pass
// over, and one without elements, which takes the copy itself.
TEST_F(TextObjectTest, APutFontColourGoesToEachParagraphAndElementAsItsOwnDeepCopy) {
    const auto object = TextObjectOf({Paragraph{u"A", u"#"}, std::nullopt, Paragraph{}});
    const auto colour = Create<coclass::FontColor>();
    // A value other than the default is needed, or the comparisons below would hold for font
    // colours that the put never reached.
    Put(colour, u"Color", 255);
    Require(object->put_FontColor(colour));
    // A paragraph with elements shows the first element's.
    EXPECT_TRUE(IsSameObject(GetObject(ParagraphAt(object, 0), u"FontColor"),
                             GetObject(ElementAt(object, 0, 0), u"FontColor")));
    std::vector<CComPtr<IDispatch>> given{GetObject(ElementAt(object, 0, 0), u"FontColor"),
                                          GetObject(ElementAt(object, 0, 1), u"FontColor"),
                                          GetObject(ParagraphAt(object, 2), u"FontColor")};
    for (size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(AreEqual(given[i], colour));
        EXPECT_FALSE(IsSameObject(given[i], colour));
        // Each copy is checked against the earlier ones, so the third is compared with the first
        // and the second. Two places sharing one copy would change together.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(IsSameObject(given[i], given[j]));
    }

    // None clears them all; the next get makes a new one through the first element.
    Require(object->put_FontColor(nullptr));
    // The saved XML is looked at before the next get of the font colour, because that get makes a
    // new one.
    EXPECT_THAT(SaveXml(object), Not(HasSubstr("<Color>255</Color>")));
    EXPECT_TRUE(AreEqual(CloneOf(object), Reloaded(object)));
    const auto renewed = GetObject(object, u"FontColor");
    EXPECT_TRUE(IsSameObject(renewed, GetObject(ElementAt(object, 0, 0), u"FontColor")));
    EXPECT_EQ(GetText(GetObject(renewed, u"Font"), u"Bold"), "-1");
}

// The paragraph's default 0 hides the object's own 1 as soon as the paragraph is added. A put then
// reaches every paragraph, not just the first that the getter reads: the second also answers 7.
TEST_F(TextObjectTest, TheReadingOrderIsTheFirstParagraphsOrElseTheObjectsOwn) {
    const auto object = Create<coclass::TextObject>();
    Put(object, u"ReadingOrder", 1);
    EXPECT_EQ(GetText(object, u"ReadingOrder"), "1");
    Add(GetObject(object, u"Paragraphs"), ParagraphOf({}));
    EXPECT_EQ(GetText(object, u"ReadingOrder"), "0");

    Add(GetObject(object, u"Paragraphs"), ParagraphOf({}));
    Put(object, u"ReadingOrder", 7);
    EXPECT_EQ(GetText(ParagraphAt(object, 1), u"ReadingOrder"), "7");
    EXPECT_EQ(GetText(object, u"ReadingOrder"), "7");
}

TEST_F(TextObjectTest, TheViewsAreNeitherSavedNorLoadedNorCopied) {
    const auto object = Create<coclass::TextObject>();
    Put(object, u"ReadingOrder", 1);
    Put(object, u"MaxNumberOfLines", 3);
    Put(GetObject(object, u"TextObjectFormat"), u"EnableSuppressIfDuplicated", true);
    const auto own = GetObject(object, u"FontColor");
    const std::string xml = SaveXml(object);
    // The ending is matched without a gap from LinkedURI onwards, so a saved font colour, reading
    // order or text among these elements would break it. Paragraphs is a bare tag because nothing
    // here has asked for the collection.
    EXPECT_THAT(xml,
                EndsWith("<LinkedURI/><ReportPartBookmark/><Paragraphs/>"
                         "<MaxNumberOfLines>3</MaxNumberOfLines><TextObjectFormat xsi:type="
                         "\"TarvelReports.TextObjectFormat\" version=\"2\"><SuppressIfDuplicated>true"
                         "</SuppressIfDuplicated><SuppressEmbedBlankLines>false</SuppressEmbedBlankLines>"
                         "</TextObjectFormat>"));
    EXPECT_EQ(GetText(CloneOf(object), u"ReadingOrder"), "0");

    const auto loaded = TextObjectOf({Paragraph{u"A"}});
    // This put reaches the object's own value as well as the paragraph's. Loading XML without
    // paragraphs then takes the paragraph away, and the own 1 shows through; had only the
    // paragraph received it, the result below would be "0".
    Require(loaded->put_ReadingOrder(qzReadingOrderRightToLeft));
    Require(LoadXml(loaded, xml));
    EXPECT_EQ(GetText(loaded, u"ReadingOrder"), "1");
    EXPECT_EQ(GetText(loaded, u"Text"), "");
    EXPECT_TRUE(AreEqual(object, loaded));
    EXPECT_TRUE(IsSameObject(GetObject(object, u"FontColor"), own));
}

TEST_F(TextObjectTest, ItsPartsAreMadeByTheirGettersAndByComparingAndAFailureIsRaised) {
    const auto compared = Create<coclass::TextObject>(), other = Create<coclass::TextObject>();
    // Comparing makes the missing parts on both sides. It must come before the classes are
    // unregistered, since the getters below can succeed only if the parts exist already.
    EXPECT_TRUE(AreEqual(compared, other));
    EXPECT_EQ(compared->get_Paragraphs(nullptr), E_POINTER);
    EXPECT_EQ(compared->get_TextObjectFormat(nullptr), E_POINTER);
    UnregisterClass(coclass::Paragraphs::clsid);
    UnregisterClass(coclass::TextObjectFormat::clsid);
    for (const auto& held : {compared, other}) {
        EXPECT_NE(GetObject(held, u"Paragraphs"), nullptr);
        EXPECT_NE(GetObject(held, u"TextObjectFormat"), nullptr);
    }

    const auto fresh = Create<coclass::FieldHeadingObject>();
    CComPtr<IQORParagraphs> paragraphs;
    EXPECT_EQ(fresh->get_Paragraphs(paragraphs.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - Paragraphs"));
    CComPtr<IQORTextObjectFormat> format;
    EXPECT_EQ(fresh->get_TextObjectFormat(format.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - TextObjectFormat"));
    // The text is still readable where the collection can't be made, because reading it doesn't
    // need one.
    EXPECT_EQ(GetText(fresh, u"Text"), "");
}

TEST_F(TextObjectTest, AFieldHeadingTakesATextObjectButNotTheOtherWayRound) {
    const auto text = TextObjectOf({Paragraph{u"Amount"}});
    Put(text, u"MaxNumberOfLines", 2);
    const auto heading = Create<coclass::FieldHeadingObject>();
    Put(heading, u"FieldObjectName", u"Field1");
    // The heading takes what the two classes share and keeps what is its own: its kind and its
    // field object name are the same after the copy.
    Require(text->CopyTo(heading, VARIANT_TRUE));
    EXPECT_EQ(GetText(heading, u"Text"), "Amount");
    EXPECT_EQ(GetText(heading, u"MaxNumberOfLines"), "2");
    EXPECT_EQ(GetText(heading, u"Kind"), "12");
    EXPECT_EQ(GetText(heading, u"FieldObjectName"), "Field1");
    EXPECT_THAT(SaveXml(heading), EndsWith("<TextObjectFormat/><FieldObjectName>Field1</FieldObjectName>"));
    EXPECT_TRUE(AreEqual(heading, Reloaded(heading)));

    // Copying needs the target to offer the source's interface, which a plain text object doesn't
    // for a heading. Comparing the same pair answers false and raises nothing.
    EXPECT_EQ(heading->CopyTo(text, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(text, heading));
    const auto renamed = CloneOf(heading);
    Put(renamed, u"FieldObjectName", u"field1");
    EXPECT_FALSE(AreEqual(heading, renamed));
}

TEST_F(TextObjectTest, ASimpleTextObjectHasOneTextAndOneFontColourAndIsNoTextObject) {
    const auto simple = Create<coclass::SimpleTextObject>();
    EXPECT_EQ(GetText(simple, u"Text"), "");
    // A null text is accepted and reads back as an empty one.
    Require(simple->put_Text(nullptr));
    EXPECT_EQ(GetText(simple, u"Text"), "");
    EXPECT_THAT(SaveXml(simple), EndsWith("<ReportPartBookmark/><FontColor/><TextValue/>"));
    EXPECT_EQ(simple->get_FontColor(nullptr), E_POINTER);

    const auto other = Create<coclass::SimpleTextObject>();
    EXPECT_TRUE(AreEqual(simple, other));
    const auto fontColor = GetObject(simple, u"FontColor");
    EXPECT_EQ(GetText(GetObject(fontColor, u"Font"), u"Bold"), "0");
    EXPECT_TRUE(IsSameObject(GetObject(simple, u"FontColor"), fontColor));
    // A shallow clone shares the font colour object itself, so a change through either shows in
    // both. The deep clone on the next line gets one of its own.
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(simple, VARIANT_FALSE), u"FontColor"), fontColor));
    EXPECT_FALSE(IsSameObject(GetObject(CloneOf(simple), u"FontColor"), fontColor));

    Put(simple, u"Text", u"Total");
    // The two texts differ only in case, which is enough to make the objects unequal.
    Put(other, u"Text", u"total");
    EXPECT_FALSE(AreEqual(simple, other));
    EXPECT_THAT(SaveXml(Reloaded(simple)), EndsWith("<TextValue>Total</TextValue>"));

    const auto text = Create<coclass::TextObject>();
    EXPECT_EQ(simple->CopyTo(text, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(text->CopyTo(simple, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(simple, text));
}

}  // namespace
