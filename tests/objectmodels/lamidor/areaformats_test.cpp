// The formats of areas: what a group area format adds, and where its condition formulas come from.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

using AreaFormatTest = ModelTest;

// What decides the outcome is the object that is called. The plain format cannot see its
// argument's repeat switch, so it finds both equal. The group format needs more than a plain one
// offers: comparing answers S_OK with false, while copying fails with E_NOINTERFACE.
TEST_F(AreaFormatTest, APlainFormatMeetsAGroupFormatAsFarAsBothGo) {
    const auto plain = Create<coclass::AreaFormat>();
    const auto group = Create<coclass::GroupAreaFormat>();
    Require(group->put_EnableRepeatGroupHeader(VARIANT_TRUE));
    VARIANT_BOOL equal = VARIANT_TRUE;
    Require(plain->Equals(group, &equal));
    EXPECT_TRUE(equal);
    EXPECT_EQ(group->Equals(plain, &equal), S_OK);
    EXPECT_FALSE(equal);
    EXPECT_EQ(group->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);

    // A put of 5 has to arrive in the group format as VARIANT_TRUE, which is why the flag starts
    // out false. The repeat switch set earlier must survive, because a plain source has no value
    // to copy over it.
    Require(plain->put_EnableSuppress(VARIANT_FALSE));
    Require(plain->put_EnableHideForDrillDown(5));
    Require(plain->CopyTo(group, VARIANT_TRUE));
    VARIANT_BOOL flag = VARIANT_FALSE;
    Require(group->get_EnableHideForDrillDown(&flag));
    EXPECT_EQ(flag, VARIANT_TRUE);
    Require(group->get_EnableRepeatGroupHeader(&flag));
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(GetText(group, u"EnableSuppress"), "0");
}

// Only the word true counts as set, so "yes" loads as false without failing the load.
TEST_F(AreaFormatTest, AMissingSwitchLoadsAsFalseAndAnyCaseOfTrueAsTrue) {
    const auto format = Create<coclass::GroupAreaFormat>();
    Require(LoadXml(format,
                    "<Hide>TRUE</Hide><KeepTogether>yes</KeepTogether>"
                    "<KeepGroupTogether>True</KeepGroupTogether>"));
    EXPECT_EQ(GetText(format, u"EnableSuppress"), "0");
    EXPECT_EQ(GetText(format, u"EnableHideForDrillDown"), "-1");
    EXPECT_EQ(GetText(format, u"EnableKeepTogether"), "0");
    EXPECT_EQ(GetText(format, u"EnableKeepGroupTogether"), "-1");
}

TEST_F(AreaFormatTest, FormulasAreCreatedBeforeTheArgumentTestAndSavedOnlyWhenThereAreAny) {
    const auto asked = Create<coclass::AreaFormat>(), compared = Create<coclass::AreaFormat>(),
               untouched = Create<coclass::AreaFormat>();
    const auto other = Create<coclass::GroupAreaFormat>();
    // The call fails for want of an out pointer, yet it leaves the collection behind in the
    // object.
    EXPECT_EQ(asked->get_ConditionFormulas(nullptr), E_POINTER);
    VARIANT_BOOL equal = VARIANT_FALSE;
    Require(compared->Equals(other, &equal));
    EXPECT_TRUE(equal);

    // From here no new collection can be made, so S_OK proves that one already existed.
    UnregisterClass(coclass::SectionAreaFormatConditionFormulas::clsid);
    CComPtr<IQORSectionAreaFormatConditionFormulas> formulas;
    for (const CComPtr<IQORAreaFormat>& format : {asked, compared, QueryAs<IQORAreaFormat>(other)})
        EXPECT_EQ(format->get_ConditionFormulas(formulas.Out()), S_OK);
    EXPECT_EQ(untouched->get_ConditionFormulas(formulas.Out()), REGDB_E_CLASSNOTREG);
    CComPtr<IErrorInfo> info;
    EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);

    // A collection without any formula text is saved like no collection at all; one text is enough
    // to bring out the typed element.
    EXPECT_THAT(SaveXml(asked), HasSubstr("<ConditionFormulas/>"));
    Require(asked->get_ConditionFormulas(formulas.Out()));
    Put(GetObject(formulas, u"Formula", {int32_t(qzSectionAreaConditionFormulaTypeEnableSuppress)}), u"Text",
        u"x");
    EXPECT_THAT(
        SaveXml(asked),
        HasSubstr("<ConditionFormulas xsi:type=\"TarvelReports.SectionAreaFormatConditionFormulas\""));
    EXPECT_FALSE(AreEqual(asked, compared));
}

}  // namespace
