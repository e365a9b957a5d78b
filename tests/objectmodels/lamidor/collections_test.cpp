#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

namespace {

CComPtr<IQORReportPartID> Part(const OLECHAR* name) {
    if (!name) return nullptr;
    const auto part = Create<coclass::ReportPartID>();
    Put(part, u"Name", name);
    return part;
}

// A null name is an empty slot.
CComPtr<IQORReportPartIDs> Parts(std::initializer_list<const OLECHAR*> names) {
    const auto parts = Create<coclass::ReportPartIDs>();
    for (const OLECHAR* name : names) Require(parts->Add(Part(name)));
    return parts;
}

std::string NameOf(IDispatch* item) { return item ? GetText(item, u"Name") : "-"; }

std::string Names(IDispatch* parts) {
    std::string names;
    for (int32_t i = 0; i < Get(parts, u"Count").lVal; ++i) names += NameOf(GetObject(parts, u"Item", {i}));
    return names;
}

using CollectionTest = ModelTest;

TEST_F(CollectionTest, AnIndexIsAPositionOrAName) {
    CComBSTR name(u"b");
    VARIANT nameByReference{}, nowhere{};
    nameByReference.vt = nowhere.vt = VT_BSTR | VT_BYREF;
    BSTR text = name;
    nameByReference.pbstrVal = &text;

    // What each operation leaves of "a-bb" with the item "x", or its status.
    const struct {
        CComVariant index;
        const char *got, *afterPut, *afterInsert, *afterRemove;
        HRESULT itemStatus = S_OK;
    } cases[] = {
        {0, "a", "x-bb", "xa-bb", "-bb"},
        {int16_t(1), "-", "axbb", "ax-bb", "abb"},
        {3.9, "b", "a-bx", "a-bxb", "a-b"},
        {u"b", "b", "a-xb", "a-xbb", "a-b"},
        {CComVariant(nameByReference), "b", "a-xb", "a-xbb", "a-b"},
        {4, nullptr, nullptr, "a-bbx", nullptr, DISP_E_BADINDEX},
        {5, nullptr, nullptr, nullptr, nullptr, DISP_E_BADINDEX},
        {-1, nullptr, nullptr, nullptr, nullptr, DISP_E_BADINDEX},
        {CY{0}, nullptr, nullptr, nullptr, nullptr, DISP_E_BADINDEX},
        {u"B", nullptr, nullptr, nullptr, nullptr, E_INVALIDARG},
        {u"0", nullptr, nullptr, nullptr, nullptr, E_INVALIDARG},
        {static_cast<const OLECHAR*>(nullptr), nullptr, nullptr, nullptr, nullptr, E_INVALIDARG},
        {CComVariant(nowhere), nullptr, nullptr, nullptr, nullptr, E_INVALIDARG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto expectChange = [](const char* after, HRESULT failure, auto change) {
            const auto parts = Parts({u"a", nullptr, u"b", u"b"});
            EXPECT_EQ(change(parts), after ? S_OK : failure);
            EXPECT_EQ(Names(parts), after ? after : "a-bb");
        };
        CComPtr<IQORReportPartID> item;
        EXPECT_EQ(Parts({u"a", nullptr, u"b", u"b"})->get_Item(c.index, item.Out()), c.itemStatus);
        EXPECT_EQ(NameOf(item), c.got ? c.got : "-");
        expectChange(c.afterPut, c.itemStatus,
                     [&](auto& parts) { return parts->put_Item(c.index, Part(u"x")); });
        expectChange(c.afterInsert, E_INVALIDARG,
                     [&](auto& parts) { return parts->Insert(c.index, Part(u"x")); });
        expectChange(c.afterRemove, E_INVALIDARG, [&](auto& parts) { return parts->Remove(c.index); });
    }
}

TEST_F(CollectionTest, EachClassHasItsIndexKindItemKindAndItemElement) {
    const struct {
        CLSID clsid;
        std::string element;
        bool byName;
    } cases[] = {{coclass::Areas::clsid, "Area", true},
                 {coclass::Sections::clsid, "Section", true},
                 {coclass::ReportObjects::clsid, "ReportObject", true},
                 {coclass::ReportPartIDs::clsid, "ReportPartID", true},
                 {coclass::Paragraphs::clsid, "Paragraph", false},
                 {coclass::ParagraphElements::clsid, "Element", false},
                 {coclass::TabStops::clsid, "TabStop", false},
                 {coclass::SubreportLinks::clsid, "Link", false},
                 {coclass::ExcelViewInfos::clsid, "ViewInfo", false}};
    for (const auto& [clsid, element, byName] : cases) {
        SCOPED_TRACE(element);
        CComPtr<IDispatch> collection;
        Require(collection.CoCreateInstance(clsid));
        EXPECT_EQ(CallMethod(collection, u"Add", {Create<coclass::Border>().Get()}), DISP_E_TYPEMISMATCH);
        EXPECT_EQ(CallMethod(collection, u"EnsureCapacity", {-5}), S_OK);

        Require(LoadXml(collection, "<" + element + " xsi:type='TarvelReports.Border'/>"));
        EXPECT_EQ(GetObject(collection, u"Item", {0}), nullptr);
        EXPECT_EQ(SaveXml(collection), "<" + element + "/>");
        EXPECT_EQ(CallMethod(collection, u"Remove", {u"name"}), byName ? E_INVALIDARG : DISP_E_TYPEMISMATCH);
    }
}

TEST_F(CollectionTest, SearchFindsTheFirstEqualItem) {
    const auto parts = Parts({u"a", nullptr, u"b", u"b"});
    for (const auto& [name, expected] :
         {std::pair<const OLECHAR*, int32_t>{u"b", 2}, {nullptr, 1}, {u"c", -1}}) {
        int32_t position = 99;
        EXPECT_EQ(parts->FindIndexOf(Part(name), &position), expected < 0 ? S_FALSE : S_OK);
        EXPECT_EQ(position, expected);
    }
}

TEST_F(CollectionTest, ACopyReplacesTheTargetsItemsAndOrderCounts) {
    const auto source = Parts({u"a", nullptr, u"b"});
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_BOOL(1)}) {
        const auto target = Parts({u"x"});
        Require(source->CopyTo(target, deep));
        EXPECT_TRUE(AreEqual(source, target));
        EXPECT_EQ(IsSameObject(GetObject(source, u"Item", {2}), GetObject(target, u"Item", {2})), !deep);
    }
    EXPECT_FALSE(AreEqual(source, Parts({u"b", nullptr, u"a"})));
    EXPECT_FALSE(AreEqual(source, Parts({u"a", nullptr})));

    Require(source->CopyTo(source, VARIANT_TRUE));
    EXPECT_EQ(Names(source), "a-b");
    Require(Parts({})->CopyTo(source, VARIANT_TRUE));
    EXPECT_EQ(Names(source), "");
}

TEST_F(CollectionTest, TheEnumeratorIsASnapshotThatOutlivesTheCollection) {
    CComPtr<IEnumVARIANT> items;
    {
        const auto parts = Parts({u"a", nullptr, u"b"});
        items = QueryAs<IEnumVARIANT>(Get(parts, u"_NewEnum").punkVal);
        Require(parts->RemoveAll());
    }
    const auto next = [](IEnumVARIANT* enumerator, uint32_t count) {
        CComVariant fetched[4];
        uint32_t got = 0;
        const HRESULT status = enumerator->Next(count, fetched, &got);
        EXPECT_EQ(status, got == count ? S_OK : S_FALSE);
        std::string names;
        for (const auto& item : std::span(fetched, got))
            names += item.vt == VT_DISPATCH ? NameOf(item.pdispVal) : "?";
        return names;
    };
    EXPECT_EQ(next(items, 1), "a");
    CComPtr<IEnumVARIANT> twin;
    Require(items->Clone(twin.Out()));
    EXPECT_EQ(next(items, 4), "-b");
    EXPECT_EQ(twin->Skip(1), S_OK);
    EXPECT_EQ(next(twin, 1), "b");

    for (const uint32_t beyond : {3u, UINT32_MAX}) {
        Require(items->Reset());
        EXPECT_EQ(items->Skip(beyond), S_FALSE);
        EXPECT_EQ(next(items, 1), "");
    }
    CComVariant two[2];
    EXPECT_EQ(items->Next(2, two, nullptr), E_POINTER);
}

TEST_F(CollectionTest, LoadingTakesOnlyItemElementsAndKeepsThoseBeforeAFailure) {
    const auto item = [](std::string name) {
        return "<ReportPartID xsi:type='TarvelReports.ReportPartID'><Name>" + name + "</Name></ReportPartID>";
    };
    const auto parts = Parts({u"x"});
    Require(LoadXml(parts, item("a") + "<!-- note -->text<reportpartid/><Other>" + item("n") +
                               "</Other><ReportPartID/>" + item("b")));
    EXPECT_EQ(Names(parts), "a-b");

    EXPECT_EQ(LoadXml(parts, item("c") + "<ReportPartID xsi:type='Unknown'/>" + item("d")), CO_E_CLASSSTRING);
    EXPECT_EQ(Names(parts), "c");
}

TEST_F(CollectionTest, CompletingTheDataContextPassesOverEmptySlots) {
    const auto parts = Parts({u"a", nullptr, u"b"});
    Require(parts->CompleteDataContext(CComBSTR(u"/Country[1]")));
    for (const int32_t i : {0, 2})
        EXPECT_EQ(GetText(GetObject(parts, u"Item", {i}), u"DataContext"), "/Country[1]");
}

}  // namespace
