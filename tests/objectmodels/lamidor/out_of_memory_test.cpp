// Runs operations with each of their allocations failing in turn. Each run must end with E_OUTOFMEMORY or
// with the right result, and leave no object behind. This program replaces the allocator, so it stands alone.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/com/marshaler.h"
#include "platform/os/library.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/model.h"

namespace {

void ExpectAllOrNothing(const std::function<HRESULT()>& operation, const std::function<void()>& checkResult) {
    int failures = 0;
    FailEachAllocation(operation, [&](HRESULT status, bool struck) {
        if (SUCCEEDED(status)) return checkResult();
        EXPECT_TRUE(struck && status == E_OUTOFMEMORY) << std::hex << status;
        ++failures;
    });
    EXPECT_GT(failures, 0);
}

// A putter that cannot copy its text says so and keeps the old one; a getter that cannot says so too.
void ExpectATextCopiedOrRefused(const std::function<HRESULT(BSTR*)>& get,
                                const std::function<HRESULT(BSTR)>& put, std::u16string_view old) {
    const CComBSTR given(u" past ");
    int failures = 0;
    FailEachAllocation([&] { return put(given); },
                       [&](HRESULT status, bool struck) {
                           CComBSTR text;
                           Require(get(text.Out()));
                           EXPECT_EQ(text.View(), SUCCEEDED(status) ? given.View() : old);
                           EXPECT_TRUE(SUCCEEDED(status) || (struck && status == E_OUTOFMEMORY));
                           failures += FAILED(status);
                       });
    EXPECT_GT(failures, 0);
    CComBSTR text;
    ExpectAllOrNothing([&] { return get(text.Out()); }, [&] { EXPECT_EQ(text.View(), given.View()); });
}

class OutOfMemoryTest : public ModelTest {
protected:
    OutOfMemoryTest() {
        Put(GetObject(m_source, u"Font"), u"Name", u"A face with a long name");
        Put(GetObject(GetObject(m_source, u"ConditionFormulas"), u"Formula", {1}), u"Text", u"a formula");
    }

    const CComPtr<IQORFontColor> m_source = Create<coclass::FontColor>();
};

TEST_F(OutOfMemoryTest, CreatingFailsWholeWhenAnyPartDoesTheMarshalerIncluded) {
    CComPtr<IQORFontColor> created;
    ExpectAllOrNothing([&] { return created.CoCreateInstance(coclass::FontColor::clsid); },
                       [&] {
                           EXPECT_NE(QueryAs<IMarshal>(created), nullptr);
                           EXPECT_NE(QueryAs<IMarshal>(GetObject(created, u"Font")), nullptr);
                       });
}

TEST_F(OutOfMemoryTest, CloningAndComparing) {
    CComPtr<IQORFontColor> clone;
    ExpectAllOrNothing([&] { return m_source->Clone(VARIANT_TRUE, clone.Out()); },
                       [&] { EXPECT_TRUE(AreEqual(m_source, clone)); });
    VARIANT_BOOL equal = VARIANT_FALSE;
    ExpectAllOrNothing([&] { return m_source->Equals(clone, &equal); }, [&] { EXPECT_TRUE(equal); });
}

// The data definition of the clone is filled afresh, with a group and a filter on the clone's field.
TEST_F(OutOfMemoryTest, DeepCloningADocumentWithItsDataSide) {
    const auto document = Make<coclass::ReportDocument>({{u"Name", u"Sales"}});
    const auto orders = Make<coclass::Table>({{u"Name", u"Orders"}});
    Add(At(orders, {u"Fields"}),
        Make<coclass::DatabaseField>({{u"Name", u"Country"}, {u"TableName", u"Orders"}}));
    Add(At(document, {u"Database", u"Tables"}), orders);
    const auto country = At(orders, {u"Fields", u"0"});
    Add(At(document, {u"DataDefinition", u"Groups"}),
        Make<coclass::Group>({{u"ConditionField", country.Get()}}));
    Add(At(document, {u"DataDefinition", u"FirstFilter", u"FilterItems"}),
        Make<coclass::FilterItem>({{u"Field", country.Get()}}));

    const auto source = QueryAs<IQORDocument>(document);
    CComPtr<IQORDocument> clone;
    ExpectAllOrNothing(
        [&] { return source->Clone(VARIANT_TRUE, clone.Out()); },
        [&] {
            const auto copy = QueryAs<IDispatch>(clone);
            const auto field = At(copy, {u"Database", u"Tables", u"0", u"Fields", u"0"});
            EXPECT_TRUE(
                IsSameObject(At(copy, {u"DataDefinition", u"Groups", u"0", u"ConditionField"}), field));
            EXPECT_TRUE(IsSameObject(
                At(copy, {u"DataDefinition", u"FirstFilter", u"FilterItems", u"0", u"Field"}), field));
        });
}

TEST_F(OutOfMemoryTest, SavingAndLoading) {
    const std::string expected = SaveXml(m_source);
    const auto root = ElementWith(expected);
    // Each run needs an empty element, which has to be made while no allocation is failing.
    auto target = ElementWith();
    FailEachAllocation(
        [&] { return QueryAs<ISPersistXml>(m_source)->Save(target, 1, nullptr); },
        [&](HRESULT status, bool struck) {
            EXPECT_TRUE(status == S_OK ? ContentOf(target) == expected : struck && status == E_OUTOFMEMORY);
            target = ElementWith();
        });

    const auto loaded = Create<coclass::FontColor>();
    ExpectAllOrNothing([&] { return QueryAs<ISPersistXml>(loaded)->Load(root, nullptr); },
                       [&] { EXPECT_TRUE(AreEqual(m_source, loaded)); });
}

// A running total that is its own summarised field, in a collection that fails after it: the load's clean-up
// has to empty the collection, or the cycle outlives it. Wherever an allocation fails, the main load or the
// clean-up, nothing is left behind.
// Without objects of their own, so that every module can unload after each run.
using OutOfMemoryWithNothingHeldTest = ModelTest;

TEST_F(OutOfMemoryWithNothingHeldTest, AFailedLoadLeavesNoObjectBehindWhicheverAllocationFails) {
    const auto root = ElementWith(
        "<DataFields xsi:type='TarvelReports.Fields'><Field xsi:type='TarvelReports.RunningTotalField' id='1'>"
        "<SummarizedField id='1'/></Field><Field xsi:type='TarvelReports.Nothing'/></DataFields>");
    bool struck = true;
    for (size_t number = 0; struck; ++number) {
        SCOPED_TRACE(number);
        {
            const auto definition = Create<coclass::ChartDefinition>();
            const auto context = MakeObject<XmlContext>(0);
            const ScopedAllocationFailure failure(number);
            const HRESULT status = QueryAs<ISPersistXml>(definition)->Load(root, context);
            struck = failure.HasStruck();
            EXPECT_TRUE(status == CO_E_CLASSSTRING || (struck && status == E_OUTOFMEMORY)) << std::hex << status;
        }
        ASSERT_EQ(ModulesInUse(), "");
    }
}

// The module that serves the class is loaded afresh for each run, from a registry that has been read already.
TEST_F(OutOfMemoryWithNothingHeldTest, AModuleThatCannotBeLoadedForWantOfMemorySaysSo) {
    CLSID clsid;
    Require(CLSIDFromProgID(u"TarvelReports.ByteArray.2", &clsid));
    int failures = 0;
    bool struck = true;
    for (size_t number = 0; struck; ++number) {
        SCOPED_TRACE(number);
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_EQ(GetModuleHandle(ModulePath("ostrel.so").c_str()), nullptr);
        CComPtr<IUnknown> bytes;
        const ScopedAllocationFailure failure(number);
        const HRESULT status = bytes.CoCreateInstance(coclass::ByteArray::clsid);
        struck = failure.HasStruck();
        EXPECT_TRUE(SUCCEEDED(status) || (struck && status == E_OUTOFMEMORY)) << std::hex << status;
        failures += FAILED(status);
    }
    EXPECT_GT(failures, 0);
}

TEST_F(OutOfMemoryTest, TextsOfFormats) {
    const auto time = Create<coclass::TimeFieldFormat>();
    ExpectATextCopiedOrRefused([&](BSTR* text) { return time->get_PMString(text); },
                               [&](BSTR text) { return time->put_PMString(text); }, u" PM");
    const auto dateTime = Create<coclass::DateTimeFieldFormat>();
    ExpectATextCopiedOrRefused([&](BSTR* text) { return dateTime->get_DateTimeSeparator(text); },
                               [&](BSTR text) { return dateTime->put_DateTimeSeparator(text); }, u"  ");
}

TEST_F(OutOfMemoryTest, FillingAndEnumeratingACollection) {
    const auto tabStops = Create<coclass::TabStops>();
    ExpectAllOrNothing([&] { return tabStops->Add(nullptr); },
                       [&] { EXPECT_EQ(GetText(tabStops, u"Count"), "1"); });
    CComPtr<IUnknown> items;
    ExpectAllOrNothing([&] { return tabStops->get__NewEnum(items.Out()); },
                       [&] { EXPECT_NE(items, nullptr); });
}

}  // namespace
