// The report document, its Excel views, and the repository logon.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/failing_context.h"
#include "tests/support/model.h"

using testing::EndsWith;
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
    const struct {
        IUnknown* object;
        IUnknown* context;
        HRESULT status;
    } failingSaves[] = {{outsideTheCodePage, nullptr, E_INVALIDARG}, {logon, failingContext, E_FAIL}};
    for (const auto& [object, context, status] : failingSaves) {
        const auto root = ElementWith();
        EXPECT_EQ(QueryAs<ISPersistXml>(object)->Save(root, 1, context), status);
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

using ReportDocumentTest = ModelTest;

// Orders with a country and an amount, grouped by country, summed and filtered on the sum.
void AddDataSide(IDispatch* document) {
    const auto orders = Make<coclass::Table>({{u"Name", u"Orders"}});
    for (const OLECHAR* name : {u"Country", u"Amount"})
        Add(At(orders, {u"Fields"}),
            Make<coclass::DatabaseField>({{u"Name", name}, {u"TableName", u"Orders"}}));
    Add(At(document, {u"Database", u"Tables"}), orders);

    const auto definition = At(document, {u"DataDefinition"});
    const auto group = Make<coclass::Group>({{u"ConditionField", At(orders, {u"Fields", u"0"}).Get()}});
    const auto sum = Make<coclass::SummaryField>({{u"FormulaForm", u"Sum (Amount)"},
                                                  {u"SummarizedField", At(orders, {u"Fields", u"1"}).Get()},
                                                  {u"Group", group.Get()}});
    Add(At(definition, {u"Groups"}), group);
    Add(At(definition, {u"SummaryFields"}), sum);
    Add(At(definition, {u"FirstFilter", u"FilterItems"}), Make<coclass::FilterItem>({{u"Field", sum.Get()}}));
}

// Whether every field reference of the document's data definition points into its own database.
void ExpectOwnReferences(IDispatch* document) {
    const auto fields = At(document, {u"Database", u"Tables", u"0", u"Fields"});
    const auto definition = At(document, {u"DataDefinition"});
    const auto sum = At(definition, {u"SummaryFields", u"0"});
    EXPECT_TRUE(IsSameObject(At(definition, {u"Groups", u"0", u"ConditionField"}), At(fields, {u"0"})));
    EXPECT_TRUE(IsSameObject(At(sum, {u"SummarizedField"}), At(fields, {u"1"})));
    EXPECT_TRUE(IsSameObject(At(sum, {u"Group"}), At(definition, {u"Groups", u"0"})));
    EXPECT_TRUE(IsSameObject(At(definition, {u"FirstFilter", u"FilterItems", u"0", u"Field"}), sum));
}

// A getter of each object property, which passes a place for the result or none.
struct ObjectProperty {
    const OLECHAR* name;
    CLSID clsid;
    std::function<HRESULT(IQORReportDocument*, bool)> get;
};

template <class Owner, class I>
ObjectProperty Property(const OLECHAR* name, const CLSID& clsid, HRESULT (Owner::*get)(I**)) {
    return {name, clsid, [get](IQORReportDocument* document, bool withPlace) {
                CComPtr<I> object;
                return (document->*get)(withPlace ? object.Out() : nullptr);
            }};
}

const ObjectProperty kObjectProperties[] = {
    Property(u"PropertyBag", coclass::PropertyBag::clsid, &IQORDocument::get_PropertyBag),
    Property(u"Database", coclass::Database::clsid, &IQORDataDocument::get_Database),
    Property(u"DataDefinition", coclass::DataDefinition::clsid, &IQORDataDocument::get_DataDefinition),
    Property(u"SummaryInfo", coclass::SummaryInfo::clsid, &IQORReportDocument::get_SummaryInfo),
    Property(u"ReportDefinition", coclass::ReportDefinition::clsid,
             &IQORReportDocument::get_ReportDefinition),
    Property(u"ReportOptions", coclass::ReportOptions::clsid, &IQORReportDocument::get_ReportOptions),
    Property(u"CubeViewDocument", coclass::CubeViewDocument::clsid,
             &IQORReportDocument::get_CubeViewDocument),
    Property(u"ExcelViewDocument", coclass::ExcelViewDocument::clsid,
             &IQORReportDocument::get_ExcelViewDocument),
};

TEST_F(ReportDocumentTest, ANewDocumentHoldsNothingAndSavingItCreatesNothing) {
    const auto document = Create<coclass::ReportDocument>();
    for (const OLECHAR* name : {u"Name", u"RemoteID"}) {
        CComVariant text = Get(document, name);
        EXPECT_EQ(text.vt, VT_BSTR);
        EXPECT_EQ(text.bstrVal, nullptr);
    }
    EXPECT_EQ(Get(document, u"Timestamp").vt, VT_EMPTY);
    const std::string empty =
        "<Name/><RemoteID/><UID/><Options>0</Options><Timestamp VariantType=\"Nothing\"/><Database/>"
        "<DataDefinition/><SummaryInfo/><ReportDefinition/><ReportOptions/><CubeViewDocument/>"
        "<MajorVersion>0</MajorVersion><MinorVersion>0</MinorVersion><ExcelViewDocument/>";
    EXPECT_EQ(SaveXml(document), empty);
    EXPECT_EQ(SaveXml(document, MakeObject<XmlContext>(pxcSkipEmptyValues)),
              "<Options>0</Options><Timestamp VariantType=\"Nothing\"/><MajorVersion>0</MajorVersion>"
              "<MinorVersion>0</MinorVersion>");
    EXPECT_EQ(SaveXml(document), empty);
    EXPECT_EQ(document->reserved0(), S_OK);
    EXPECT_EQ(document->reserved10(), S_OK);
}

TEST_F(ReportDocumentTest, EachObjectIsCreatedOnceByItsGetterAndAFailureIsRaisedWithItsName) {
    std::vector<CComPtr<IDispatch>> holders;
    for (const auto& property : kObjectProperties) {
        SCOPED_TRACE(ToUtf8(property.name));
        const auto document = Create<coclass::ReportDocument>();
        EXPECT_EQ(property.get(document, false), E_POINTER);
        const auto created = GetObject(document, property.name);
        EXPECT_NE(created, nullptr);
        EXPECT_TRUE(IsSameObject(GetObject(document, property.name), created));
        Put(document, property.name, static_cast<IDispatch*>(nullptr));
        EXPECT_FALSE(IsSameObject(GetObject(document, property.name), created));
        holders.push_back(document.Get());
    }
    for (size_t i = 0; i < std::size(kObjectProperties); ++i) {
        const auto& property = kObjectProperties[i];
        SCOPED_TRACE(ToUtf8(property.name));
        UnregisterClass(property.clsid);
        EXPECT_EQ(property.get(Create<coclass::ReportDocument>(), true), REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - " + ToUtf8(property.name)));
        // By name as well: the host kit hands the error information back to the thread.
        CComVariant none;
        EXPECT_EQ(GetProperty(Create<coclass::ReportDocument>(), property.name, none.Out()),
                  REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - " + ToUtf8(property.name)));
        EXPECT_EQ(property.get(QueryAs<IQORReportDocument>(holders[i]), true), S_OK);
    }
}

TEST_F(ReportDocumentTest, ComparingCreatesEveryObjectOnBothSides) {
    const auto document = Make<coclass::ReportDocument>(), other = Make<coclass::ReportDocument>();
    EXPECT_TRUE(AreEqual(document, other));
    for (const auto& side : {document, other}) {
        const std::string saved = SaveXml(side);
        for (const auto& property : kObjectProperties) {
            const std::string element =
                property.name == std::u16string_view(u"PropertyBag") ? "UID" : ToUtf8(property.name);
            EXPECT_THAT(saved, HasSubstr("<" + element + " xsi:type=")) << element;
        }
    }
    Put(At(document, {u"SummaryInfo"}), u"Title", u"Sales");
    EXPECT_FALSE(AreEqual(document, other));
}

// Every member, and an object of the data side that refers to another.
CComPtr<IDispatch> FullDocument() {
    const auto document = Make<coclass::ReportDocument>({{u"Name", u"Sales"},
                                                         {u"RemoteID", u"42"},
                                                         {u"Options", 3},
                                                         {u"MajorVersion", 9},
                                                         {u"MinorVersion", 1}});
    CComVariant stamp(2.5);
    stamp.vt = VT_DATE;
    Put(document, u"Timestamp", stamp);
    Put(At(document, {u"PropertyBag"}), u"Item", u"x", {u"Author"});
    Put(At(document, {u"SummaryInfo"}), u"Title", u"Monthly sales");
    Put(At(document, {u"ReportOptions"}), u"MaxNumOfRecords", 10);
    Put(At(document, {u"CubeViewDocument"}), u"Name", u"Cube");
    Put(At(document, {u"ReportDefinition"}), u"ReportStyle", 1);
    Add(At(document, {u"ExcelViewDocument", u"ExcelViewInfos"}), Make<coclass::ExcelViewInfo>());
    AddDataSide(document);
    return document;
}

TEST_F(ReportDocumentTest, AFullDocumentReadsBackEqualWithItsReferencesInItsOwnDatabase) {
    const auto source = FullDocument();
    for (const int32_t flags : {0, pxcSkipEmptyValues | pxcShareContent | pxcVersionOnChange}) {
        const auto copy = Reloaded(source, flags);
        EXPECT_TRUE(AreEqual(source, copy));
        ExpectOwnReferences(copy);
        EXPECT_EQ(SaveXml(copy), SaveXml(source));
    }
}

TEST_F(ReportDocumentTest, AShallowCopySharesEveryObjectAndADeepCopyNone) {
    const auto source = FullDocument();
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        const auto copy = CloneOf(source, deep);
        EXPECT_TRUE(AreEqual(source, copy));
        for (const auto& property : kObjectProperties) {
            EXPECT_EQ(IsSameObject(GetObject(copy, property.name), GetObject(source, property.name)), !deep)
                << ToUtf8(property.name);
        }
    }
}

// With the context's flag, only the document says which version it is written in.
TEST_F(ReportDocumentTest, TheVersionIsWrittenOnTheDocumentAndWhereverItIsNotInForce) {
    const auto document = FullDocument();
    for (const int32_t flags : {0, int32_t(pxcVersionOnChange)}) {
        const auto root = ElementWith();
        Require(QueryAs<ISPersistXml>(document)->Save(root, 1, MakeObject<XmlContext>(flags)));
        CComBSTR version;
        Require(root->getAttribute(u"version", version.Out()));
        EXPECT_EQ(version.View(), u"2");
        const std::string saved = ContentOf(root);
        EXPECT_EQ(saved.find("version=") == std::string::npos, flags == pxcVersionOnChange) << saved;
    }
}

TEST_F(ReportDocumentTest, AnObjectOfAnotherKindLoadsAsNoneAndTheGetterCreatesAFreshOne) {
    const auto document = FullDocument();
    Require(LoadXml(document,
                    "<Name>Other</Name><ReportDefinition xsi:type='TarvelReports.Border'/>"
                    "<Database xsi:type='TarvelReports.Database'/>"));
    EXPECT_EQ(GetText(document, u"Name"), "Other");
    EXPECT_EQ(GetText(document, u"MajorVersion"), "0");
    EXPECT_THAT(SaveXml(document), HasSubstr("<ReportDefinition/>"));
    EXPECT_TRUE(AreEqual(At(document, {u"ReportDefinition"}), Make<coclass::ReportDefinition>()));
    EXPECT_EQ(GetText(At(document, {u"Database", u"Tables"}), u"Count"), "0");
}

TEST_F(ReportDocumentTest, ATimestampThatCannotBeCopiedIsRefusedAndTheOldOneKept) {
    const auto document = Create<coclass::ReportDocument>();
    Require(document->put_Timestamp(CComVariant(int32_t(7))));
    CComVariant broken;
    broken.vt = 0x7F;
    EXPECT_EQ(document->put_Timestamp(broken), DISP_E_BADVARTYPE);
    EXPECT_EQ(AsText(Get(document, u"Timestamp")), "7");
}

TEST_F(ReportDocumentTest, ADeepCloneRefersOnlyIntoItsOwnDatabase) {
    const auto source = Make<coclass::ReportDocument>({{u"Name", u"Sales"}});
    AddDataSide(source);
    const auto clone = CloneOf(source);
    ExpectOwnReferences(clone);
    EXPECT_FALSE(IsSameObject(At(clone, {u"Database", u"Tables", u"0", u"Fields", u"0"}),
                              At(source, {u"Database", u"Tables", u"0", u"Fields", u"0"})));
    EXPECT_TRUE(IsSameObject(At(CloneOf(source, VARIANT_FALSE), {u"DataDefinition"}),
                             At(source, {u"DataDefinition"})));

    const auto withoutDefinition = Create<coclass::ReportDocument>();
    Require(QueryAs<IQORReportDocument>(withoutDefinition)
                ->CopyTo(QueryAs<IQORReportDocument>(clone), VARIANT_TRUE));
    EXPECT_THAT(SaveXml(clone), HasSubstr("<DataDefinition/>"));
}

// The target's data definition belonged to the database that the copy has replaced, so it cannot stay.
TEST_F(ReportDocumentTest, AFailedDeepCopyLeavesNoDataDefinitionThatPointsIntoAnotherDatabase) {
    const auto source = Make<coclass::ReportDocument>({{u"Name", u"Sales"}});
    AddDataSide(source);
    Put(At(source, {u"Database", u"Tables", u"0"}), u"Name", u"Invoices");
    const auto target = Make<coclass::ReportDocument>({{u"Name", u"Old"}});
    AddDataSide(target);

    EXPECT_EQ(QueryAs<IQORReportDocument>(source)->CopyTo(QueryAs<IQORReportDocument>(target), VARIANT_TRUE),
              TYPE_E_ELEMENTNOTFOUND);
    EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - Orders"));
    EXPECT_EQ(GetText(target, u"Name"), "Sales");
    EXPECT_EQ(GetText(At(target, {u"Database", u"Tables", u"0"}), u"Name"), "Invoices");
    EXPECT_THAT(SaveXml(target), HasSubstr("<DataDefinition/>"));
}

}  // namespace
