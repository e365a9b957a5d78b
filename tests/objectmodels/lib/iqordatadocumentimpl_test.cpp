// Filling the data definition of a deep copy against the copy's database.

#include "objectmodels/lib/iqordatadocumentimpl.h"

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::EndsWith;

namespace {

// Each field carries the name of its table, because a field is sought in the target database by
// table name and then by its own name.
CComPtr<IDispatch> Table(const OLECHAR* name, std::initializer_list<const OLECHAR*> fields) {
    const auto table = Make<coclass::Table>({{u"Name", name}});
    for (const OLECHAR* field : fields)
        Add(At(table, {u"Fields"}), Make<coclass::DatabaseField>({{u"Name", field}, {u"TableName", name}}));
    return table;
}

// A database of orders, and a definition that refers to its fields from every kind of item: grouped by
// country with a named group, summed, sorted by the sum and by a parameter, and filtered.
struct DataSide {
    // The database is filled first, since the items below hold pointers to its very field objects.
    // The tests reach things by position, so the order of the Add calls matters: Orders is table
    // 1, with Country as field 0 and Amount as field 1.
    DataSide() {
        Add(At(database, {u"Tables"}), Table(u"Customers", {u"Name"}));
        Add(At(database, {u"Tables"}), Table(u"Orders", {u"Country", u"Amount"}));
        const auto country = At(database, {u"Tables", u"1", u"Fields", u"0"});
        const auto amount = At(database, {u"Tables", u"1", u"Fields", u"1"});

        // Names its field only within the text, so it holds no pointer that a copy would have to
        // redirect.
        const auto margin =
            Make<coclass::FormulaField>({{u"Name", u"Margin"}, {u"Text", u"{Orders.Amount}"}});
        const auto region = Make<coclass::ParameterField>({{u"Name", u"Region"}, {u"Field", country.Get()}});
        const auto options = Make<coclass::NamedGroupOptions>();
        Add(At(options, {u"NamedGroups"}), Make<coclass::NamedGroup>({{u"Name", u"Home"}}));
        Add(At(options, {u"NamedGroups", u"0", u"FilterItems"}),
            Make<coclass::FilterItem>({{u"Field", country.Get()}, {u"Value", u"UK"}}));
        const auto group =
            Make<coclass::Group>({{u"ConditionField", country.Get()}, {u"GroupOptions", options.Get()}});
        // Refers both ways: to a field of the database and to a group of the definition itself.
        const auto sum = Make<coclass::SummaryField>(
            {{u"FormulaForm", u"Sum (Amount)"}, {u"SummarizedField", amount.Get()}, {u"Group", group.Get()}});

        Add(At(definition, {u"FormulaFields"}), margin);
        Add(At(definition, {u"ParameterFields"}), region);
        Add(At(definition, {u"Groups"}), group);
        Add(At(definition, {u"SummaryFields"}), sum);
        Add(At(definition, {u"Sorts"}), Make<coclass::Sort>({{u"Field", sum.Get()}, {u"Direction", 1}}));
        Add(At(definition, {u"Sorts"}), Make<coclass::Sort>({{u"Field", region.Get()}}));
        // A sort without a field shows that an empty reference stays empty. The failing cases
        // further down also use this one, at index 2, to plant a field of their own.
        Add(At(definition, {u"Sorts"}), Make<coclass::Sort>());
        Put(At(definition, {u"FirstFilter"}), u"Name", u"Big orders");
        Put(At(definition, {u"FirstFilter"}), u"FormulaText", u"{Orders.Amount} > 100");
        const auto firstItems = At(definition, {u"FirstFilter", u"FilterItems"});
        Add(firstItems, Make<coclass::FilterItem>({{u"Field", amount.Get()}, {u"Value", 100}}));
        // The operator takes up index 1, so the item that refers to the formula is at index 2.
        Add(firstItems, Make<coclass::FilterOperator>({{u"Text", u"and"}}));
        Add(firstItems, Make<coclass::FilterItem>({{u"Field", margin.Get()}}));
        // This special field is in no collection of the definition and in no table, so there is
        // nothing for a copy to look it up in.
        Add(At(definition, {u"SecondFilter", u"FilterItems"}),
            Make<coclass::FilterItem>(
                {{u"Field", Make<coclass::SpecialField>({{u"SpecialType", 9}}).Get()}}));
    }

    // The copy that a deep copy of a document makes first.
    CComPtr<IDispatch> CopiedDatabase() const { return CloneOf(database); }

    // Both members are made before the constructor body runs, which fills them. The pointers are
    // const, but the objects behind them are not, so a test can still alter a const DataSide.
    const CComPtr<IDispatch> database = Make<coclass::Database>();
    const CComPtr<IDispatch> definition = Make<coclass::DataDefinition>();
};

// Takes the copy first, whereas CopyDataDefinition takes the source first.
HRESULT CopyInto(IDispatch* copy, IDispatch* source, IDispatch* database) {
    return CopyDataDefinition(QueryAs<IQORDataDefinition>(source), QueryAs<IQORDataDefinition>(copy),
                              QueryAs<IQORDatabase>(database));
}

using RemapTest = ModelTest;

TEST_F(RemapTest, EveryReferenceOfTheCopyPointsIntoTheTargetDatabaseOrTheCopyItself) {
    const DataSide source;
    const auto database = source.CopiedDatabase(), copy = Make<coclass::DataDefinition>();
    Require(CopyInto(copy, source.definition, database));
    // Equal content does not show where a reference points, so the identities are checked one by
    // one below.
    EXPECT_TRUE(AreEqual(copy, source.definition));

    // Taken from the cloned database. A reference that still led to the source's Country would
    // have the same name and yet fail the identity check.
    const auto country = At(database, {u"Tables", u"1", u"Fields", u"0"});
    const auto amount = At(database, {u"Tables", u"1", u"Fields", u"1"});
    const auto group = At(copy, {u"Groups", u"0"}), sum = At(copy, {u"SummaryFields", u"0"});
    // Pairs a path within the copy with the very object it must lead to: a field of the target
    // database, an item of the copy, or nothing.
    const std::pair<std::vector<const OLECHAR*>, CComPtr<IDispatch>> references[] = {
        {{u"ParameterFields", u"0", u"Field"}, country},
        {{u"Groups", u"0", u"ConditionField"}, country},
        {{u"Groups", u"0", u"GroupOptions", u"NamedGroups", u"0", u"FilterItems", u"0", u"Field"}, country},
        {{u"SummaryFields", u"0", u"SummarizedField"}, amount},
        {{u"SummaryFields", u"0", u"Group"}, group},
        {{u"Sorts", u"0", u"Field"}, sum},
        {{u"Sorts", u"1", u"Field"}, At(copy, {u"ParameterFields", u"0"})},
        {{u"Sorts", u"2", u"Field"}, nullptr},
        {{u"FirstFilter", u"FilterItems", u"0", u"Field"}, amount},
        {{u"FirstFilter", u"FilterItems", u"2", u"Field"}, At(copy, {u"FormulaFields", u"0"})},
    };
    for (const auto& [path, expected] : references) {
        SCOPED_TRACE(&path - &references[0].first);
        EXPECT_TRUE(IsSameObject(At(copy, path), expected));
    }

    // A field that refers to no other is cloned.
    const auto special = At(copy, {u"SecondFilter", u"FilterItems", u"0", u"Field"});
    EXPECT_FALSE(
        IsSameObject(special, At(source.definition, {u"SecondFilter", u"FilterItems", u"0", u"Field"})));
    EXPECT_EQ(GetText(special, u"SpecialType"), "9");
    EXPECT_EQ(GetText(At(copy, {u"FirstFilter"}), u"FormulaText"), "{Orders.Amount} > 100");
    EXPECT_EQ(GetText(At(copy, {u"Sorts", u"0"}), u"Direction"), "1");
}

TEST_F(RemapTest, ASummaryFieldThatTheCopyDoesNotHoldBecomesACopyOfItsOwn) {
    const DataSide source;
    // Groups are copied before summary fields.
    const auto sum = At(source.definition, {u"SummaryFields", u"0"});
    // The new group has index 1 and is conditioned on the sum, which itself refers to group 0.
    // When the copy reaches it, group 0 is already there but the sum is not.
    Add(At(source.definition, {u"Groups"}), Make<coclass::Group>({{u"ConditionField", sum.Get()}}));
    // A summary field that the definition's collection does not hold. Its changed FormulaForm sets
    // it apart from the one that is held.
    const auto stray = CloneOf(sum);
    Put(stray, u"FormulaForm", u"Sum (Amount) again");
    Add(At(source.definition, {u"Sorts"}), Make<coclass::Sort>({{u"Field", stray.Get()}}));

    const auto database = source.CopiedDatabase(), copy = Make<coclass::DataDefinition>();
    Require(CopyInto(copy, source.definition, database));
    // The two extra copies belong to the group and the sort that refer to them and are not added
    // to the collection.
    EXPECT_EQ(GetText(At(copy, {u"SummaryFields"}), u"Count"), "1");
    for (const auto& own :
         {At(copy, {u"Groups", u"1", u"ConditionField"}), At(copy, {u"Sorts", u"3", u"Field"})}) {
        EXPECT_FALSE(IsSameObject(own, At(copy, {u"SummaryFields", u"0"})));
        EXPECT_FALSE(IsSameObject(own, sum));
        // Even a copy of its own has its references redirected, to the target's Amount and to the
        // copy's group 0.
        EXPECT_TRUE(
            IsSameObject(At(own, {u"SummarizedField"}), At(database, {u"Tables", u"1", u"Fields", u"1"})));
        EXPECT_TRUE(IsSameObject(At(own, {u"Group"}), At(copy, {u"Groups", u"0"})));
    }
}

TEST_F(RemapTest, AnEmptyDefinitionGivesEmptyCollectionsAndItsFilterTexts) {
    const auto source = Make<coclass::DataDefinition>(), copy = Make<coclass::DataDefinition>();
    // The filter has a name but no items, so its texts have to be copied whether or not there is
    // anything to go through.
    Put(At(source, {u"SecondFilter"}), u"Name", u"none");
    Add(At(source, {u"FormulaFields"}), Make<coclass::FormulaField>({{u"Name", u"Alone"}}));
    // An empty database is enough, because a formula field looks up no table.
    Require(CopyInto(copy, source, Make<coclass::Database>()));
    EXPECT_TRUE(AreEqual(copy, source));
    EXPECT_FALSE(IsSameObject(At(copy, {u"FormulaFields", u"0"}), At(source, {u"FormulaFields", u"0"})));
}

// What cannot be found is a failure that names it, never a reference into another database. What was copied
// before it stays.
TEST_F(RemapTest, AReferenceThatCannotBeFoundEndsTheCopyWithItsName) {
    const struct {
        const char* label;
        std::function<void(const DataSide&, IDispatch* database)> spoil;
        HRESULT status;
        std::string description;
        const OLECHAR* collection;  // and how many items it holds by then
        const char* count;
    } cases[] = {
        {"a table that the target lacks",
         [](const DataSide&, IDispatch* database) {
             // Only the target is renamed. Region is the first to need Orders, and it is not added
             // before its field is found, so the count is 0.
             Put(At(database, {u"Tables", u"1"}), u"Name", u"Sales");
         },
         TYPE_E_ELEMENTNOTFOUND, " - Orders", u"ParameterFields", "0"},
        {"a field that the table lacks",
         [](const DataSide&, IDispatch* database) {
             // Region and the group need only Country and get through. The sum is the first to
             // need Amount, which is why one group is already there.
             Put(At(database, {u"Tables", u"1", u"Fields", u"1"}), u"Name", u"Total");
         },
         TYPE_E_ELEMENTNOTFOUND, " - Amount", u"Groups", "1"},
        {"a formula field that the definition lacks",
         [](const DataSide& source, IDispatch*) {
             const auto stray = Make<coclass::FormulaField>({{u"Name", u"Stray"}});
             // Sorts 0 and 1 are copied before this one fails, hence the count of 2.
             Put(At(source.definition, {u"Sorts", u"2"}), u"Field", stray.Get());
         },
         TYPE_E_ELEMENTNOTFOUND, " - Stray", u"Sorts", "2"},
        {"a group that the definition lacks",
         [](const DataSide& source, IDispatch*) {
             // The new group is in no collection, and unlike a stray summary field it is not given
             // a copy of its own. The sum's other references can be resolved, but it is still not
             // added.
             Put(At(source.definition, {u"SummaryFields", u"0"}), u"SecondGroup",
                 Make<coclass::Group>().Get());
         },
         TYPE_E_ELEMENTNOTFOUND, " - Group", u"SummaryFields", "0"},
        {"a parameter that is no parameter field",
         [](const DataSide& source, IDispatch*) {
             // Follows Region, which is copied first. The description names the interface that the
             // item does not answer, as the item has no name to give.
             Add(At(source.definition, {u"ParameterFields"}), Make<coclass::FormulaField>());
         },
         E_NOINTERFACE, " - IQORParameterField", u"ParameterFields", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Made afresh for each case, since spoil alters the source or the target.
        const DataSide source;
        const auto database = source.CopiedDatabase(), copy = Make<coclass::DataDefinition>();
        // Runs after the database was cloned, so a change to one side does not reach the other.
        c.spoil(source, database);
        EXPECT_EQ(CopyInto(copy, source.definition, database), c.status);
        // Read straight after the copy, before other calls can replace the error information of
        // the thread. Only the end is compared, which is the part that names what was not found.
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(c.description));
        EXPECT_EQ(GetText(At(copy, {c.collection}), u"Count"), c.count);
    }
}

// A field of another library's, whose clone fails with error information of its own.
struct UncopyableField final : IDispatchImpl<IQORField> {
    // Answers no interface of a particular kind of field, only the shared ones. It hands out its
    // pointer without AddRef, which is harmless only because the count below means nothing.
    HRESULT QueryInterface(const IID& iid, void** object) override {
        const bool answered = iid == iid_of<IUnknown> || iid == iid_of<IDispatch> || iid == iid_of<IQORField>;
        *object = answered ? this : nullptr;
        return answered ? S_OK : E_NOINTERFACE;
    }
    // The count is fixed and nothing deletes the object, so it can live on the stack, but it must
    // outlive every pointer to it.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    HRESULT Clone(VARIANT_BOOL, IQORField**) override {
        CComPtr<ICreateErrorInfo> info;
        Require(CreateErrorInfo(info.Out()));
        info->SetDescription(u"this field stays where it is");
        // Leaves the description on the thread, where the caller of the failed Clone finds it. The
        // test passes only if nothing on the way out replaces it.
        SetErrorInfo(0, QueryAs<IErrorInfo>(info));
        return E_FAIL;
    }
    HRESULT CopyTo(IQORField*, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT Equals(IQORField*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT get_ClassName(BSTR*) override { return E_NOTIMPL; }
    // A special field refers to no other and is therefore cloned, so this kind fits a copy that
    // ends in Clone above.
    HRESULT get_Kind(QzFieldKindEnum* kind) override { return *kind = qzFieldKindSpecialField, S_OK; }
    HRESULT get_Name(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_Name(BSTR) override { return E_NOTIMPL; }
    HRESULT get_FormulaForm(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_FormulaForm(BSTR) override { return E_NOTIMPL; }
    HRESULT get_ValueType(QzFieldValueTypeEnum*) override { return E_NOTIMPL; }
    HRESULT put_ValueType(QzFieldValueTypeEnum) override { return E_NOTIMPL; }
};

// A sort is cloned shallow, and so its running total is reached first through the interface that all fields
// share: the total's error information has to travel through that as well.
TEST_F(RemapTest, ASiblingsErrorInformationTravelsWithItsFailure) {
    // Declared before source so that it is destroyed after it: the running total in the source's
    // sort keeps a pointer to this object and releases it when it goes.
    UncopyableField uncopyable;
    const DataSide source;
    const auto total = Make<coclass::RunningTotalField>({{u"SummarizedField", &uncopyable}});
    Put(At(source.definition, {u"Sorts", u"2"}), u"Field", total.Get());
    const auto copy = Make<coclass::DataDefinition>();
    // The status of Clone has to come through unchanged. The unimplemented methods above return
    // E_NOTIMPL, so a failure in one of them would show as a different status.
    EXPECT_EQ(CopyInto(copy, source.definition, source.CopiedDatabase()), E_FAIL);
    // Compared whole, unlike the descriptions above: the field's own words arrive with nothing
    // added.
    EXPECT_EQ(ThreadErrorDescription(), "this field stays where it is");
}

}  // namespace
