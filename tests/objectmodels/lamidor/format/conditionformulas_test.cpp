#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/reservedmembers.h"
#include "platform/atl/dispatch_impl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

namespace {

// A null text is an entry without a formula.
CComPtr<IQORBorderConditionFormulas> Formulas(
    std::initializer_list<std::pair<int32_t, const OLECHAR*>> entries) {
    const auto formulas = Create<coclass::BorderConditionFormulas>();
    for (const auto& [id, text] : entries) {
        Require(formulas->put_InternalItem(id, nullptr));
        if (text) Put(GetObject(formulas, u"Formula", {id}), u"Text", text);
    }
    return formulas;
}

std::string Entry(const std::string& id, const std::string& text) {
    return "<Formula><ID>" + id + "</ID><Value xsi:type=\"TarvelReports.ConditionFormula\" version=\"2\">" +
           "<Syntax>Tarvel</Syntax><Text>" + text + "</Text></Value></Formula>";
}

// Somebody else's collection, which has one entry that can be neither read nor written.
struct BrokenFormulas final : ReservedMembers<IDispatchImpl<IQORConditionFormulas>, ReservedStub> {
    HRESULT QueryInterface(const IID&, void** object) override { return *object = this, S_OK; }
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    HRESULT Clone(VARIANT_BOOL, IQORConditionFormulas**) override { return E_FAIL; }
    HRESULT CopyTo(IQORConditionFormulas*, VARIANT_BOOL) override { return E_FAIL; }
    HRESULT Equals(IQORConditionFormulas*, VARIANT_BOOL*) override { return E_FAIL; }
    HRESULT get_ClassName(BSTR*) override { return E_FAIL; }
    HRESULT get_Count(int32_t* count) override { return *count = 1, S_OK; }
    HRESULT get_InternalItem(int32_t, IQORConditionFormula**) override { return E_UNEXPECTED; }
    HRESULT RemoveAll() override { return S_OK; }
    HRESULT RemoveInternalItem(int32_t) override { return E_FAIL; }

    HRESULT put_InternalItem(int32_t, IQORConditionFormula*) override {
        CComPtr<ICreateErrorInfo> info;
        Require(CreateErrorInfo(info.Out()));
        info->SetDescription(u"read-only");
        SetErrorInfo(0, QueryAs<IErrorInfo>(info));
        return E_NOTIMPL;
    }
};

using FormulasTest = ModelTest;

TEST_F(FormulasTest, AskingForAFormulaMakesTheCollectionHoldOne) {
    const auto formulas = Formulas({{5, nullptr}});
    CComPtr<IQORConditionFormula> held;
    EXPECT_EQ(formulas->get_InternalItem(3, held.Out()), S_FALSE);
    EXPECT_EQ(formulas->get_InternalItem(5, held.Out()), S_OK);
    EXPECT_EQ(formulas->get_Formula(QzBorderConditionFormulaTypeEnum(3), nullptr), E_POINTER);
    EXPECT_EQ(GetText(formulas, u"Count"), "1");

    for (const int32_t id : {3, 5}) {
        const auto created = GetObject(formulas, u"Formula", {id});
        EXPECT_NE(created, nullptr);
        EXPECT_TRUE(IsSameObject(created, GetObject(formulas, u"InternalItem", {id})));
    }
    for (const int32_t id : {3, 77}) Require(CallMethod(formulas, u"RemoveFormula", {id}));
    UnregisterClass(coclass::ConditionFormula::clsid);
    EXPECT_EQ(formulas->get_Formula(QzBorderConditionFormulaTypeEnum(3), held.Out()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(GetText(formulas, u"Count"), "1");
    EXPECT_EQ(formulas->reserved0(), S_OK);
}

TEST_F(FormulasTest, EvenADeepCopySharesTheFormulasWithACollectionOfAnyClass) {
    const auto source = Formulas({{1, u"a"}, {100, u"b"}});
    const auto target = Create<coclass::DateFieldFormatConditionFormulas>();
    GetObject(target, u"Formula", {7});
    Require(source->CopyTo(target, VARIANT_TRUE));
    EXPECT_TRUE(AreEqual(source, target));
    EXPECT_TRUE(IsSameObject(GetObject(source, u"Formula", {100}), GetObject(target, u"Formula", {100})));
}

TEST_F(FormulasTest, EqualCollectionsHaveTheSameKeysWithEqualFormulas) {
    EXPECT_TRUE(AreEqual(Formulas({{1, u"a"}, {3, nullptr}}), Formulas({{3, nullptr}, {1, u"a"}})));
    EXPECT_FALSE(AreEqual(Formulas({{1, u"a"}}), Formulas({{1, u"A"}})));
    EXPECT_FALSE(AreEqual(Formulas({{1, u"a"}}), Formulas({{1, u"a"}, {2, u"a"}})));
    EXPECT_FALSE(AreEqual(Formulas({{3, nullptr}}), Formulas({{4, u"f"}})));
    EXPECT_FALSE(AreEqual(Formulas({{3, nullptr}}), Formulas({{4, nullptr}})));
}

TEST_F(FormulasTest, AFailureOfTheOtherCollectionIsPassedOn) {
    const auto formulas = Formulas({{1, u"a"}});
    BrokenFormulas broken;
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(formulas->Equals(&broken, &equal), E_UNEXPECTED);

    EXPECT_EQ(formulas->CopyTo(&broken, VARIANT_TRUE), E_NOTIMPL);
    CComPtr<IErrorInfo> info;
    ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
    CComBSTR description, source;
    Require(info->GetDescription(description.Out()));
    Require(info->GetSource(source.Out()));
    EXPECT_EQ(description.View(), u"read-only");
    EXPECT_EQ(source.View(), u"lamidor.so");
}

TEST_F(FormulasTest, EntriesAreSavedByAscendingKeyAndAKeyWithoutATagAsItsNumber) {
    const auto formulas = Formulas({{6, u"c"}, {100, u"d"}, {0, u"b"}, {-1, u"a"}, {7, nullptr}});
    EXPECT_EQ(SaveXml(formulas), Entry("-1", "a") + Entry("LeftLineStyle", "b") + Entry("BorderColor", "c") +
                                     "<Formula><ID>TightHorizontal</ID><Value/></Formula>" +
                                     Entry("100", "d"));
    EXPECT_TRUE(AreEqual(formulas, Reloaded(formulas)));
}

TEST_F(FormulasTest, LoadingKeepsTheFirstEntryOfAKeyAndRefusesAnEntryWithoutOne) {
    const auto formulas = Formulas({{8, u"old"}});
    Require(LoadXml(formulas,
                    Entry("TopLineStyle", "first") + Entry("TopLineStyle", "second") +
                        "<Formula><Value xsi:type='TarvelReports.Font'/><ID>BorderColor</ID></Formula>"));
    EXPECT_TRUE(AreEqual(formulas, Formulas({{2, u"first"}, {6, nullptr}})));

    for (const std::string& bad :
         {Entry("", "x"), Entry("toplinestyle", "x"), Entry("2x", "x"), Entry("4294967298", "x"),
          std::string("<Formula><ID>BorderColor</ID></Formula>"),
          std::string("<Formula><Value/></Formula>")}) {
        EXPECT_EQ(LoadXml(formulas, Entry("LeftLineStyle", "kept") + bad), E_UNEXPECTED) << bad;
        EXPECT_TRUE(AreEqual(formulas, Formulas({{0, u"kept"}})));
    }
}

TEST_F(FormulasTest, EachClassUsesTheTagsOfItsOwnEnumeration) {
    const std::tuple<CLSID, int32_t, std::string> cases[] = {
        {coclass::BooleanFieldFormatConditionFormulas::clsid, 0, "OutputFormat"},
        {coclass::BorderConditionFormulas::clsid, 8, "TightVertical"},
        {coclass::CommonFieldFormatConditionFormulas::clsid, 1, "UseSystemDefault"},
        {coclass::DateFieldFormatConditionFormulas::clsid, 13, "DateSuffixSeparator"},
        {coclass::DateTimeFieldFormatConditionFormulas::clsid, 1, "DateTimeSeparator"},
        {coclass::FontColorConditionFormulas::clsid, 5, "Underline"},
        {coclass::NumericFieldFormatConditionFormulas::clsid, 13, "ZeroValueString"},
        {coclass::ObjectFormatConditionFormulas::clsid, 7, "Hyperlink"},
        {coclass::SectionAreaFormatConditionFormulas::clsid, 9, "EnableHideForDrillDown"},
        {coclass::TimeFieldFormatConditionFormulas::clsid, 8, "HourMinuteSeparator"}};
    for (const auto& [clsid, lastKey, tag] : cases) {
        CComPtr<IDispatch> formulas;
        Require(formulas.CoCreateInstance(clsid));
        Put(GetObject(formulas, u"Formula", {lastKey}), u"Text", u"x");
        EXPECT_EQ(SaveXml(formulas), Entry(tag, "x"));
    }
}

}  // namespace
