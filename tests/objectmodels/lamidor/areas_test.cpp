// Areas: the sub-objects that their getters create, and what the two classes of area make of each other.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

namespace {

using AreaTest = ModelTest;

// For each class of area, one object has its getters called with null while the other is left
// alone. The failed calls return E_POINTER but still create the sub-objects, and that difference
// only shows once the classes can no longer be created.
TEST_F(AreaTest, TheGettersCreateBeforeTheyTestTheirArgumentAndSayWhatTheyCouldNotCreate) {
    const CLSID classes[] = {coclass::Area::clsid, coclass::MultiColumnArea::clsid};
    CComPtr<IQORArea> asked[2], fresh[2];
    for (int i = 0; i < 2; ++i) {
        Require(asked[i].CoCreateInstance(classes[i]));
        Require(fresh[i].CoCreateInstance(classes[i]));
        EXPECT_EQ(asked[i]->get_Sections(nullptr), E_POINTER);
        EXPECT_EQ(asked[i]->get_Format(nullptr), E_POINTER);
    }

    // Both classes must go after the null calls and before the real ones; otherwise the untouched
    // areas would quietly create what they lack and the two groups would look alike.
    UnregisterClass(coclass::Sections::clsid);
    UnregisterClass(coclass::AreaFormat::clsid);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(GetText(asked[i], u"ClassName"));
        CComPtr<IQORSections> sections;
        CComPtr<IQORAreaFormat> format;
        Require(asked[i]->get_Sections(sections.Out()));
        Require(asked[i]->get_Format(format.Out()));
        EXPECT_TRUE(IsSameObject(sections, GetObject(asked[i], u"Sections")));
        EXPECT_EQ(GetText(format, u"ClassName"), "TarvelReports.AreaFormat");
        EXPECT_EQ(GetText(format, u"EnableSuppress"), "-1");

        // The status alone does not tell which sub-object was missing, so the getter also has to
        // leave an error description that ends with its name.
        EXPECT_EQ(fresh[i]->get_Sections(sections.Out()), REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), testing::EndsWith(" - Sections"));
        EXPECT_EQ(fresh[i]->get_Format(format.Out()), REGDB_E_CLASSNOTREG);
        EXPECT_THAT(ThreadErrorDescription(), testing::EndsWith(" - AreaFormat"));
    }
}

// The clone is made before the class is unregistered, so a collection created on either side
// during copying would still be found afterwards. Only the compared pair may answer S_OK.
TEST_F(AreaTest, ComparingCreatesTheSubObjectsOnBothSidesButCopyingDoesNot) {
    const auto a = Create<coclass::Area>(), b = Create<coclass::Area>(), copied = Create<coclass::Area>();
    EXPECT_TRUE(AreEqual(a, b));
    const auto copy = CloneOf(copied);

    UnregisterClass(coclass::Sections::clsid);
    CComPtr<IQORSections> sections;
    for (const auto& area : {a, b}) EXPECT_EQ(area->get_Sections(sections.Out()), S_OK);
    for (const auto& area : {copied, copy})
        EXPECT_EQ(area->get_Sections(sections.Out()), REGDB_E_CLASSNOTREG);
}

// The area is given a group format in place of the plain one that its getter would create, so each
// kind of copy, and a save followed by a load, has to keep the class of the format as well as its
// values.
TEST_F(AreaTest, ADeepCopyClonesTheSectionsAndTheFormatAndAShallowOneSharesThem) {
    const auto source = Create<coclass::Area>();
    Require(source->put_Format(Create<coclass::GroupAreaFormat>()));
    Put(GetObject(source, u"Format"), u"EnableKeepGroupTogether", true);
    const auto sections = GetObject(source, u"Sections");

    const auto shallow = CloneOf(source, VARIANT_FALSE), deep = CloneOf(source);
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"Sections"), sections));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"Sections"), sections));
    for (const auto& copy : {shallow, deep, QueryAs<IQORArea>(Reloaded(source))}) {
        EXPECT_EQ(GetText(GetObject(copy, u"Format"), u"ClassName"), "TarvelReports.GroupAreaFormat");
        EXPECT_TRUE(AreEqual(copy, source));
    }
    // Were the format shared, this change would reach the source too and the areas would stay
    // equal.
    Put(GetObject(deep, u"Format"), u"EnableKeepGroupTogether", false);
    EXPECT_FALSE(AreEqual(deep, source));
}

TEST_F(AreaTest, AMultiColumnAreaMeetsAPlainOneOnlyAsFarAsBothGo) {
    const auto plain = Create<coclass::Area>();
    const auto columns = Create<coclass::MultiColumnArea>();
    Require(columns->put_DetailWidth(300));
    Require(plain->put_Name(CComBSTR(u"Details")));

    // The multi-column area cannot be copied into a plain one, and comparing them that way round
    // gives false without an error.
    EXPECT_EQ(columns->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(columns->Equals(plain, &equal), S_OK);
    EXPECT_FALSE(equal);

    // In the other direction the name is taken over and the width of 300 stays, since the plain
    // source knows nothing of it. The comparison has to overwrite the false left by the earlier
    // call.
    Require(plain->CopyTo(columns, VARIANT_TRUE));
    EXPECT_EQ(GetText(columns, u"Name"), "Details");
    EXPECT_EQ(GetText(columns, u"DetailWidth"), "300");
    Require(plain->Equals(columns, &equal));
    EXPECT_TRUE(equal);
}

}  // namespace
