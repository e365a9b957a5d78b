// The host kit's DOM is reached directly, any other DOM through the standard interfaces. Both ways must write
// the same XML and read the same objects, statuses included.

#include <memory>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/xmlvariant.h"
#include "platform/com/implements.h"
#include "platform/host/xml_direct.h"
#include "platform/os/unicode.h"
#include "tests/objectmodels/lib/raised.h"
#include "tests/support/model.h"
#include "tests/support/standard_dom.h"

using namespace _xml_util;

namespace {

// Every comparison that loops over these runs once without flags, once with two flags together,
// and once with shared content, as each can change what is written or how it is read.
constexpr int32_t kFlagSets[] = {0, pxcSkipEmptyValues | pxcVersionOnChange, pxcShareContent};

// The root, or the same root as a DOM from elsewhere would give it.
CComPtr<IXMLDOMElement> Through(bool standard, const CComPtr<IXMLDOMElement>& root) {
    // The wrapper stands in front of the same root, so whatever is written through it lands in the
    // root the caller still holds.
    return standard ? WithStandardInterfacesOnly(root) : root;
}

// Root and context are new for each call, so nothing carries over from one save to the next. The
// content is read from the plain root and not from the wrapper, which leaves the way of writing as
// the only difference between two results.
std::string SavedThrough(bool standard, IUnknown* object, int32_t flags) {
    const auto root = ElementWith();
    Require(QueryAs<ISPersistXml>(object)->Save(Through(standard, root), 1, MakeObject<XmlContext>(flags)));
    return ContentOf(root);
}

// The direct way into a host kit's element as an object apart from it, as a DOM may give it. Released, it
// stays in memory and counts the calls that still come, passing them on all the same.
class DirectWayApart final : public IXmlDirect {
public:
    DirectWayApart(CComPtr<IXmlDirect> inner, std::shared_ptr<int> lateCalls)
        : m_inner(std::move(inner)), m_lateCalls(std::move(lateCalls)) {}

    // Only the direct interface and IUnknown are offered, so the element can't be reached from
    // here by a query. The result is written in either case and is null when the query fails.
    HRESULT QueryInterface(const IID& iid, void** object) override {
        *object = iid == iid_of<IUnknown> || iid == iid_of<IXmlDirect> ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override {
        // Called for its count alone, and before the increment: taking a new reference on an
        // object already released is a late call too.
        Inner();
        return ++m_references;
    }
    // Nothing is deleted at zero. The element that made this object owns it, which is what keeps a
    // call after the last release countable.
    uint32_t Release() override { return --m_references; }

    XmlNode Node() override { return Inner().Node(); }
    XmlNode FindChildElement(XmlNode parent, std::u16string_view name) override {
        return Inner().FindChildElement(parent, name);
    }
    // The handle comes from the inner way, so it is the host kit's own element and not the
    // wrapper. What is done through it isn't counted here.
    HRESULT GetHandle(XmlNode element, IXMLDOMElement** handle) override {
        return Inner().GetHandle(element, handle);
    }
    XmlNode FirstChild(XmlNode node) override { return Inner().FirstChild(node); }
    XmlNode NextSibling(XmlNode node) override { return Inner().NextSibling(node); }
    bool IsElementNamed(XmlNode node, std::u16string_view name) override {
        return Inner().IsElementNamed(node, name);
    }
    bool GetLeadingText(XmlNode element, std::string_view* text) override {
        return Inner().GetLeadingText(element, text);
    }
    bool GetAttribute(XmlNode element, std::u16string_view name, std::string_view* value) override {
        return Inner().GetAttribute(element, name, value);
    }
    void GetAttributes(XmlNode element, std::span<const std::u16string_view> names,
                       std::span<std::optional<std::string_view>> values) override {
        Inner().GetAttributes(element, names, values);
    }
    HRESULT StoredToBstr(std::string_view stored, BSTR* text) override {
        return Inner().StoredToBstr(stored, text);
    }
    HRESULT AppendElement(XmlNode parent, std::u16string_view name, XmlNode* element) override {
        return Inner().AppendElement(parent, name, element);
    }
    HRESULT AppendText(XmlNode element, std::u16string_view text) override {
        return Inner().AppendText(element, text);
    }
    HRESULT AppendStoredText(XmlNode element, std::string_view text) override {
        return Inner().AppendStoredText(element, text);
    }
    HRESULT SetAttribute(XmlNode element, std::u16string_view name, std::u16string_view value) override {
        return Inner().SetAttribute(element, name, value);
    }
    void Remove(XmlNode element) override { Inner().Remove(element); }

private:
    IXmlDirect& Inner() {
        // Every forwarded call passes through here. A late one adds to the count and still gets
        // its proper answer, so the test goes on and fails on the number at its end, not on a
        // crash midway.
        if (m_references == 0) ++*m_lateCalls;
        return *m_inner;
    }

    CComPtr<IXmlDirect> m_inner;
    // Shared with the test, which reads the number after this object and its element are gone.
    std::shared_ptr<int> m_lateCalls;
    // The one reference at the start belongs to whoever made the query, so the element hands the
    // pointer out without another AddRef.
    uint32_t m_references = 1;
};

// A host kit's element that makes a new direct way for each query. It keeps them, released or not.
class ElementWithTheDirectWayApart final : public Implements<IXMLDOMElement> {
public:
    ElementWithTheDirectWayApart(CComPtr<IXMLDOMElement> inner, std::shared_ptr<int> lateCalls)
        : m_inner(std::move(inner)), m_lateCalls(std::move(lateCalls)) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
        // Every other interface is answered by the base class. Only the query for the direct way
        // gets an object with an identity and a reference count of its own.
        if (iid != iid_of<IXmlDirect>) return Implements::QueryInterface(iid, object);
        *object =
            m_ways.emplace_back(std::make_unique<DirectWayApart>(QueryAs<IXmlDirect>(m_inner), m_lateCalls))
                .get();
        return S_OK;
    }

    HRESULT get_childNodes(IXMLDOMNodeList** children) override { return m_inner->get_childNodes(children); }
    HRESULT get_firstChild(IXMLDOMNode** child) override { return m_inner->get_firstChild(child); }
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override { return m_inner->get_nextSibling(sibling); }
    HRESULT get_parentNode(IXMLDOMNode** parent) override { return m_inner->get_parentNode(parent); }
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override {
        return m_inner->get_ownerDocument(document);
    }
    HRESULT appendChild(IXMLDOMNode* child) override { return m_inner->appendChild(child); }
    HRESULT get_tagName(BSTR* name) override { return m_inner->get_tagName(name); }
    HRESULT getAttribute(const OLECHAR* name, BSTR* value) override {
        return m_inner->getAttribute(name, value);
    }
    HRESULT setAttribute(const OLECHAR* name, const OLECHAR* value) override {
        return m_inner->setAttribute(name, value);
    }

protected:
    // The base finds the interfaces it was given as template arguments, and IXMLDOMNode, a base of
    // IXMLDOMElement, isn't one of them. The pointer leaves as a void*, so it is first cast to the
    // interface that contains the node.
    void* FindInterface(const IID& iid) override {
        return iid == iid_of<IXMLDOMNode> ? static_cast<IXMLDOMElement*>(this)
                                          : Implements::FindInterface(iid);
    }

private:
    CComPtr<IXMLDOMElement> m_inner;
    std::shared_ptr<int> m_lateCalls;
    // Held through unique_ptr, so that the pointers already handed out stay valid when a further
    // query makes the vector grow. They go only with the element.
    std::vector<std::unique_ptr<DirectWayApart>> m_ways;
};

// The status is kept beside the object because a failed load is a result to compare, not an error
// in the test.
struct Loaded {
    HRESULT status;
    CComPtr<IUnknown> object;
};

// The object is made from its class id and loaded in place. Load's status isn't required to
// succeed, and the object is returned even when it failed, so a caller has to look at the status
// before using it.
Loaded LoadedThrough(bool standard, const CLSID& clsid, const std::string& content, int32_t flags) {
    CComPtr<ISPersistXml> object;
    Require(object.CoCreateInstance(clsid));
    const HRESULT status =
        object->Load(Through(standard, ElementWith(content)), MakeObject<XmlContext>(flags));
    return {status, object.Get()};
}

template <class Coclass>
CComPtr<IDispatch> Make(std::initializer_list<std::pair<const OLECHAR*, CComVariant>> properties = {}) {
    // The object is handled by property names alone, which lets samples of different classes share
    // one type.
    const CComPtr<IDispatch> object = Create<Coclass>().Get();
    for (const auto& [name, value] : properties) Put(object, name, value);
    return object;
}

// The class id goes with the object because loading needs a new, empty object of the same class.
struct Sample {
    CLSID clsid;
    CComPtr<IDispatch> object;
};

// An object of each kind of format, collection and map, holding every kind of value.
std::vector<Sample> Samples() {
    const auto fontColor = Make<coclass::FontColor>({{u"Color", 0x123456}});
    // Letters beyond ASCII, markup characters, quotes and a tab: each has to be encoded or escaped
    // alike on both ways and come back unchanged.
    Put(GetObject(fontColor, u"Font"), u"Name", u"Fünf <&> \"Zeichen\"\t");
    // A CY counts ten-thousandths, so this size is 12.3456 and uses all four decimal places.
    Put(GetObject(fontColor, u"Font"), u"Size", CY{123'456});
    Put(GetObject(fontColor, u"Font"), u"Bold", true);
    // Two formulas are set out of order, one with text and one with an empty text, while other ids
    // stay untouched.
    Put(GetObject(GetObject(fontColor, u"ConditionFormulas"), u"Formula", {2}), u"Text", u"{a} > 1");
    Put(GetObject(GetObject(fontColor, u"ConditionFormulas"), u"Formula", {0}), u"Text", u"");

    // 7 is a truth value that is neither 0 nor VARIANT_TRUE, so both ways have to treat it alike.
    const auto border = Make<coclass::Border>({{u"LeftLineStyle", 3}, {u"HasDropShadow", int16_t(7)}});
    // Spaces at both ends and a tab inside would be lost by a reader that trims or normalises
    // text, and the empty class name is something the flag for skipping empty values can act on.
    const auto format = Make<coclass::ObjectFormat>({{u"ToolTipText", u" two\tspaced "}, {u"CssClass", u""}});

    const auto tabStop = Make<coclass::TabStop>({{u"XOffset", -720}, {u"Alignment", 3}});
    const auto tabStops = Make<coclass::TabStops>();
    // The same object appears twice with an empty slot between, which gives the sharing flag a
    // repeated object to deal with and the collection a null item to write.
    for (IDispatch* item : {tabStop.Get(), static_cast<IDispatch*>(nullptr), tabStop.Get()})
        Add(tabStops, item);

    const auto bag = Make<coclass::PropertyBag>();
    CComVariant date;
    date.vt = VT_DATE;
    // A VT_DATE counts days, and the fraction is the time of day, so the written text must keep
    // both.
    date.date = 37'695.586;
    // One entry for each type of value: a whole number, a real one, a text, a date, an empty
    // variant and an object.
    for (const auto& [key, value] : std::initializer_list<std::pair<const OLECHAR*, CComVariant>>{
             {u"number", -3},
             {u"real", 0.25},
             {u"text", u"x"},
             {u"date", date},
             {u"nothing", {}},
             {u"object", Make<coclass::ConnectionInfos>().Get()}}) {
        Put(bag, u"Item", value, {key});
    }
    return {{coclass::FontColor::clsid, fontColor},
            {coclass::Border::clsid, border},
            {coclass::ObjectFormat::clsid, format},
            {coclass::TabStops::clsid, tabStops},
            {coclass::PropertyBag::clsid, bag},
            {coclass::PictureFormat::clsid, Create<coclass::PictureFormat>().Get()}};
}

using DomPathsTest = ModelTest;

TEST_F(DomPathsTest, SaveTheSameXmlAndLoadTheSameObjects) {
    for (const auto& [clsid, sample] : Samples()) {
        for (const int32_t flags : kFlagSets) {
            SCOPED_TRACE(GetText(sample, u"ClassName") + " with flags " + std::to_string(flags));
            // The direct way's output is the reference. It is compared with the other way's and is
            // also the text that both loads read.
            const std::string xml = SavedThrough(false, sample, flags);
            EXPECT_EQ(SavedThrough(true, sample, flags), xml);

            const Loaded direct = LoadedThrough(false, clsid, xml, flags);
            const Loaded standard = LoadedThrough(true, clsid, xml, flags);
            ASSERT_EQ(direct.status, S_OK);
            ASSERT_EQ(standard.status, S_OK);
            EXPECT_TRUE(AreEqual(direct.object, sample));
            EXPECT_TRUE(AreEqual(standard.object, sample));
            // Crosses the ways: what the standard interfaces loaded is saved directly and must
            // give the first text again. That catches a loss that an equality check might not look
            // at.
            EXPECT_EQ(SavedThrough(false, standard.object, flags), xml);
        }
    }
}

// A reader or a writer holds the direct way while it uses it, which a DOM may give as an object of its own.
TEST_F(DomPathsTest, TheDirectWayIsHeldWhileItIsUsed) {
    for (const auto& [clsid, sample] : Samples()) {
        SCOPED_TRACE(GetText(sample, u"ClassName"));
        // One counter serves the save and the load of a sample, so a late call in either is seen
        // at the end.
        const auto lateCalls = std::make_shared<int>(0);
        const auto saved = ElementWith();
        Require(QueryAs<ISPersistXml>(sample)->Save(
            MakeObject<ElementWithTheDirectWayApart>(saved, lateCalls), 1, MakeObject<XmlContext>(0)));
        // The save above only counts if its result is right as well, so it is compared with an
        // ordinary direct save.
        EXPECT_EQ(ContentOf(saved), SavedThrough(false, sample, 0));

        CComPtr<ISPersistXml> loaded;
        Require(loaded.CoCreateInstance(clsid));
        Require(
            loaded->Load(MakeObject<ElementWithTheDirectWayApart>(ElementWith(ContentOf(saved)), lateCalls),
                         MakeObject<XmlContext>(0)));
        EXPECT_TRUE(AreEqual(loaded, sample));
        // Zero means that every call came while a reference was held. It is read last, after the
        // temporary elements are gone, so calls made while letting go are included.
        EXPECT_EQ(*lateCalls, 0);
    }
}

TEST_F(DomPathsTest, ReadDocumentsOutOfOrderOrWithFaultsAlike) {
    // The cases put comments and loose text between elements, change the order, repeat elements,
    // and use unknown tags, types and names. None states which result is right: the two ways only
    // have to agree.
    const std::pair<CLSID, std::string> cases[] = {
        {coclass::FontColor::clsid,
         "<!-- first -->text<ConditionFormulas/><Font xsi:type='TarvelReports.Font'><Bold>TRUE</Bold>"
         "<Name>a</Name><Name>b</Name><Size.High>1</Size.High></Font><Color>12</Color><Color>13</Color>"},
        {coclass::FontColor::clsid, "<Font xsi:type='TarvelReports.Font'><Weight>40000</Weight></Font>"},
        {coclass::FontColor::clsid, "<Color>red</Color>"},
        {coclass::FontColor::clsid, "<Font xsi:type='TarvelReports.Nothing'/>"},
        // Type names that are not read where they lie: beyond ASCII, longer than any class's, empty.
        {coclass::FontColor::clsid, "<Font xsi:type='TarvelReports.F\xC3\xB6nt'/>"},
        {coclass::FontColor::clsid, "<Font xsi:type='TarvelReports." + std::string(80, 'F') + "'/>"},
        {coclass::FontColor::clsid, "<Font xsi:type=''/>"},
        {coclass::Border::clsid,
         "<BorderColor>5</BorderColor><LeftLineStyle>Dashed</LeftLineStyle><LeftLineStyle>x</LeftLineStyle>"
         "<TopLineStyle><!-- -->Single</TopLineStyle><HasDropShadow>True</HasDropShadow>"},
        {coclass::TabStops::clsid,
         "<TabStop xsi:type='TarvelReports.TabStop'><XOffset>1</XOffset></TabStop><!-- --><Other/>x"
         "<TabStop/><TabStop xsi:type='TarvelReports.TabStop' "
         "version='7'><Alignment>Left</Alignment></TabStop>"},
        {coclass::BorderConditionFormulas::clsid,
         "<Formula><ID>BorderColor</ID><Value xsi:type='TarvelReports.ConditionFormula'>"
         "<Text>t</Text></Value></Formula><Formula><Value/><ID>7</ID></Formula>"},
        {coclass::BorderConditionFormulas::clsid, "<Formula><ID>nine</ID><Value/></Formula>"},
        {coclass::PropertyBag::clsid, "<Entry><Key>k</Key><Value VariantType='Int'>1</Value></Entry>"},
    };
    // Ids, which are read without the conversion where it would read them the same way.
    std::vector<std::pair<CLSID, std::string>> withIds(std::begin(cases), std::end(cases));
    // Each text is both the first item's id and the last item's content-id, with a plain '7'
    // between them. So "007" or "+7" shows whether a way takes it for the same number as 7, and
    // 2147483648 is one more than an int32_t holds.
    for (const char* id : {"007", "+7", " 7", "7 ", "-7", "", "7x", "2147483648", "99999999999999999999"}) {
        withIds.emplace_back(coclass::TabStops::clsid,
                             std::string("<TabStop xsi:type='TarvelReports.TabStop' id='") + id +
                                 "'><XOffset>1</XOffset></TabStop><TabStop xsi:type='TarvelReports.TabStop' "
                                 "id='7'/><TabStop content-id='" +
                                 id + "'/>");
    }
    for (const auto& [clsid, content] : withIds) {
        SCOPED_TRACE(content);
        for (const int32_t flags : kFlagSets) {
            const Loaded direct = LoadedThrough(false, clsid, content, flags);
            const Loaded standard = LoadedThrough(true, clsid, content, flags);
            EXPECT_EQ(direct.status, standard.status);
            // After a failure there is no complete object to compare. Either status is enough to
            // leave, since a mismatch has already been reported by the line above.
            if (FAILED(direct.status) || FAILED(standard.status)) continue;
            EXPECT_TRUE(AreEqual(direct.object, standard.object));
            // Both objects are saved the same way, so a difference can only come from how they
            // were loaded.
            EXPECT_EQ(SavedThrough(false, direct.object, flags), SavedThrough(false, standard.object, flags));
        }
    }
}

TEST_F(DomPathsTest, ValueFunctionsAgree) {
    // The same steps run on both roots, so what they write can be compared whole. The child that
    // fails has to come last, as its exception leaves the function.
    const auto write = [](IXMLDOMElement* root) {
        WriteChild(root, u"W", [](IXMLDOMElement* child) { WriteVersion(child, nullptr); });
        WriteChildShort(root, u"S", -32768);
        WriteChildDouble(root, u"D", 1e300);
        WriteChildPassword(root, u"P", u"secret", nullptr);
        WriteChildVariant(root, u"V", CComVariant(u"v"), nullptr);
        WriteChildString(root, u"E", nullptr, MakeObject<XmlContext>(pxcSkipEmptyValues));
        WriteChild(root, u"Half", [](IXMLDOMElement* child) {
            SetElementString(child, u"kept");
            // Thrown after the child has its text, when there is something to undo. The failure
            // must reach the caller and the half-written element must not stay, which the search
            // for "Half" below checks on both ways.
            throw CComError(E_FAIL);
        });
    };
    const auto direct = ElementWith(), standard = ElementWith();
    EXPECT_EQ(Raised([&] { write(direct); }), E_FAIL);
    EXPECT_EQ(Raised([&] { write(WithStandardInterfacesOnly(standard)); }), E_FAIL);
    EXPECT_EQ(ContentOf(direct), ContentOf(standard));

    for (const bool through : {false, true}) {
        // Both passes read what the direct way wrote, which was just found equal to the other. X
        // is added by hand because nothing above writes a plain attribute.
        const auto root = Through(through, ElementWith(ContentOf(direct) + "<X a='1'/>"));
        EXPECT_EQ(ReadVersion(FindChildElement(root, u"W"), nullptr).View(), u"2");
        EXPECT_EQ(ReadChildShort(root, u"S"), -32768);
        EXPECT_EQ(ReadChildDouble(root, u"D"), 1e300);
        EXPECT_EQ(ReadChildPassword(root, u"P").View(), u"secret");
        EXPECT_EQ(ReadChildVariant(root, u"V", nullptr, nullptr).bstrVal, std::u16string_view(u"v"));
        EXPECT_EQ(GetAttribute(FindChildElement(root, u"X"), u"a").View(), u"1");
        // A missing attribute gives a null BSTR, which a caller can tell from one that is there
        // but empty.
        EXPECT_EQ(GetAttribute(FindChildElement(root, u"X"), u"b").Get(), nullptr);
        EXPECT_EQ(FindChildElement(root, u"Half"), nullptr);
    }
}

// Numbers, truth values and tags are read and written without the VARIANT conversion where they can be, and
// must come out as it gives them, statuses included.
TEST_F(DomPathsTest, ValuesAreReadAndWrittenAsTheConversionDoes) {
    // The values lie on and just beyond the limits of 16 and 32 bits, with zero, both signs and a
    // change in the number of digits between them.
    for (const int32_t value : {INT32_MIN, -32769, -32768, -10, -1, 0, 7, 10, 32767, 65536, INT32_MAX}) {
        for (const bool through : {false, true}) {
            const auto root = ElementWith();
            WriteChildLong(Through(through, root), u"L", value);
            // True only for values that survive the narrowing: -32768 does, while -32769 becomes
            // 32767 and 65536 becomes 0. The others have no short form to write, and the expected
            // content leaves S out for them.
            if (value == int16_t(value)) WriteChildShort(Through(through, root), u"S", int16_t(value));
            const std::string text = AsText(ConvertValue(CComVariant(value), VT_BSTR));
            EXPECT_EQ(ContentOf(root),
                      "<L>" + text + "</L>" + (value == int16_t(value) ? "<S>" + text + "</S>" : ""));
        }
    }
    // The conversion itself gives the expected status and value. When it raises, the variant keeps
    // what it held before.
    const auto readAs = [](VARTYPE type, const std::string& text, CComVariant& value) {
        return Raised([&] { value = ConvertValue(CComVariant(ToUtf16(text).c_str()), type); });
    };
    for (const std::string text :
         {"007", "-0", "+5", " 5", "5 ", "5.5", "1,000", "1e3", "0x10", "--1", "-", "\u0663", "2147483647",
          "2147483648", "-2147483649", "32768", "-32769", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        CComVariant asLong, asShort;
        // Each text is converted to both sizes, since the outcomes can differ: 32768 fits a long
        // but not a short.
        const HRESULT longStatus = readAs(VT_I4, text, asLong), shortStatus = readAs(VT_I2, text, asShort);
        for (const bool through : {false, true}) {
            const auto root = Through(through, ElementWith("<V>" + text + "</V>"));
            // Both start at 0 and keep it when the read raises. The untouched variant has to show
            // 0 as well, so the comparisons below hold for failures too.
            int32_t number = 0;
            int16_t shortNumber = 0;
            EXPECT_EQ(Raised([&] { number = ReadChildLong(root, u"V"); }), longStatus);
            EXPECT_EQ(Raised([&] { shortNumber = ReadChildShort(root, u"V"); }), shortStatus);
            EXPECT_EQ(number, asLong.lVal);
            EXPECT_EQ(shortNumber, asShort.iVal);
        }
    }
    // Variations on a tag and on the word "true": other case, spaces at either end, a letter
    // beyond ASCII, one letter too many, nothing at all, and a text of great length.
    for (const std::string text : {"Dashed", "dashed", " Dashed", "Dashed ", "D\u00e4shed", "TRUE", "true ",
                                   "tRuE", "truer", "tr\u00fce", "",
                                   "a text longer than sixty-four characters, "
                                   "which is read as a string"}) {
        SCOPED_TRACE(text);
        for (const bool through : {false, true}) {
            const auto root = Through(through, ElementWith("<V>" + text + "</V>"));
            // The expected answers are worked out from the whole string, so a shorter way of
            // reading that skips making it has to agree with them.
            const CComBSTR string = ReadChildBSTR(root, u"V");
            // 77 goes to both functions as the value to fall back on, so an unknown tag must give
            // the same answer on each side.
            EXPECT_EQ(ReadChildEnum(root, u"V", CLineStyleEnumTagMap, 77),
                      EnumValueFromText(CLineStyleEnumTagMap, string, 77));
            // Case doesn't matter but every character counts: "tRuE" is true, while "true " and
            // "truer" are not.
            EXPECT_EQ(ReadChildBool(root, u"V"), EqualsIgnoreCase(string.View(), u"true"));
        }
    }
}

}  // namespace
