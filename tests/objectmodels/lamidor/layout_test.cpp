// Areas and sections (and the definition's areas): the sub-objects that their getters create, what a copy
// makes of them, and what the two classes of area make of each other.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

namespace {

// Calls a getter early bound, with or without a place for the result.
template <class Owner, class Result, HRESULT (Owner::*getter)(Result**)>
HRESULT Ask(IUnknown* owner, bool withPlace) {
    // The result is released on return, so only the status comes back, and a sub-object survives
    // only if its owner keeps it. As the getter is a template argument, each instance is a plain
    // function with one signature, which the ask pointer below can hold.
    CComPtr<Result> result;
    return (QueryAs<Owner>(owner).Get()->*getter)(withPlace ? result.Out() : nullptr);
}

// A getter that creates its sub-object by the class identifier when none is held.
struct LazyGetter {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* label;
    CLSID owner;
    // The same getter as in ask, but called late bound by its name.
    const OLECHAR* property;
    HRESULT (*ask)(IUnknown* owner, bool withPlace);
    // The tests unregister this class. Afterwards a getter succeeds only if its owner already
    // holds the sub-object.
    CLSID created;
    // How the error description ends when creation fails. It need not match the property: the
    // Format of a Section reports "ReportSectionFormat".
    const char* context;
};

// Each row runs through both parameterised tests below. Area and MultiColumnArea share the
// IQORArea getters but are separate classes, so each has rows of its own.
const LazyGetter kLazyGetters[] = {
    {"AreaSections", coclass::Area::clsid, u"Sections", Ask<IQORArea, IQORSections, &IQORArea::get_Sections>,
     coclass::Sections::clsid, "Sections"},
    {"AreaFormat", coclass::Area::clsid, u"Format", Ask<IQORArea, IQORAreaFormat, &IQORArea::get_Format>,
     coclass::AreaFormat::clsid, "AreaFormat"},
    {"MultiColumnAreaSections", coclass::MultiColumnArea::clsid, u"Sections",
     Ask<IQORArea, IQORSections, &IQORArea::get_Sections>, coclass::Sections::clsid, "Sections"},
    {"MultiColumnAreaFormat", coclass::MultiColumnArea::clsid, u"Format",
     Ask<IQORArea, IQORAreaFormat, &IQORArea::get_Format>, coclass::AreaFormat::clsid, "AreaFormat"},
    {"SectionFormat", coclass::Section::clsid, u"Format",
     Ask<IQORSection, IQORSectionFormat, &IQORSection::get_Format>, coclass::SectionFormat::clsid,
     "ReportSectionFormat"},
    {"ReportDefinitionAreas", coclass::ReportDefinition::clsid, u"Areas",
     Ask<IQORReportDefinition, IQORAreas, &IQORReportDefinition::get_Areas>, coclass::Areas::clsid, "Areas"},
    {"SectionReportObjects", coclass::Section::clsid, u"ReportObjects",
     Ask<IQORSection, IQORReportObjects, &IQORSection::get_ReportObjects>, coclass::ReportObjects::clsid,
     "ReportObjects"},
};

// Takes the class as a run-time value, which the table rows and the loops over identifiers need.
// Create wants it at compile time.
CComPtr<IDispatch> New(const CLSID& clsid) {
    CComPtr<IDispatch> object;
    Require(object.CoCreateInstance(clsid));
    return object;
}

class LayoutTest : public ModelTest, public testing::WithParamInterface<LazyGetter> {};

TEST_P(LayoutTest, TheGetterCreatesBeforeItTestsItsArgumentAndSaysWhatItCouldNotCreate) {
    const LazyGetter& getter = GetParam();
    // Both owners exist before the class is unregistered. The first is asked for its sub-object
    // early, the second only afterwards.
    const auto asked = New(getter.owner), fresh = New(getter.owner);
    // The call fails for want of a place, but it has already created the sub-object and left it in
    // the owner.
    EXPECT_EQ(getter.ask(asked, false), E_POINTER);

    // From here on no new sub-object can be made, so whatever the getter returns next must come
    // from the failed call above.
    UnregisterClass(getter.created);
    const auto created = GetObject(asked, getter.property);
    EXPECT_NE(created, nullptr);
    EXPECT_TRUE(IsSameObject(created, GetObject(asked, getter.property)));

    // This owner was never asked before, so its getter has to create the sub-object now and
    // cannot.
    EXPECT_EQ(getter.ask(fresh, true), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(ThreadErrorDescription(), testing::EndsWith(std::string(" - ") + getter.context));
}

TEST_P(LayoutTest, ComparingCreatesTheSubObjectOnBothSidesButCopyingDoesNot) {
    const LazyGetter& getter = GetParam();
    const auto a = New(getter.owner), b = New(getter.owner), copied = New(getter.owner);
    // The comparison goes through the sub-objects of both sides, which makes each side create its
    // own.
    EXPECT_TRUE(AreEqual(a, b));
    const auto copy = CloneOf(copied);

    // Taking the class away tells the two apart: a and b answer from what they hold, while the
    // cloned object and its copy would have to create theirs and fail.
    UnregisterClass(getter.created);
    for (const auto& compared : {a, b}) EXPECT_EQ(getter.ask(compared, true), S_OK);
    for (const auto& other : {copied, copy}) EXPECT_EQ(getter.ask(other, true), REGDB_E_CLASSNOTREG);
}

INSTANTIATE_TEST_SUITE_P(Getters, LayoutTest, testing::ValuesIn(kLazyGetters),
                         [](const auto& info) { return info.param.label; });

using AreaTest = ModelTest;

TEST_F(AreaTest, ANewAreaHasAPlainFormatThatIsSuppressed) {
    const auto format = GetObject(Create<coclass::Area>(), u"Format");
    EXPECT_EQ(GetText(format, u"ClassName"), "TarvelReports.AreaFormat");
    // A true VARIANT_BOOL is -1, and that is the text it gives.
    EXPECT_EQ(GetText(format, u"EnableSuppress"), "-1");
}

TEST_F(AreaTest, ADeepCopyClonesTheSectionsAndTheFormatAndAShallowOneSharesThem) {
    const auto source = Create<coclass::Area>();
    // The format is of another class than the one the getter would create, and a flag is set in
    // it. A copy that fell back to a plain AreaFormat would show in the class name.
    Require(source->put_Format(Create<coclass::GroupAreaFormat>()));
    Put(GetObject(source, u"Format"), u"EnableKeepGroupTogether", true);
    // Asking for the sections makes the source hold them before it is copied, so there is an
    // object to share or to clone.
    const auto sections = GetObject(source, u"Sections");

    const auto shallow = CloneOf(source, VARIANT_FALSE), deep = CloneOf(source);
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"Sections"), sections));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"Sections"), sections));
    for (const auto& copy : {shallow, deep, QueryAs<IQORArea>(Reloaded(source))}) {
        EXPECT_EQ(GetText(GetObject(copy, u"Format"), u"ClassName"), "TarvelReports.GroupAreaFormat");
        EXPECT_TRUE(AreEqual(copy, source));
    }
    // If the deep copy shared its format with the source, this would change both and they would
    // still be equal.
    Put(GetObject(deep, u"Format"), u"EnableKeepGroupTogether", false);
    EXPECT_FALSE(AreEqual(deep, source));
}

TEST_F(AreaTest, AMultiColumnAreaMeetsAPlainOneOnlyAsFarAsBothGo) {
    const auto plain = Create<coclass::Area>();
    const auto columns = Create<coclass::MultiColumnArea>();
    Require(columns->put_DetailWidth(300));
    Require(plain->put_Name(CComBSTR(u"Details")));

    // The target lacks the interface that the multi-column part of the copy needs.
    EXPECT_EQ(columns->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);
    // Starts as true, so that the false below must have been written by the call.
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(columns->Equals(plain, &equal), S_OK);
    EXPECT_FALSE(equal);

    // In this direction only what a plain area has is copied and compared. The name arrives, the
    // width of 300 stays, and the areas count as equal, although the same comparison from the
    // other side has just said no.
    Require(plain->CopyTo(columns, VARIANT_TRUE));
    EXPECT_EQ(GetText(columns, u"Name"), "Details");
    EXPECT_EQ(GetText(columns, u"DetailWidth"), "300");
    Require(plain->Equals(columns, &equal));
    EXPECT_TRUE(equal);
}

using SectionTest = ModelTest;

TEST_F(SectionTest, ItsReportObjectsAreClonedOrSharedAndKeepTheirClassesThroughXml) {
    const auto section = Create<coclass::Section>();
    const auto objects = GetObject(section, u"ReportObjects");
    // Two classes in one collection: after copying or reloading, item 1 must still be a MapObject
    // and not the plain ReportObject that item 0 is.
    for (const CLSID& clsid : {coclass::ReportObject::clsid, coclass::MapObject::clsid}) {
        const auto object = New(clsid);
        Put(object, u"Name", u"Total");
        Add(objects, object);
    }

    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(section, VARIANT_FALSE), u"ReportObjects"), objects));
    const auto deep = CloneOf(section);
    const auto reloaded = Reloaded(section);
    for (const auto& copy : {QueryAs<IDispatch>(deep), reloaded}) {
        const auto copied = GetObject(copy, u"ReportObjects");
        EXPECT_FALSE(IsSameObject(copied, objects));
        EXPECT_EQ(GetText(GetObject(copied, u"Item", {1}), u"ClassName"), "TarvelReports.MapObject");
        EXPECT_TRUE(AreEqual(copy, section));
    }
    // Only the case of one letter changes, from "Total" to "total", so this shows both that the
    // clone has its own objects and that names are compared with regard to case.
    Put(GetObject(GetObject(deep, u"ReportObjects"), u"Item", {0}), u"Name", u"total");
    EXPECT_FALSE(AreEqual(deep, section));
}

}  // namespace
