// Bookmarks and report part identifiers: what a report object links to.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/atl/dispatch_impl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

CComPtr<IQORReportPartBookmark> Bookmark(const OLECHAR* uri, const OLECHAR* name, const OLECHAR* context) {
    const auto bookmark = Create<coclass::ReportPartBookmark>();
    Put(bookmark, u"ReportURI", uri);
    // The getter hands out the bookmark's own identifier, created on the first request, so the two
    // puts below change the bookmark itself and nothing has to be put back.
    const auto part = GetObject(bookmark, u"ReportPartID");
    Put(part, u"Name", name);
    Put(part, u"DataContext", context);
    return bookmark;
}

bool AreEqualBookmarks(IQORReportPartBookmark* a, IQORReportPartBookmark* b) {
    // The start values differ from each other and from both VARIANT_TRUE (-1) and VARIANT_FALSE
    // (0), so an Equals that succeeds without writing its result fails the comparison below.
    VARIANT_BOOL forwards = 1, backwards = 2;
    Require(a->Equals(b, &forwards));
    Require(b->Equals(a, &backwards));
    EXPECT_EQ(forwards, backwards);
    return forwards == VARIANT_TRUE;
}

using ReportPartTest = ModelTest;

TEST_F(ReportPartTest, ANewBookmarkMakesItsIdentifierWhenAskedOrCompared) {
    const auto asked = Create<coclass::ReportPartBookmark>(),
               compared = Create<coclass::ReportPartBookmark>(),
               other = Create<coclass::ReportPartBookmark>();
    EXPECT_EQ(GetText(asked, u"ReportURI"), "");
    // Saving does not need an identifier: one not yet made is written as an empty element, or left
    // out together with the empty address when empty values are skipped.
    EXPECT_EQ(SaveXml(asked), "<ReportURI/><ReportPartID/>");
    EXPECT_EQ(SaveXml(asked, MakeObject<XmlContext>(pxcSkipEmptyValues)), "");
    const auto part = GetObject(asked, u"ReportPartID");
    EXPECT_TRUE(IsSameObject(part, GetObject(asked, u"ReportPartID")));
    EXPECT_EQ(GetText(part, u"Name"), "");
    EXPECT_EQ(GetText(part, u"DataContext"), "");
    // Neither bookmark has been asked for its identifier, so this comparison is what makes both of
    // them, which the next block relies on.
    EXPECT_TRUE(AreEqualBookmarks(compared, other));

    // From here on no new identifier can be created. The three bookmarks can still hand one out
    // only because theirs were made earlier, by the getter or by Equals.
    UnregisterClass(coclass::ReportPartID::clsid);
    for (const auto& bookmark : {asked, compared, other})
        EXPECT_NE(GetObject(bookmark, u"ReportPartID"), nullptr);
    const auto fresh = Create<coclass::ReportPartBookmark>();
    // A borrowed pointer, kept alive by part. It starts as non-null so that the failing getter can
    // be seen to clear it.
    IQORReportPartID* got = QueryAs<IQORReportPartID>(part);
    // The null check comes before the creation, or this call would return REGDB_E_CLASSNOTREG as
    // the next one does.
    EXPECT_EQ(fresh->get_ReportPartID(nullptr), E_POINTER);
    EXPECT_EQ(fresh->get_ReportPartID(&got), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(got, nullptr);
    CComPtr<IErrorInfo> info;
    // S_FALSE means that no error object is waiting on the thread: the failure is told by its
    // status alone.
    EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
}

TEST_F(ReportPartTest, ABookmarkIsComparedByAddressThenByIdentifierAndClonedDeepOrShallow) {
    const auto source = Bookmark(u"repository://sales", u"Chart1", u"/Country[1]");
    // Each of these differs from the source in one value: the case of the address, the case of the
    // name, or the data context.
    for (const auto& other : {Bookmark(u"repository://Sales", u"Chart1", u"/Country[1]"),
                              Bookmark(u"repository://sales", u"chart1", u"/Country[1]"),
                              Bookmark(u"repository://sales", u"Chart1", u"")})
        EXPECT_FALSE(AreEqualBookmarks(source, other));

    const auto part = GetObject(source, u"ReportPartID");
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        CComPtr<IQORReportPartBookmark> clone;
        Require(source->Clone(deep, clone.Out()));
        EXPECT_TRUE(AreEqualBookmarks(source, clone));
        // A shallow clone holds the very same identifier, a deep one an equal identifier of its
        // own.
        EXPECT_EQ(IsSameObject(GetObject(clone, u"ReportPartID"), part), !deep);
    }
    // Every value is filled in first, so that copying a new bookmark over it shows that empty
    // values overwrite too and do not merge.
    const auto target = Bookmark(u"x", u"y", u"z");
    Require(Create<coclass::ReportPartBookmark>()->CopyTo(target, VARIANT_TRUE));
    EXPECT_EQ(GetText(target, u"ReportURI"), "");
    EXPECT_EQ(SaveXml(target), "<ReportURI/><ReportPartID/>");
}

TEST_F(ReportPartTest, AReportObjectKeepsItsBookmarkThroughCopiesAndXml) {
    const auto object = Create<coclass::MapObject>();
    const auto bookmark = Bookmark(u"repository://sales", u"Chart1", u"/Country[1]");
    Require(object->put_ReportPartBookmark(bookmark));
    EXPECT_FALSE(AreEqual(object, Create<coclass::MapObject>()));
    EXPECT_THAT(SaveXml(object),
                HasSubstr("<ReportPartBookmark xsi:type=\"TarvelReports.ReportPartBookmark\" version=\"2\">"
                          "<ReportURI>repository://sales</ReportURI>"
                          "<ReportPartID xsi:type=\"TarvelReports.ReportPartID\" version=\"2\">"
                          "<Name>Chart1</Name><DataContext>/Country[1]</DataContext></ReportPartID>"
                          "</ReportPartBookmark>"));
    // Both the plain form and the one that skips empty values and shares content must bring back
    // an equal object.
    for (const int32_t flags : {0, pxcSkipEmptyValues | pxcShareContent}) {
        const auto reloaded = Reloaded(object, flags);
        EXPECT_TRUE(AreEqual(object, reloaded));
        EXPECT_EQ(GetText(GetObject(GetObject(reloaded, u"ReportPartBookmark"), u"ReportPartID"), u"Name"),
                  "Chart1");
    }
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(object, VARIANT_FALSE), u"ReportPartBookmark"), bookmark));
    const auto deep = GetObject(CloneOf(object), u"ReportPartBookmark");
    EXPECT_FALSE(IsSameObject(deep, bookmark));
    // A deep clone goes down both levels: the bookmark is new, and so is the identifier inside it.
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"ReportPartID"), GetObject(bookmark, u"ReportPartID")));

    // The element names a class that is no part identifier. The load still succeeds, but the
    // border is not kept and the earlier Chart1 identifier is gone as well.
    Require(LoadXml(bookmark, "<ReportURI>r</ReportURI><ReportPartID xsi:type='TarvelReports.Border'/>"));
    EXPECT_EQ(SaveXml(bookmark), "<ReportURI>r</ReportURI><ReportPartID/>");
}

// Somebody else's identifier, whose data context cannot be changed.
struct FixedPartID final : IDispatchImpl<IQORReportPartID> {
    // Answers for whatever interface is asked, with the same address and without counting.
    HRESULT QueryInterface(const IID&, void** object) override { return *object = this, S_OK; }
    // The object lives on the stack, so the counts are constant and no Release may destroy it.
    // Whoever holds it must let go before it leaves its scope.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    HRESULT Clone(VARIANT_BOOL, IQORReportPartID**) override { return E_FAIL; }
    HRESULT CopyTo(IQORReportPartID*, VARIANT_BOOL) override { return E_FAIL; }
    HRESULT Equals(IQORReportPartID*, VARIANT_BOOL*) override { return E_FAIL; }
    HRESULT get_ClassName(BSTR*) override { return E_FAIL; }
    HRESULT get_Name(BSTR* name) override { return CopyToBstr(u"fixed", name); }
    HRESULT put_Name(BSTR) override { return E_FAIL; }
    // An empty context, like that of a new identifier, so that only the put sets this item apart
    // from its neighbours.
    HRESULT get_DataContext(BSTR* context) override { return CopyToBstr(u"", context); }

    // Refuses with a status and also leaves a description on the thread, so that a caller can be
    // checked for passing on both.
    HRESULT put_DataContext(BSTR) override {
        CComPtr<ICreateErrorInfo> info;
        Require(CreateErrorInfo(info.Out()));
        info->SetDescription(u"fixed context");
        SetErrorInfo(0, QueryAs<IErrorInfo>(info));
        return E_NOTIMPL;
    }
};

TEST_F(ReportPartTest, CompletingTheDataContextStopsAtTheFirstItemThatRefusesIt) {
    // With no items there is nothing to refuse, so the call succeeds and adds none.
    const auto empty = Create<coclass::ReportPartIDs>();
    Require(empty->CompleteDataContext(CComBSTR(u"/x")));
    EXPECT_EQ(GetText(empty, u"Count"), "0");

    // Declared before the collection, so it is destroyed after it.
    FixedPartID fixed;
    const auto parts = Create<coclass::ReportPartIDs>();
    Require(parts->Add(Create<coclass::ReportPartID>()));
    // The refusing item stands in the middle, to tell the items before it from those after it.
    Require(parts->Add(&fixed));
    Require(parts->Add(Create<coclass::ReportPartID>()));
    EXPECT_EQ(parts->CompleteDataContext(CComBSTR(u"/Country[2]")), E_NOTIMPL);
    CComPtr<IErrorInfo> info;
    CComBSTR description;
    // This takes the error object off the thread. An assertion, since the next call goes through
    // the pointer.
    ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
    Require(info->GetDescription(description.Out()));
    EXPECT_EQ(description.View(), u"fixed context");
    // Nothing is rolled back: item 0 keeps the context it was given before item 1 refused, and
    // item 2 is never reached.
    EXPECT_EQ(GetText(GetObject(parts, u"Item", {0}), u"DataContext"), "/Country[2]");
    EXPECT_EQ(GetText(GetObject(parts, u"Item", {2}), u"DataContext"), "");
    Require(parts->RemoveAll());
}

}  // namespace
