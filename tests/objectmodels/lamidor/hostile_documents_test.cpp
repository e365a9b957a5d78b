// No document can crash the library: whatever is wrong with it ends in a status.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/nesting.h"
#include "platform/automation/error_info.h"
#include "platform/host/object_document.h"
#include "platform/os/last_error.h"
#include "tests/support/model.h"

namespace {

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

// Each Field is the child of the one before, and the innermost is empty: NestedFields(2) gives two
// opening tags followed by two closing ones. Loaded into an object that has a Field, it puts depth
// objects one below the other under that object.
std::string NestedFields(int depth) {
    return Repeated("<Field xsi:type='TarvelReports.ParameterField'>", depth) + Repeated("</Field>", depth);
}

// Each call makes a new context, so the ids of one load cannot meet those of another. Tests that
// load the same id='1' twice rely on that.
HRESULT LoadWithContext(IUnknown* object, const std::string& content) {
    return LoadXml(object, content, MakeObject<XmlContext>(0));
}

using HostileDocumentTest = ModelTest;

TEST_F(HostileDocumentTest, EachFaultHasItsStatusAndSetsNoErrorInformation) {
    // 99999999999 does not fit in 32 bits, and 40000 is above 32767, the largest signed 16-bit
    // value, so both overflow. A type that names no class is an error, while a known class in the
    // wrong place, as Border for Font, is not. Neither are an untyped element with an unknown id
    // and a content-id that points to an element still being loaded.
    const std::pair<const char*, HRESULT> cases[] = {
        {"<Color>red</Color>", DISP_E_TYPEMISMATCH},
        {"<Color>99999999999</Color>", DISP_E_OVERFLOW},
        {"<Font xsi:type='TarvelReports.Font'><Weight>40000</Weight></Font>", DISP_E_OVERFLOW},
        {"<Font xsi:type='TarvelReports.Nothing'/>", CO_E_CLASSSTRING},
        {"<Font xsi:type=''/>", CO_E_CLASSSTRING},
        {"<Font xsi:type='TarvelReports.Font' id='one'/>", DISP_E_TYPEMISMATCH},
        {"<Font xsi:type='TarvelReports.Font' content-id=''/>", DISP_E_TYPEMISMATCH},
        {"<Font xsi:type='TarvelReports.Border'/>", S_OK},
        {"<Font id='77' content-id='-3'><Name>no type</Name></Font>", S_OK},
        {"<Font xsi:type='TarvelReports.FontColor' id='1'><Font content-id='1'/></Font>", S_OK},
    };
    for (const auto& [content, status] : cases) {
        // The object is new for each row, so nothing that an earlier failure left in it can change
        // the next status.
        EXPECT_EQ(LoadWithContext(Create<coclass::FontColor>(), content), status) << content;
        CComPtr<IErrorInfo> info;
        // S_FALSE means that the thread has no error object: the status alone has to tell the
        // caller what went wrong.
        EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
    }
}

// The host kit's load of a whole document names the element under the root that failed, counting only
// elements, and its type.
TEST_F(HostileDocumentTest, ADocumentThatDoesNotLoadSaysWhichObjectFailed) {
    // In the last row the text and the comment are not counted, so Border is element 1 and the
    // bare Object element 2. Directly under the root a missing type is an error and is reported as
    // an empty name, unlike the untyped Font inside an object in the test above.
    const struct {
        std::string objects;
        HRESULT status;
        std::string said;
    } cases[] = {
        {"<Object xsi:type='TarvelReports.Border'/><Object xsi:type='TarvelReports.Nothing'/>",
         CO_E_CLASSSTRING, "element 2 under the root, \"Object\" of type \"TarvelReports.Nothing\""},
        {"<Thing xsi:type='TarvelReports.FontColor'><Color>red</Color></Thing>", DISP_E_TYPEMISMATCH,
         "element 1 under the root, \"Thing\" of type \"TarvelReports.FontColor\""},
        {"text<!-- note --><Object xsi:type='TarvelReports.Border'/><Object/>", CO_E_CLASSSTRING,
         "element 2 under the root, \"Object\" of type \"\""},
    };
    for (const auto& c : cases) {
        CComPtr<IXMLDOMDocument> document;
        // The rows use the xsi prefix without declaring it, so the root has to, or the prefix
        // would be unbound.
        Require(ParseXml(
            "<Objects xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>" + c.objects + "</Objects>",
            document.Out()));
        std::vector<CComPtr<IUnknown>> objects;
        EXPECT_EQ(LoadObjects(document, MakeObject<XmlContext>(0), objects), c.status) << c.objects;
        // Only the end of the text is compared. What comes before it is left open here.
        EXPECT_THAT(GetLastErrorText(), testing::EndsWith(c.said));
    }
}

// Each holds an object of another kind than its place wants, whose content refers to itself: were it loaded
// before it is dropped, the cycle would keep the modules loaded for good.
TEST_F(HostileDocumentTest, AnObjectOfTheWrongKindLeavesItsPlaceEmptyAndNothingBehind) {
    // This starts in the middle of an opening tag: a row puts "<Font " or "<Value " before it and
    // the closing tag after it. The inner Field refers by id to the outer one, so the
    // ParameterField would hold itself.
    const std::string sortOnItself =
        "xsi:type='TarvelReports.Sort'><Field xsi:type='TarvelReports.ParameterField' "
        "id='1'><Field id='1'/></Field>";
    // The load reports success, so only the saved text shows that the object was dropped. An entry
    // of a collection stays as an empty element: the TabStop and the Formula are still there, just
    // without their object.
    const struct {
        CLSID clsid;
        std::string content;
        std::string saved;
    } cases[] = {
        {coclass::FontColor::clsid, "<Font " + sortOnItself + "</Font>",
         "<Color>0</Color><Font/><ConditionFormulas/>"},
        {coclass::TabStops::clsid,
         "<TabStop xsi:type='TarvelReports.PropertyBag' id='1'><Property><Key>k</Key>"
         "<Value VariantType='Object' id='1'/></Property></TabStop>",
         "<TabStop/>"},
        {coclass::BorderConditionFormulas::clsid,
         "<Formula><ID>BorderColor</ID><Value " + sortOnItself + "</Value></Formula>",
         "<Formula><ID>BorderColor</ID><Value/></Formula>"},
        // Never loaded nor registered: what is wrong inside it fails nothing, and its id names no object.
        {coclass::FontColor::clsid,
         "<Font xsi:type='TarvelReports.FontColorConditionFormulas' id='1'><Formula><ID>Color</ID>"
         "<Value xsi:type='TarvelReports.Nothing'/></Formula></Font><ConditionFormulas id='1'/>",
         "<Color>0</Color><Font/><ConditionFormulas/>"},
    };
    for (const auto& c : cases) {
        CComPtr<IUnknown> owner;
        Require(owner.CoCreateInstance(c.clsid));
        EXPECT_EQ(LoadWithContext(owner, c.content), S_OK) << c.content;
        EXPECT_EQ(SaveXml(owner), c.saved);
    }
}

TEST_F(HostileDocumentTest, DeepNestingLoadsUpToTheLimitAndIsRefusedBeyondIt) {
    // One Sort takes all three loads, so the last also shows that two refused loads do not spoil
    // the object for a good one.
    const auto sort = Create<coclass::Sort>();
    EXPECT_EQ(LoadWithContext(sort, NestedFields(50'000)), VZ_E_NESTING_TOO_DEEP);
    // The Sort counts as a level too: with kMaxNestingDepth - 1 fields below it there are exactly
    // kMaxNestingDepth objects, one inside the other, and one more field is refused.
    EXPECT_EQ(LoadWithContext(sort, NestedFields(kMaxNestingDepth)), VZ_E_NESTING_TOO_DEEP);

    ASSERT_EQ(LoadWithContext(sort, NestedFields(kMaxNestingDepth - 1)), S_OK);
    // What can just be loaded must also pass a deep clone, a save, a second load and a comparison.
    EXPECT_TRUE(AreEqual(CloneOf(sort), Reloaded(sort)));
}

TEST_F(HostileDocumentTest, EveryWalkOfACycleEndsWithAStatus) {
    // The link, with its key if it takes one, leads from the owner to an object whose same link
    // leads back to itself. The owner is outside the cycle. For the bag, Item("k") gives the inner
    // bag, and Item("k") of that is the inner bag again.
    const struct {
        CLSID clsid;
        const char* content;
        const OLECHAR* link;
        std::vector<CComVariant> key;
    } cases[] = {
        {coclass::Sort::clsid,
         "<Field xsi:type='TarvelReports.ParameterField' id='1'><Field id='1'/></Field>",
         u"Field",
         {}},
        {coclass::PropertyBag::clsid,
         "<Property><Key>k</Key><Value VariantType='Object' xsi:type='TarvelReports.PropertyBag' id='1'>"
         "<Property><Key>k</Key><Value VariantType='Object' id='1'/></Property></Value></Property>",
         u"Item",
         {u"k"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Two owners with equal content are needed for Equals: a difference would let the
        // comparison stop early instead of following the cycle.
        CComPtr<IQORObject> owners[2], clone;
        for (auto& owner : owners) {
            Require(owner.CoCreateInstance(c.clsid));
            Require(LoadWithContext(owner, c.content));
        }
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(owners[0]->Clone(VARIANT_TRUE, clone.Out()), VZ_E_NESTING_TOO_DEEP);
        EXPECT_EQ(owners[0]->Equals(owners[1], &equal), VZ_E_NESTING_TOO_DEEP);
        // Without a context each object is written out in full wherever it is met, so the walk
        // goes round until the nesting limit stops it.
        EXPECT_EQ(QueryAs<ISPersistXml>(owners[0])->Save(ElementWith(), 1, nullptr), VZ_E_NESTING_TOO_DEEP);
        // A context that shares content writes the way back as a reference.
        EXPECT_THAT(SaveXml(owners[0], MakeObject<XmlContext>(pxcShareContent)),
                    testing::HasSubstr("content-id"));

        // Reference counts never free a cycle. The link is cleared on the looped object itself,
        // because clearing the owner's link would leave the object holding itself.
        for (const auto& owner : owners) {
            const auto looped = GetObject(QueryAs<IDispatch>(owner), c.link, c.key);
            EXPECT_TRUE(IsSameObject(GetObject(looped, c.link, c.key), looped));
            Put(looped, c.link, static_cast<IDispatch*>(nullptr), c.key);
        }
    }
}

// What the load made and dropped goes by itself (the load corpus shows that); what the object holds after the
// failure is the host's, as a cycle among it is.
TEST_F(HostileDocumentTest, AFailedLoadLeavesWhatTheObjectHoldsAsItIs) {
    const auto fields = Create<coclass::Fields>();
    // The first Field is complete and in the collection by the time the second one fails the load.
    EXPECT_EQ(LoadWithContext(fields,
                              "<Field xsi:type='TarvelReports.RunningTotalField' id='1'><SummarizedField id='1'/>"
                              "</Field><Field xsi:type='TarvelReports.Nothing'/>"),
              CO_E_CLASSSTRING);
    const auto field = GetObject(fields, u"Item", {0});
    EXPECT_TRUE(IsSameObject(GetObject(field, u"SummarizedField"), field));
    // The test plays the host here and breaks the cycle, which would otherwise outlive the
    // collection.
    Put(field, u"SummarizedField", static_cast<IDispatch*>(nullptr));
}

TEST_F(HostileDocumentTest, ALongChainOfIdsCanBeLoadedAndFreed) {
    std::string content;
    // Each field holds the one before it: field 3 refers to id 2, field 2 to id 1. Id 0 belongs to
    // no element, and field 1 loads all the same. The XML is only two levels deep, so the nesting
    // limit does not apply, yet the objects form a chain of 50,000.
    for (int id = 1; id <= 50'000; ++id) {
        content += "<Field xsi:type='TarvelReports.ParameterField' id='" + std::to_string(id) +
                   "'><Field id='" + std::to_string(id - 1) + "'/></Field>";
    }
    // The collection is a temporary and goes at the end of this statement, so freeing the chain is
    // part of the test.
    EXPECT_EQ(LoadWithContext(Create<coclass::Fields>(), content), S_OK);
}

// Anything quadratic here would run into the test's time limit.
TEST_F(HostileDocumentTest, AHugeCollectionLoadsAndSaves) {
    const auto tabStops = Create<coclass::TabStops>();
    Require(LoadWithContext(
        tabStops,
        Repeated("<TabStop xsi:type='TarvelReports.TabStop'><XOffset>7</XOffset></TabStop>", 100'000)));
    EXPECT_EQ(GetText(tabStops, u"Count"), "100000");
    // Items count from 0, so this is the last of the 100,000.
    EXPECT_EQ(GetText(GetObject(tabStops, u"Item", {99'999}), u"XOffset"), "7");
    // A context that shares content has to recognise objects it has met before. Searching all
    // earlier ones for each item would take about 5,000,000,000 steps here.
    EXPECT_EQ(
        QueryAs<ISPersistXml>(tabStops)->Save(ElementWith(), 1, MakeObject<XmlContext>(pxcShareContent)),
        S_OK);
}

}  // namespace
