// What charts, cross-tabs and subreports hold: sub-objects made when first asked for, and a subreport's
// links.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Creates chart, cross-tab and subreport objects through COM and checks when their sub-objects
// come into being, when copies share them, and how subreport links are copied, compared and saved.
// One parameterised test runs over a table of owners and getters, and unregisters the sub-object's
// class so that a getter succeeds only where the object already exists. The later tests build
// subreports from lists of field names and check them against shallow copies, deep copies and
// objects reloaded from XML.
CComPtr<IDispatch> New(const CLSID& clsid) {
    CComPtr<IDispatch> object;
    Require(object.CoCreateInstance(clsid));
    return object;
}

// Calls an early-bound getter, with or without a place for the result.
using Getter = std::function<HRESULT(IDispatch*, bool)>;

// Wraps a typed getter so that getters of different interfaces fit one table column. The result is
// released on return, so a sub-object outlives the call only if its owner keeps it.
template <class Owner, class I>
Getter Early(HRESULT (Owner::*get)(I**)) {
    return [get](IDispatch* owner, bool withPlace) {
        CComPtr<I> got;
        return (QueryAs<Owner>(owner).Get()->*get)(withPlace ? got.Out() : nullptr);
    };
}

// One owner and one sub-object it makes on demand. The element is the XML tag and also the test's
// name, while the context is the text that must end the error description when the sub-object
// can't be created.
struct SubObjectCase {
    const char* element;
    CLSID owner;
    const OLECHAR* name;
    CLSID made;
    std::string context;
    Getter get;
    // Most getters test for a place only after they have made the sub-object.
    bool madeWithoutPlace = true;
};

// The ChartDefinition row alone clears the last flag: its getter rejects a null place before it
// makes anything. In the Links row the XML tag differs from the property name, and both Fields
// rows share one context because it follows the class made, not the property.
const SubObjectCase kSubObjects[] = {
    {"ChartDefinition", coclass::ChartObject::clsid, u"ChartDefinition", coclass::ChartDefinition::clsid,
     "ChartDefinition", Early(&IQORChartObject::get_ChartDefinition), false},
    {"ChartStyle", coclass::ChartObject::clsid, u"ChartStyle", coclass::ChartStyle::clsid, "ChartStyle",
     Early(&IQORChartObject::get_ChartStyle)},
    {"ConditionFields", coclass::ChartDefinition::clsid, u"ConditionFields", coclass::Fields::clsid, "Fields",
     Early(&IQORChartDefinition::get_ConditionFields)},
    {"DataFields", coclass::ChartDefinition::clsid, u"DataFields", coclass::Fields::clsid, "Fields",
     Early(&IQORChartDefinition::get_DataFields)},
    {"GridFormat", coclass::CrossTabObject::clsid, u"GridFormat", coclass::CrossTabGridOptions::clsid,
     "CrossTabGridOptions", Early(&IQORCrossTabObject::get_GridFormat)},
    {"Links", coclass::SubreportObject::clsid, u"SubreportLinks", coclass::SubreportLinks::clsid,
     "SubreportLinks", Early(&IQORSubreportObject::get_SubreportLinks)},
};

class SubObjectTest : public ModelTest, public testing::WithParamInterface<SubObjectCase> {};

TEST_P(SubObjectTest, IsMadeByItsGetterAndByComparingButNotByCopyingAndIsSharedOrCloned) {
    const SubObjectCase& c = GetParam();
    // Four separate owners keep the triggers apart: a getter call without a place, the two sides
    // of a comparison, and a source that is only cloned.
    const auto asked = New(c.owner), compared = New(c.owner), other = New(c.owner), copied = New(c.owner);
    EXPECT_EQ(c.get(asked, false), E_POINTER);
    EXPECT_TRUE(AreEqual(compared, other));
    const auto copy = CloneOf(copied);
    // An empty element shows that neither cloning nor saving made the sub-object.
    EXPECT_THAT(SaveXml(copy), HasSubstr("<" + std::string(c.element) + "/>"));

    // From here on only an owner that already holds its sub-object can give it.
    const auto held = GetObject(compared, c.name);
    // From now on creating the sub-object fails with REGDB_E_CLASSNOTREG, so the comparison and
    // the getter call without a place must come before this line.
    UnregisterClass(c.made);
    EXPECT_TRUE(IsSameObject(GetObject(compared, c.name), held));
    EXPECT_NE(GetObject(other, c.name), nullptr);
    // Tells whether the earlier E_POINTER call left a sub-object behind: ChartStyle gives S_OK,
    // ChartDefinition the registration error.
    EXPECT_EQ(c.get(asked, true), c.madeWithoutPlace ? S_OK : REGDB_E_CLASSNOTREG);
    for (const auto& owner : {copied, copy}) {
        EXPECT_EQ(c.get(owner, true), REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - " + c.context));
    }

    // A shallow copy hands out the very same sub-object. The default deep copy must deliver a
    // distinct but equal one, even with the class unregistered.
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(compared, VARIANT_FALSE), c.name), held));
    const auto cloned = GetObject(CloneOf(compared), c.name);
    EXPECT_FALSE(IsSameObject(cloned, held));
    EXPECT_TRUE(AreEqual(cloned, held));
}

// Test names must be unique and free of punctuation, which the element names are.
INSTANTIATE_TEST_SUITE_P(Owners, SubObjectTest, testing::ValuesIn(kSubObjects),
                         [](const auto& info) { return info.param.element; });

CComPtr<IQORSubreportLink> Link(const OLECHAR* main, const OLECHAR* sub) {
    const auto link = Create<coclass::SubreportLink>();
    Put(link, u"MainReportFieldName", main);
    Put(link, u"SubreportFieldName", sub);
    return link;
}

// A subreport linked by pairs of field names, in order; a null name is an empty slot.
CComPtr<IQORSubreportObject> Subreport(
    std::initializer_list<std::pair<const OLECHAR*, const OLECHAR*>> pairs) {
    const auto subreport = Create<coclass::SubreportObject>();
    const auto links = GetObject(subreport, u"SubreportLinks");
    // Only the main name decides whether a slot is empty. The temporary link lives until the full
    // expression ends, so its raw pointer stays valid throughout the Add call.
    for (const auto& [main, sub] : pairs)
        Require(CallMethod(links, u"Add", {main ? Link(main, sub).Get() : nullptr}));
    return subreport;
}

using SubreportTest = ModelTest;

TEST_F(SubreportTest, ItsLinksTravelInOrderAndADeepCopyClonesEachOfThem) {
    const auto subreport = Subreport({{u"{Orders.Customer}", u"?Customer"}, {u"{Orders.Year}", u"?Year"}});
    Put(subreport, u"SubreportName", u"Orders by customer");
    const std::string link = "<Link xsi:type=\"TarvelReports.SubreportLink\" version=\"2\">";
    EXPECT_THAT(SaveXml(subreport),
                EndsWith("<SubreportName>Orders by customer</SubreportName><OnDemand>false</OnDemand>"
                         "<Links xsi:type=\"TarvelReports.SubreportLinks\" version=\"2\">" +
                         link +
                         "<MainReportFieldName>{Orders.Customer}</MainReportFieldName>"
                         "<SubreportFieldName>?Customer</SubreportFieldName></Link>" +
                         link +
                         "<MainReportFieldName>{Orders.Year}</MainReportFieldName>"
                         "<SubreportFieldName>?Year</SubreportFieldName></Link></Links>"));
    EXPECT_TRUE(AreEqual(subreport, Reloaded(subreport)));
    // The same two links in swapped order make the subreports unequal.
    EXPECT_FALSE(
        AreEqual(subreport, Subreport({{u"{Orders.Year}", u"?Year"}, {u"{Orders.Customer}", u"?Customer"}})));
    // Differs only in the case of one letter, ?customer against ?Customer, so field names compare
    // case-sensitively.
    EXPECT_FALSE(
        AreEqual(subreport, Subreport({{u"{Orders.Customer}", u"?customer"}, {u"{Orders.Year}", u"?Year"}})));

    const auto links = GetObject(subreport, u"SubreportLinks");
    const auto first = GetObject(links, u"Item", {0});
    // A shallow copy shares the whole collection, whereas a deep copy clones both the collection
    // and the link inside it.
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(subreport, VARIANT_FALSE), u"SubreportLinks"), links));
    const auto cloned = GetObject(CloneOf(subreport), u"SubreportLinks");
    EXPECT_FALSE(IsSameObject(cloned, links));
    EXPECT_FALSE(IsSameObject(GetObject(cloned, u"Item", {0}), first));
    EXPECT_TRUE(AreEqual(GetObject(cloned, u"Item", {0}), first));
}

TEST_F(SubreportTest, AnEmptySlotAmongTheLinksIsCopiedComparedAndSaved) {
    const auto subreport = Subreport({{u"a", u"b"}, {nullptr, nullptr}, {u"c", u"d"}});
    EXPECT_THAT(SaveXml(subreport), HasSubstr("</Link><Link/><Link"));
    // The conversion gives both list entries one type, which the braced list needs. Slot 1 must
    // stay null in each copy, so that the link after it keeps index 2.
    for (const auto& copy : {QueryAs<IDispatch>(CloneOf(subreport)), Reloaded(subreport)}) {
        EXPECT_TRUE(AreEqual(subreport, copy));
        EXPECT_EQ(GetObject(GetObject(copy, u"SubreportLinks"), u"Item", {1}), nullptr);
    }
    // Leaving out the empty slot makes two links out of three slots, and that counts as a
    // difference.
    EXPECT_FALSE(AreEqual(subreport, Subreport({{u"a", u"b"}, {u"c", u"d"}})));
}

TEST_F(SubreportTest, OnDemandReadsBackAsPutUntilACopyOrALoadMakesItATruthValue) {
    const auto subreport = Create<coclass::SubreportObject>();
    const auto onDemand = [](IQORSubreportObject* object) {
        VARIANT_BOOL flag = 0;
        Require(object->get_EnableOnDemand(&flag));
        return flag;
    };
    // VARIANT_TRUE is -1, so 1 is a true value that isn't the canonical one. The object gives back
    // the 1 unchanged, while the clone and the reloaded object give -1.
    Require(subreport->put_EnableOnDemand(1));
    EXPECT_EQ(onDemand(subreport), 1);
    EXPECT_THAT(SaveXml(subreport), HasSubstr("<OnDemand>true</OnDemand>"));
    for (const auto& copy : {CloneOf(subreport), QueryAs<IQORSubreportObject>(Reloaded(subreport))}) {
        EXPECT_EQ(onDemand(copy), VARIANT_TRUE);
        // Equality goes by truth and not by stored number, since 1 and -1 compare equal here.
        EXPECT_TRUE(AreEqual(subreport, copy));
    }
}

// Each class copies only onto its own and is unequal to every other.
TEST_F(SubreportTest, ChartsCrossTabsAndSubreportsKeepToTheirOwnClass) {
    const CLSID classes[] = {coclass::ChartObject::clsid, coclass::CrossTabObject::clsid,
                             coclass::SubreportObject::clsid, coclass::ReportObject::clsid};
    // Runs all 16 ordered pairs, because copying isn't symmetric: a ReportObject copies onto a
    // ChartObject, but the reverse gives E_NOINTERFACE.
    for (const CLSID& a : classes) {
        for (const CLSID& b : classes) {
            // Source and target are separate objects even when both classes are the same.
            const auto source = QueryAs<IQORReportObject>(New(a)), target = QueryAs<IQORReportObject>(New(b));
            SCOPED_TRACE(GetText(source, u"ClassName") + " onto " + GetText(target, u"ClassName"));
            const bool generic = a == coclass::ReportObject::clsid;
            EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), a == b || generic ? S_OK : E_NOINTERFACE);
            VARIANT_BOOL equal = VARIANT_FALSE;
            // Differing classes aren't an error for Equals: it returns S_OK and answers through
            // the flag. It runs after CopyTo, so a generic source meets a target that has already
            // been copied onto.
            EXPECT_EQ(source->Equals(target, &equal), S_OK);
            // A ReportObject source also equals a target of another class if that target's Kind
            // reads 0. The expected bool is converted first, since a plain true would compare as 1
            // and not as -1.
            EXPECT_EQ(equal, ToVariantBool(a == b || (generic && GetText(target, u"Kind") == "0")));
        }
    }
}

}  // namespace
