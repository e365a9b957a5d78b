// The host's DOM, and its way to and from text and files.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>

#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "tests/platform/host/dom_helpers.h"
#include "tests/support/environment.h"

using namespace std::literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Write puts this before the first node, line end included, so the expected outputs below that
// start with it are compared to the byte.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// "<name>" for an element, the data of a text, "?" for any other node.
std::u16string Describe(IXMLDOMNode* node) {
    CComBSTR text;
    if (const auto element = QueryAs<IXMLDOMElement>(node)) {
        EXPECT_EQ(element->get_tagName(text.Out()), S_OK);
        return std::u16string(u"<").append(text.View()) + u">";
    }
    const auto data = QueryAs<IXMLDOMText>(node);
    if (!data) return u"?";
    EXPECT_EQ(data->get_data(text.Out()), S_OK);
    return std::u16string(text.View());
}

// Starts at the given node, not at the first of its siblings, and gives "" for null. The bar after
// each description keeps neighbouring texts apart: a text "x <A" followed by a CDATA section "<&>"
// gives "x <A|<&>|", not one run.
std::string Siblings(CComPtr<IXMLDOMNode> node) {
    std::u16string all;
    for (; node; node = NextSibling(node)) all += Describe(node) + u"|";
    return ToUtf8(all);
}

// Walks by index until get_item stops returning S_OK, then demands that get_length names the same
// count. So each use checks both ways of finding the end of a list.
std::string Items(IXMLDOMNodeList* list) {
    std::u16string all;
    CComPtr<IXMLDOMNode> item;
    // The length starts at -1, which no index can equal, so a get_length that leaves it unset
    // fails the comparison even for an empty list.
    int32_t index = 0, length = -1;
    for (; list->get_item(index, item.Out()) == S_OK; ++index) all += Describe(item) + u"|";
    EXPECT_EQ(list->get_length(&length), S_OK);
    EXPECT_EQ(length, index);
    return ToUtf8(all);
}

// "<name>" of the parent, "document" for the document, "" for none.
std::string ParentOf(IXMLDOMNode* node) {
    CComPtr<IXMLDOMNode> parent;
    const HRESULT status = node->get_parentNode(parent.Out());
    // The status has to agree with the pointer: a node without a parent is S_FALSE with null, not
    // an error.
    EXPECT_EQ(status, parent ? S_OK : S_FALSE);
    if (!parent) return "";
    // The document has to be asked for first, since Describe would give "?" for it.
    return QueryAs<IXMLDOMDocument>(parent) ? "document" : ToUtf8(Describe(parent));
}

CComPtr<IXMLDOMNodeList> ChildNodes(IXMLDOMNode* node) {
    CComPtr<IXMLDOMNodeList> list;
    EXPECT_EQ(node->get_childNodes(list.Out()), S_OK);
    return list;
}

}  // namespace

// White space between child nodes is dropped, but kept where it is the sole content: "<r> \r\n
// </r>" has one text, " \n ", with its line end made a single \n. References are resolved in text,
// so "x &lt;&#x41;" reads "x <A", while "&" and "&x;" inside comments and processing instructions
// are left alone. A CDATA section is a text node of its own.
TEST(XmlDom, GivesEachKindOfNodeItsInterface) {
    const struct {
        const char* xml;
        const char* children;
    } cases[] = {
        {"<r>\n  <a/>\n  <!-- & <b> -->\n  <?p & ?>\n  <q:é/>\n</r>", "<a>|?|?|<q:é>|"},
        {"<r a='\"><!--'>x &lt;&#x41;<![CDATA[<&>]]><a/> y</r>", "x <A|<&>|<a>| y|"},
        {"<r> \r\n </r>", " \n |"},
        {"<r><!-->&x;--><?p &y;?></r>", "?|?|"},
        {"<r></r>", ""},
    };
    for (const auto& c : cases) {
        // Only the element holds the document from here on.
        const auto root = Root(Parse(c.xml));
        EXPECT_EQ(Siblings(FirstChild(root)), c.children);
        // The list has to show the same children in the same order as the walk along the siblings.
        EXPECT_EQ(Items(ChildNodes(root)), c.children);
        for (auto node = FirstChild(root); node; node = NextSibling(node)) EXPECT_EQ(ParentOf(node), "<r>");
    }
}

TEST(XmlDom, NewNodesAreNowhereUntilAppendedAndListsFollowEveryChange) {
    const auto document = CreateXmlDocument();
    const auto a = NewElement(document, u"a"), b = NewElement(document, u"b");
    // Both lists are taken while their nodes have no children. The later checks on them pass only
    // if a list looks at its node anew instead of keeping what it found at first.
    const auto top = ChildNodes(document), ofA = ChildNodes(a);
    EXPECT_EQ(Items(top), "");
    EXPECT_FALSE(NextSibling(a));
    EXPECT_EQ(ParentOf(a), "");
    EXPECT_EQ(ParentOf(document), "");

    const auto root = AddElement(document, u"root");
    const auto ofRoot = ChildNodes(root);
    ASSERT_EQ(root->appendChild(a), S_OK);
    EXPECT_EQ(Items(ofRoot), "<a>|");
    ASSERT_EQ(root->appendChild(b), S_OK);
    AddElement(root, u"c");
    EXPECT_EQ(Items(ofRoot), "<a>|<b>|<c>|");

    EXPECT_EQ(ParentOf(b), "<root>");

    // b still belongs to root here. Appending it elsewhere moves it, so root's list shrinks from
    // a, b, c to a, c without a separate removal.
    ASSERT_EQ(a->appendChild(b), S_OK);
    EXPECT_EQ(Items(ofRoot), "<a>|<c>|");
    EXPECT_EQ(Items(ofA), "<b>|");
    EXPECT_EQ(Items(top), "<root>|");
    EXPECT_EQ(ParentOf(b), "<a>");
    EXPECT_EQ(ParentOf(root), "document");
    CComPtr<IXMLDOMNode> item;
    // An index outside the list is an ordinary end, S_FALSE, which is also what ends the loop in
    // Items.
    EXPECT_EQ(ofRoot->get_item(-1, item.Out()), S_FALSE);
}

TEST(XmlDom, RefusesWhatWouldNotBeADocument) {
    const auto document = Parse("<r><a><b/></a>text</r>");
    // Taken before the refused calls and compared after them, to show that a refusal changes
    // nothing in the tree, not even halfway.
    const std::string before = Write(document);
    const auto root = Root(document);
    const auto a = FirstChild(root), b = FirstChild(a), text = NextSibling(a);
    const auto loose = NewElement(document, u"loose"), outer = NewElement(document, u"outer");
    const auto inner = AddElement(outer, u"inner");
    const auto foreign = NewElement(CreateXmlDocument(), u"foreign");
    const auto looseText = NewText(document, u"x");

    // The first four pairs would close a cycle: a node under itself or under its own descendant,
    // whether in the document or loose. The others are a document as a child, a node of another
    // document, null, a child of a text, a second root and a text beside the root.
    const std::pair<IXMLDOMNode*, IXMLDOMNode*> appends[] = {
        {a, a},       {b, root},    {loose, loose}, {inner, outer},    {a, document},
        {a, foreign}, {a, nullptr}, {text, loose},  {document, loose}, {document, looseText}};
    for (const auto& append : appends) {
        EXPECT_EQ(append.first->appendChild(append.second), E_INVALIDARG) << &append - appends;
    }
    // Long names are looked at eight characters at a time, the last eight perhaps again.
    for (const OLECHAR* name :
         {u"", u"1a", u"a b", u"a>", u"a×", static_cast<const OLECHAR*>(nullptr), u"1abcdefgh", u"abcdefg h",
          u"abcdefgh>", u"abcdefghijklmn×", u"abcdefghi\u0300j\u00b7 "}) {
        // The long names place the bad character in different steps. In "abcdefg h" the space is
        // the eighth character and ends the first step; in "abcdefgh>" the ninth is reached only
        // by the second. U+0300 and U+00B7 are allowed after the first character, so the last name
        // is refused for its final space alone.
        CComPtr<IXMLDOMElement> element;
        EXPECT_EQ(document->createElement(name, element.Out()), E_INVALIDARG);
        EXPECT_EQ(root->setAttribute(name, u"x"), E_INVALIDARG);
    }
    EXPECT_EQ(Write(document), before);

    std::string xml;
    // A document without a root element is no XML document and cannot be written, although it is a
    // valid object to build on.
    EXPECT_EQ(WriteXml(CreateXmlDocument(), xml), E_INVALIDARG);
    EXPECT_EQ(WriteXml(nullptr, xml), E_INVALIDARG);
}

// Names and texts that are ASCII are stored eight characters at a time; any other character, wherever it
// stands, is stored as well.
TEST(XmlDom, KeepsNamesAndTextsOfEveryLengthAsTheyAre) {
    const auto document = CreateXmlDocument();
    const auto root = AddElement(document, u"r");
    // The lengths are 1, 7, 8, 10, 9, 16, 15 and 18, so names end before, on and after a multiple
    // of eight. The characters beyond ASCII stand first, ninth and last.
    const std::u16string names[] = {
        u"a",         u"abcdefg",          u"Abc-def.",        u"ab:cd_e9.-",
        u"abcdefghé", u"éabcdefghijklmno", u"abcdefghijklmn·", u"_abcdefghijklmnopq"};
    // The character beyond ASCII falls in turn just after a step of eight, on its last place, at
    // the very start, on the sixteenth place and behind two full steps. The emoji takes two UTF-16
    // units.
    const std::u16string texts[] = {u"",
                                    u"abcdefgh",
                                    u"abcdefghé",
                                    u"abcdefgé",
                                    u"é" + std::u16string(16, u'x'),
                                    u"abcdefghijklmnoπqr",
                                    u"x\U0001F600yyyyyyyy",
                                    u"abcdefghijklmnop\u00ff"};
    for (const auto& name : names) AddElement(root, name.c_str());
    for (const auto& text : texts) ASSERT_EQ(root->appendChild(NewText(document, text.c_str())), S_OK);

    const auto reread = Root(Parse(Write(document)));
    CComPtr<IXMLDOMNode> node = FirstChild(reread);
    for (const auto& name : names) {
        CComBSTR tagName;
        ASSERT_EQ(QueryAs<IXMLDOMElement>(node)->get_tagName(tagName.Out()), S_OK);
        EXPECT_EQ(tagName.View(), name);
        node = NextSibling(node);
    }
    CComBSTR data;
    ASSERT_EQ(QueryAs<IXMLDOMText>(node)->get_data(data.Out()), S_OK);
    // Neighbouring texts are written with nothing between them, so the parser cannot tell where
    // one ended. The eight nodes come back as a single text, which has to equal their
    // concatenation, the empty one adding nothing.
    std::u16string all;
    for (const auto& text : texts) all += text;
    EXPECT_EQ(data.View(), all);
}

TEST(XmlDom, TakesANameFromWhatItsTextHoldsAtTheTime) {
    const auto document = CreateXmlDocument();
    const auto root = AddElement(document, u"r");
    // One buffer serves for all names, so its address stays the same while its content changes. A
    // name remembered by address, or compared without its last characters, would come out as an
    // earlier one.
    char16_t name[] = u"abcdefghij";
    for (const char16_t last : {u'j', u'k', u'\u00e9'}) {
        name[9] = last;
        AddElement(root, name);
        root->setAttribute(name, u"");
    }
    // Ends the text after "abcde", so the same address now holds a shorter name.
    name[5] = 0;
    AddElement(root, name);
    // The buffer that was just accepted now reads "1bcde", which must be checked again and refused
    // because a name cannot start with a digit.
    name[0] = u'1';
    CComPtr<IXMLDOMElement> none;
    EXPECT_EQ(document->createElement(name, none.Out()), E_INVALIDARG);
    EXPECT_EQ(root->setAttribute(name, u""), E_INVALIDARG);
    EXPECT_EQ(Siblings(FirstChild(root)), "<abcdefghij>|<abcdefghik>|<abcdefghi\u00e9>|<abcde>|");
    EXPECT_EQ(Write(document),
              kDeclaration + "<r abcdefghij=\"\" abcdefghik=\"\" abcdefghi\u00e9=\"\">\n" +
                  "  <abcdefghij/>\n  <abcdefghik/>\n  <abcdefghi\u00e9/>\n  <abcde/>\n</r>\n");
}

TEST(XmlDom, SetsAttributesByQualifiedNameAndTellsEmptyFromMissing) {
    const auto document = CreateXmlDocument();
    const auto root = NewElement(document, u"r");
    root->setAttribute(u"xsi:type", u"first");
    root->setAttribute(u"empty", nullptr);
    // Setting a name again replaces the value but keeps the attribute's place, so xsi:type is
    // still written before empty.
    root->setAttribute(u"xsi:type", u"second");
    document->appendChild(root);
    EXPECT_EQ(Write(document), kDeclaration + "<r xsi:type=\"second\" empty=\"\"/>\n");

    CComBSTR value;
    EXPECT_EQ(root->getAttribute(u"empty", value.Out()), S_OK);
    // An empty value and a missing attribute differ twice: S_OK with a string of length zero
    // against S_FALSE with null. The prefix is part of the name, so "type" does not find
    // "xsi:type".
    EXPECT_NE(value.Get(), nullptr);
    EXPECT_EQ(root->getAttribute(u"type", value.Out()), S_FALSE);
    EXPECT_EQ(value.Get(), nullptr);
}

TEST(XmlText, IndentsOnlyWhereThereIsNoText) {
    const auto document = Parse("<!--top--><r><a><b>1</b><?p x?></a><m><i><j/></i>t</m></r><!--end-->");
    // A null text counts as an empty one. It leaves nothing to write, so e comes out as <e/>.
    AddElement(Root(document), u"e")->appendChild(NewText(document, nullptr));
    // The m element has a text child, so its whole content stays on one line, even i, which has no
    // text itself. Added white space there would become part of the content.
    const std::string expected = kDeclaration + R"(<!--top-->
<r>
  <a>
    <b>1</b>
    <?p x?>
  </a>
  <m><i><j/></i>t</m>
  <e/>
</r>
<!--end-->
)";
    EXPECT_EQ(Write(document), expected);
    // Reading drops the indentation that writing added, so a second round trip gives the same
    // bytes instead of indenting further.
    EXPECT_EQ(Write(Parse(expected)), expected);
}

TEST(XmlText, EveryTextComesBackAsItWas) {
    std::u16string everyUnit;
    for (char16_t c = 1; c != 0; ++c) everyUnit += c;
    const std::u16string texts[] = {u" ",  u"\n",         u"\t \r\n",          u"  a  ",   u"a\rb\r\nc\nd\te",
                                    u"é😀", u"<&>\"' ]]>", u"&amp; &#65; &#0;", u"x\xD83D", everyUnit};
    for (const auto& text : texts) {
        const auto document = CreateXmlDocument();
        const auto root = AddElement(document, u"r");
        root->setAttribute(u"a", text.c_str());
        // The text is tried as the sole child and, below, beside an element. The second place is
        // harder: plain white space there would be dropped on reading, and a plain \r would be
        // turned into \n in either place, so the writer has to mark such characters.
        AddElement(root, u"alone")->appendChild(NewText(document, text.c_str()));
        const auto mixed = AddElement(root, u"mixed");
        mixed->appendChild(NewText(document, text.c_str()));
        AddElement(mixed, u"after");

        // Twenty units are enough to tell the cases apart without printing the longest one in
        // full.
        SCOPED_TRACE(ToUtf8(text.substr(0, 20)));
        const auto read = Root(Parse(Write(document)));
        // EXPECT_TRUE reports just that the comparison failed, where EXPECT_EQ would print both
        // texts, up to 65,535 units each.
        EXPECT_TRUE(Attribute(read, u"a") == text);
        EXPECT_TRUE(Describe(FirstChild(FirstChild(read))) == text);
        EXPECT_TRUE(Describe(FirstChild(NextSibling(FirstChild(read)))) == text);
    }
}

TEST(XmlText, ReadsByteOrderMarks) {
    // The same document in UTF-8 and in UTF-16 of both byte orders. The sv suffix keeps the
    // length, since a plain C string would end at the first zero byte.
    for (const auto xml : {"\xEF\xBB\xBF<r>é</r>"sv, "\xFF\xFE<\0r\0>\0\xE9\0<\0/\0r\0>\0"sv,
                           "\xFE\xFF\0<\0r\0>\0\xE9\0<\0/\0r\0>"sv}) {
        EXPECT_EQ(Siblings(FirstChild(Root(Parse(xml)))), "é|");
    }
}

TEST(XmlText, SaysWhereATextIsMalformed) {
    const struct {
        std::string_view xml;
        size_t line, column;
        const char* message;
    } cases[] = {
        {"", 1, 1, "No root"},
        {"<r>\r\n<é>\r<é></b>", 3, 4, "mismatch"},
        {"<r><abc></abd></r>", 1, 9, "mismatch"},
        {"</r>", 1, 1, "mismatch"},
        {"<r>\n<a>", 2, 4, "mismatch"},
        {"<a>x</a> < </r>", 1, 10, "tag type"},
        {"<r><</r>", 1, 4, "tag type"},
        {"<r><!x/></r>", 1, 4, "tag type"},
        {"<r><a/><", 1, 8, "tag type"},
        {"<r/>\n<s/>", 2, 2, "More than one root"},
        {"<r/>junk", 1, 5, "outside the root"},
        {"<r/>\0<s/>"sv, 1, 5, "Zero"},
        {"<r>caf\xE9</r>", 1, 7, "UTF-8"},
        {"<r>\xED\xA0\x80</r>", 1, 4, "UTF-8"},
        {"<r>a&#0;b</r>", 1, 5, "reference"},
        {"<r a='<!--' b='&#x110000;'/>", 1, 16, "reference"},
        {"<r>&#4294967361;</r>", 1, 4, "reference"},
        {"<r>&nbsp;</r>", 1, 4, "reference"},
        {"<r>&x;<!-- & --></r>", 1, 4, "reference"},
        {"<r><!-- &x; --><?p &y;?><a b='&z;'/></r>", 1, 31, "reference"},
        {"<?xml version='1.0'?>\n<r a='&amp;' b='&#;'/>", 2, 17, "reference"},
        {"<r>\n<a x='1' y='' x='2'/></r>", 2, 15, "Repeated attribute"},
        {"<r><a xb='1' b='2'/>\n<c d='1' e='2' d ='3'/></r>", 2, 16, "Repeated attribute"},
        {"<r><a b='1' c='2' d='3' e='4' f='5' g='6' h='7' i='8' b='9'/></r>", 1, 55, "Repeated attribute"},
        {"<r><a z='1' b='1' c='1' d='1' e='1' f='1' g='1' h='1' i='1' z='2' b='2'/></r>", 1, 61,
         "Repeated attribute"},
        {"<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>", 1, 1, "Document type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        CComPtr<IXMLDOMDocument> document;
        XmlParseError error;
        EXPECT_EQ(ParseXml(c.xml, document.Out(), &error), kXmlMalformed);
        // Nothing is handed out for a malformed text, not even the part that was read before the
        // error.
        EXPECT_FALSE(document);
        EXPECT_EQ(std::pair(error.line, error.column), std::pair(c.line, c.column));
        EXPECT_THAT(error.message, HasSubstr(c.message));
    }
}

// The checks go through a text several bytes at a time: a fault is found wherever in such a step it lies.
TEST(XmlText, FindsAFaultWhereverItLies) {
    const std::pair<std::string_view, const char*> faults[] = {
        {"<r>ab\0</r>"sv, "Zero"},
        {"<r>ab\xE9</r>", "UTF-8"},
        {"<r>0123456789012345678901234567890\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80&x;</r>", "reference"},
        {"<r>a&b;</r>", "reference"},
        {"<r a='x' b='&#0;'/>", "reference"},
        {"<r a='1' b='' a='2'/>", "Repeated attribute"},
        {"<r><a x='1' y='2' z='3' p='1' q='2' s='3' t='4' u='5' v='6' p='7'/></r>", "Repeated attribute"},
    };
    for (const auto& [fault, message] : faults) {
        CComPtr<IXMLDOMDocument> document;
        XmlParseError unpadded;
        // The position found without padding is the measure for the padded texts, so the table
        // needs no line and column.
        ASSERT_EQ(ParseXml(fault, document.Out(), &unpadded), kXmlMalformed);
        // Forty different lengths shift the same fault through all places of a step of up to forty
        // bytes.
        for (size_t padding = 1; padding <= 40; ++padding) {
            SCOPED_TRACE(std::string(fault) + " after " + std::to_string(padding));
            XmlParseError error;
            // Behind a comment, and behind a declaration, which a reference check takes differently.
            for (const std::string& xml :
                 {"<!--" + std::string(padding, 'x') + "-->\n" + std::string(fault),
                  "<?xml version='1.0'" + std::string(padding, ' ') + "?>\n" + std::string(fault)}) {
                EXPECT_EQ(ParseXml(xml, document.Out(), &error), kXmlMalformed);
                // Each prefix ends with one line end, so the fault moves down a line and keeps its
                // column: a zero byte at 1, 6 is then found at 2, 6.
                EXPECT_EQ(std::pair(error.line, error.column), std::pair(unpadded.line + 1, unpadded.column));
                EXPECT_THAT(error.message, HasSubstr(message));
            }
        }
    }
}

// Anything quadratic takes minutes at these sizes, and anything recursive overflows the stack.
TEST(XmlSize, DepthAndWidthCostOnlyTheirSize) {
    constexpr int32_t kCount = 200'000;
    const auto start = std::chrono::steady_clock::now();
    const auto document = CreateXmlDocument();
    const auto root = AddElement(document, u"r");
    auto deepest = root;
    // Builds a chain in which each element is the parent of the next; the loop below then adds as
    // many siblings directly under the root.
    for (int32_t i = 0; i < kCount; ++i) deepest = AddElement(deepest, u"deep");
    for (int32_t i = 0; i < kCount; ++i) AddElement(root, u"wide");

    const std::string xml = Write(document);
    // Indentation must not grow with the depth without limit. At two spaces a level the opening
    // tags of the chain alone would take some 40 billion bytes, while this bound is 40 million.
    EXPECT_LT(xml.size(), kCount * 200u);
    const auto read = Parse(xml);
    EXPECT_TRUE(Write(read) == xml);

    const auto list = ChildNodes(Root(read));
    CComPtr<IXMLDOMNode> item;
    int32_t index = 0;
    // Asks for the length on each pass and fetches by rising index, as callers do. A list that
    // counted or walked from its first item each time would make this loop quadratic.
    for (int32_t length = 0; list->get_length(&length) == S_OK && index < length; ++index) {
        ASSERT_EQ(list->get_item(index, item.Out()), S_OK);
    }
    // The root has the wide elements and the first one of the deep chain as children.
    EXPECT_EQ(index, kCount + 1);
    // The trees are released after this line, so the time does not include it, but taking apart a
    // chain of 200,000 nodes must still not recurse.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
}

TEST(XmlFile, ReplacesTheFileBehindALinkAndKeepsItsPermissions) {
    const ScratchFolder folder;
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_EQ(SaveXmlFile(Parse("<old/>"), folder / "a.xml"), S_OK);
    // Set after the first save, so that the second save meets permissions which it has to carry
    // over.
    fs::permissions(folder / "a.xml", permissions);
    fs::create_symlink("a.xml", folder / "link.xml");
    ASSERT_EQ(SaveXmlFile(Parse("<new/>"), folder / "link.xml"), S_OK);

    CComPtr<IXMLDOMDocument> document;
    // Read by its own name and not through the link: had the save put a new file in the place of
    // the link, this one would still hold <old/>.
    ASSERT_EQ(LoadXmlFile(folder / "a.xml", document.Out()), S_OK);
    EXPECT_EQ(Describe(Root(document)), u"<new>");
    EXPECT_EQ(fs::status(folder / "a.xml").permissions(), permissions);
}

TEST(XmlFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const ScratchFolder folder;
    WriteFile(folder / "a.xml", "<old/>");
    const auto document = Parse("<new/>");

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays, since a process without privileges
    // could not raise it again afterwards. Ten bytes are less than the XML declaration, so the
    // save cannot fit.
    const rlimit tenBytes{10, limit.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
    // SaveXmlFile can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    const HRESULT status = SaveXmlFile(document, folder / "a.xml");
    // The limit applies to the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(status, kXmlWriteFault);
    EXPECT_THAT(GetLastErrorText(), HasSubstr("a.xml"));
    EXPECT_EQ(ReadFile(folder / "a.xml"), "<old/>");
    // One entry means that the failed save has left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), {}), 1);
    EXPECT_EQ(SaveXmlFile(document, folder / "missing/a.xml"), kXmlWriteFault);
}

TEST(XmlFile, AFailedReadIsReported) {
    const ScratchFolder folder;
    CComPtr<IXMLDOMDocument> document;
    XmlParseError error;
    EXPECT_EQ(LoadXmlFile(folder / "none.xml", document.Out(), &error), kXmlFileNotFound);
    EXPECT_THAT(error.message, HasSubstr("none.xml"));
    // A folder exists but cannot be read as a file, which is told apart from a file that is not
    // there.
    EXPECT_EQ(LoadXmlFile(folder / "", document.Out()), kXmlReadFault);
}
