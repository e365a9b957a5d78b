// The report document and what it holds beside the layout: its Excel views and the repository logon.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/failing_context.h"
#include "tests/support/model.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A view document with storage and one view of every kind of member.
CComPtr<IQORExcelViewDocument> FullViewDocument() {
    const auto storage = Create<coclass::ByteArray>();
    Require(storage->put_Count(3));
    const auto filter = Make<coclass::Filter>({{u"Name", u"Top ten"}});
    const auto fields = Create<coclass::Fields>();
    Add(fields, Make<coclass::DatabaseField>({{u"Name", u"Country"}}));
    const auto view = Make<coclass::ExcelViewInfo>({{u"GroupPath", Make<coclass::GroupPath>().Get()},
                                                    {u"SearchFilter", filter.Get()},
                                                    {u"SearchFields", fields.Get()},
                                                    {u"LinkedData", true}});

    const auto document = Create<coclass::ExcelViewDocument>();
    Require(document->put_ExcelStorage(storage));
    Add(GetObject(document, u"ExcelViewInfos"), view);
    return document;
}

using ExcelViewTest = ModelTest;

TEST_F(ExcelViewTest, ADestinationIsSetInOneCallAndANullPartReadsAsEmpty) {
    const auto view = Create<coclass::ExcelViewInfo>();
    Require(view->SetDestination(CComBSTR(u"Sheet 2"), CComBSTR(u"Sales"), nullptr));
    EXPECT_EQ(GetText(view, u"DestinationSheet"), "Sheet 2");
    EXPECT_EQ(GetText(view, u"DestinationTable"), "Sales");
    CComBSTR range(u"old");
    Require(view->get_DestinationRange(range.Out()));
    EXPECT_NE(range.Get(), nullptr);
    EXPECT_EQ(range.View(), u"");
    EXPECT_TRUE(AreEqual(view, Make<coclass::ExcelViewInfo>(
                                   {{u"DestinationSheet", u"Sheet 2"}, {u"DestinationTable", u"Sales"}})));
}

TEST_F(ExcelViewTest, TheViewsAreCreatedOnDemandAndTheStorageNever) {
    const auto untouched = Create<coclass::ExcelViewDocument>();
    const auto compared = Create<coclass::ExcelViewDocument>(), other = Create<coclass::ExcelViewDocument>();
    EXPECT_TRUE(AreEqual(compared, other));
    EXPECT_EQ(untouched->get_ExcelViewInfos(nullptr), E_POINTER);

    EXPECT_EQ(SaveXml(untouched), "<Storage/><ViewInfos/>");
    EXPECT_EQ(SaveXml(untouched, MakeObject<XmlContext>(pxcSkipEmptyValues)), "");
    for (const auto& document : {compared, other}) {
        EXPECT_EQ(SaveXml(document),
                  "<Storage/><ViewInfos xsi:type=\"TarvelReports.ExcelViewInfos\" version=\"2\"/>");
        EXPECT_EQ(GetObject(document, u"ExcelStorage"), nullptr);
    }
    const auto views = GetObject(untouched, u"ExcelViewInfos");
    EXPECT_TRUE(IsSameObject(GetObject(untouched, u"ExcelViewInfos"), views));
    EXPECT_EQ(GetText(views, u"Count"), "0");
}

// Where the collection cannot be made, the getter says so rather than succeed with nothing.
TEST_F(ExcelViewTest, AViewsCollectionThatCannotBeCreatedIsAFailureWithoutErrorInformation) {
    const auto document = Create<coclass::ExcelViewDocument>();
    UnregisterClass(coclass::ExcelViewInfos::clsid);
    CComPtr<IQORExcelViewInfos> views;
    EXPECT_EQ(document->get_ExcelViewInfos(views.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(views, nullptr);
    EXPECT_EQ(ThreadErrorDescription(), "no error information");
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(document->Equals(Create<coclass::ExcelViewDocument>(), &equal), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(equal);
}

TEST_F(ExcelViewTest, ADeepCopySharesNothingAndAShallowOneEveryMember) {
    const auto source = FullViewDocument();
    const auto sourceView = GetObject(GetObject(source, u"ExcelViewInfos"), u"Item", {0});
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        const auto copy = CloneOf(source, deep);
        EXPECT_TRUE(AreEqual(source, copy));
        for (const OLECHAR* member : {u"ExcelStorage", u"ExcelViewInfos"})
            EXPECT_EQ(IsSameObject(GetObject(copy, member), GetObject(source, member)), !deep);

        const auto view = CloneOf(QueryAs<IQORExcelViewInfo>(sourceView), deep);
        for (const OLECHAR* member : {u"GroupPath", u"SearchFilter", u"SearchFields"})
            EXPECT_EQ(IsSameObject(GetObject(view, member), GetObject(sourceView, member)), !deep);
    }
    const auto withoutStorage = CloneOf(QueryAs<IQORExcelViewDocument>(Create<coclass::ExcelViewDocument>()));
    EXPECT_EQ(GetObject(withoutStorage, u"ExcelStorage"), nullptr);
}

TEST_F(ExcelViewTest, AFullDocumentReadsBackEqualAndAnyChangeInAViewMakesItUnequal) {
    const auto source = FullViewDocument();
    for (const int32_t flags : {0, pxcSkipEmptyValues | pxcShareContent | pxcVersionOnChange}) {
        const auto copy = Reloaded(source, flags);
        EXPECT_TRUE(AreEqual(source, copy));
        const auto view = GetObject(GetObject(copy, u"ExcelViewInfos"), u"Item", {0});
        Put(GetObject(view, u"SearchFilter"), u"Name", u"Bottom ten");
        EXPECT_FALSE(AreEqual(source, copy));
    }
}

TEST_F(ExcelViewTest, AMemberOfAnotherKindLoadsAsNone) {
    const auto document = FullViewDocument();
    Require(LoadXml(document,
                    "<Storage xsi:type='TarvelReports.GroupPath'/>"
                    "<ViewInfos xsi:type='TarvelReports.ExcelViewInfo'/>"));
    EXPECT_EQ(GetObject(document, u"ExcelStorage"), nullptr);
    EXPECT_EQ(SaveXml(document), "<Storage/><ViewInfos/>");
}

using LogonTest = ModelTest;

constexpr OLECHAR kPassword[] = u"Correct horse, battery staple";

TEST_F(LogonTest, EmptyTextsAreHandedOutAsNull) {
    const auto logon = Create<coclass::RepositoryLogonInfo>();
    Require(logon->put_UserName(CComBSTR(u"")));
    for (auto getter : {&IQORRepositoryLogonInfo::get_UserName, &IQORRepositoryLogonInfo::get_Password}) {
        CComBSTR text(u"old");
        Require((logon.Get()->*getter)(text.Out()));
        EXPECT_EQ(text.Get(), nullptr);
    }
    EXPECT_TRUE(AreEqual(logon, Create<coclass::RepositoryLogonInfo>()));
}

// The password only ever leaves the object scrambled, so its text is nowhere in a saved document, and no
// failure quotes it.
TEST_F(LogonTest, ThePasswordIsNeverInASavedDocumentNorInAnErrorText) {
    const std::string clear = ToUtf8(kPassword);
    const auto logon = Make<coclass::RepositoryLogonInfo>({{u"UserName", u"me"}, {u"Password", kPassword}});
    for (const int32_t flags : {0, pxcSkipEmptyValues | pxcShareContent}) {
        const auto context = MakeObject<XmlContext>(flags);
        const auto root = ElementWith();
        Require(QueryAs<ISPersistXml>(logon)->Save(root, 1, context));
        Require(QueryAs<ISPersistXml>(logon)->Save(root, 1, context));
        EXPECT_THAT(ContentOf(root), Not(HasSubstr(clear)));
        EXPECT_THAT(ContentOf(root), HasSubstr("EncrAlgo=\"KW5-EncryptPasswordDB\""));
        EXPECT_EQ(GetText(Reloaded(logon, flags), u"Password"), clear);
    }

    const auto outsideTheCodePage = Make<coclass::RepositoryLogonInfo>(
        {{u"Password", CComBSTR(std::u16string(kPassword) + u" ✓").Get()}});
    const auto failingContext = MakeObject<FailingContext>(ContextOperation::GetFlags, E_FAIL);
    const std::pair<IUnknown*, IUnknown*> failingSaves[] = {{outsideTheCodePage.Get(), nullptr},
                                                            {logon.Get(), failingContext.Get()}};
    for (const auto& [object, context] : failingSaves) {
        const auto root = ElementWith();
        EXPECT_TRUE(FAILED(QueryAs<ISPersistXml>(object)->Save(root, 1, context)));
        EXPECT_THAT(ContentOf(root), Not(HasSubstr(clear)));
        EXPECT_THAT(ThreadErrorDescription(), Not(HasSubstr(clear)));
    }

    EXPECT_EQ(PutProperty(logon, u"Password", Create<coclass::Border>().Get()), DISP_E_TYPEMISMATCH);
    EXPECT_THAT(ThreadErrorDescription(), Not(HasSubstr(clear)));
}

TEST_F(LogonTest, APasswordElementWithoutTextOrWithoutItsAttributeStillLoads) {
    const auto logon = Make<coclass::RepositoryLogonInfo>({{u"Password", u"x"}});
    Require(LoadXml(logon, "<UserName>me</UserName><Password EncrAlgo='KW5-EncryptPasswordDB'/>"));
    EXPECT_EQ(GetText(logon, u"Password"), "");
    Require(LoadXml(logon, "<Password>#???F@SF?ufbGJO?\?</Password>"));
    EXPECT_EQ(GetText(logon, u"Password"), "not 4 U");
    EXPECT_EQ(GetText(logon, u"UserName"), "");
}

}  // namespace
