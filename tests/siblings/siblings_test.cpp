// The stand-ins for Halvorn, Ostrel and Quillet.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"
#include "tests/support/type_info.h"

namespace {

// Grouped by country with one named group, sorted by the sum of each group, and filtered.
CComPtr<IDispatch> SalesDefinition() {
    // The same objects are used in several places: country in the group and in its named filter,
    // amount in the sum and in the first filter, and sum in the sort. The tests rely on this to
    // tell shared references from equal copies.
    const auto country = Make<coclass::DatabaseField>({{u"Name", u"Country"}, {u"TableName", u"Orders"}});
    const auto amount = Make<coclass::DatabaseField>({{u"Name", u"Amount"}, {u"TableName", u"Orders"}});
    const auto options = Make<coclass::NamedGroupOptions>();
    const auto group =
        Make<coclass::Group>({{u"ConditionField", country.Get()}, {u"GroupOptions", options.Get()}});
    const auto sum = Make<coclass::SummaryField>(
        {{u"FormulaForm", u"Sum"}, {u"SummarizedField", amount.Get()}, {u"Group", group.Get()}});
    Add(At(options, {u"NamedGroups"}), Make<coclass::NamedGroup>({{u"Name", u"Home"}}));
    // A path mixes property names with positions in a collection, so "0" here is the named group
    // added just before.
    Add(At(options, {u"NamedGroups", u"0", u"FilterItems"}),
        Make<coclass::FilterItem>({{u"Field", country.Get()}, {u"Value", u"UK"}}));

    const auto definition = Make<coclass::DataDefinition>();
    Add(At(definition, {u"Groups"}), group);
    Add(At(definition, {u"SummaryFields"}), sum);
    Add(At(definition, {u"Sorts"}), Make<coclass::Sort>({{u"Field", sum.Get()}, {u"Direction", 1}}));
    Add(At(definition, {u"FirstFilter", u"FilterItems"}),
        Make<coclass::FilterItem>({{u"Field", amount.Get()}, {u"Value", 9.5}}));
    Add(At(definition, {u"FirstFilter", u"FilterItems"}), Make<coclass::FilterOperator>({{u"Text", u"and"}}));
    return definition;
}

using SiblingTest = ModelTest;

// Changes each plain property of each class in the type libraries, so that none can be missing from a table.
TEST_F(SiblingTest, EveryPlainPropertyOfEveryClassIsClonedComparedSavedAndLoaded) {
    // One interface from each library is enough to find the library's ID.
    for (const GUID& libid : {library_of<IQORDatabase>.libid, library_of<IQORByteArray>.libid,
                              library_of<IQORCubeViewDocument>.libid}) {
        CComPtr<ITypeLib> library;
        Require(LoadRegTypeLib(libid, 1, 0, 0, library.Out()));
        for (uint32_t i = 0; i < library->GetTypeInfoCount(); ++i) {
            CComPtr<ITypeInfo> type;
            Require(library->GetTypeInfo(i, type.Out()));
            if (AttributesOf(type).typekind != TKIND_COCLASS) continue;

            SCOPED_TRACE(NameOf(type));
            CComPtr<IDispatch> object;
            Require(object.CoCreateInstance(AttributesOf(type).guid));
            EXPECT_EQ(GetText(object, u"ClassName"), "TarvelReports." + NameOf(type));
            // From here on type describes the interface of the object and no longer the class, so
            // everything that needs the class name or its GUID has to come before.
            Require(object->GetTypeInfo(0, 0, type.Out()));
            for (const MemberName& member : type->GetMemberNames()) {
                // A fresh clone before each change ties the check to a single property. One that
                // the comparison leaves out shows up at once, as the object still equals the
                // clone.
                const auto before = CloneOf(object, VARIANT_FALSE);
                // The number must differ from what the property holds, or the object would still
                // equal its clone. Syntax gets 2 for that check, the others 1.
                const bool isSyntax = member.name == u"Syntax";
                // Properties that do not take a plain number are passed over.
                if (FAILED(PutProperty(object, std::u16string(member.name).c_str(), isSyntax ? 2 : 1)))
                    continue;
                EXPECT_FALSE(AreEqual(object, before)) << ToUtf8(member.name);
            }
            // By now all the changes have piled up in the object, so a property that cloning or
            // saving forgets makes one of these copies unequal.
            for (const auto& copy : {CloneOf(object), CloneOf(object, VARIANT_FALSE), Reloaded(object)})
                EXPECT_TRUE(AreEqual(object, copy));
        }
    }
}

TEST_F(SiblingTest, ReferencesStayInsideADeepCloneAndInsideAReloadedDefinition) {
    const auto source = SalesDefinition();
    for (const auto& copy :
         {CloneOf(source), Reloaded(source), Reloaded(source, pxcShareContent | pxcSkipEmptyValues)}) {
        EXPECT_TRUE(AreEqual(source, copy));
        const auto sum = At(copy, {u"SummaryFields", u"0"}), group = At(copy, {u"Groups", u"0"});
        // Identity matters here, not equality: the sort must point at the very sum in
        // SummaryFields. A copy that duplicated it would still compare equal above.
        EXPECT_TRUE(IsSameObject(At(copy, {u"Sorts", u"0", u"Field"}), sum));
        EXPECT_TRUE(IsSameObject(At(sum, {u"Group"}), group));
        EXPECT_TRUE(IsSameObject(At(sum, {u"SummarizedField"}),
                                 At(copy, {u"FirstFilter", u"FilterItems", u"0", u"Field"})));

        // The field is renamed through the named group's filter and read back through the group's
        // condition, which works only if both hold one object. The source must keep its old name,
        // so the copy is then unequal to it.
        Put(At(group, {u"GroupOptions", u"NamedGroups", u"0", u"FilterItems", u"0", u"Field"}), u"Name",
            u"Region");
        EXPECT_EQ(GetText(At(group, {u"ConditionField"}), u"Name"), "Region");
        EXPECT_FALSE(AreEqual(source, copy));
    }
    // A shallow clone shares the collections themselves with its source.
    EXPECT_TRUE(IsSameObject(At(CloneOf(source, VARIANT_FALSE), {u"Groups"}), At(source, {u"Groups"})));
}

TEST_F(SiblingTest, TablesAndFieldsAreFoundByName) {
    const auto database = Make<coclass::Database>();
    // The null entry takes position 0, so the search has to step over it and still count it.
    // Orders is therefore found at 1, also after reloading.
    Add(At(database, {u"Tables"}), nullptr);
    Add(At(database, {u"Tables"}), Make<coclass::Table>({{u"Name", u"Orders"}}));
    Add(At(database, {u"Tables", u"1", u"Fields"}),
        Make<coclass::DatabaseField>({{u"Name", u"Id"}, {u"FormulaForm", u"{Orders.Id}"}}));

    const auto reloaded = Reloaded(database);
    const auto find = [](IDispatch* collection, const OLECHAR* method, std::vector<CComVariant> arguments) {
        CComVariant position;
        Require(CallMethod(collection, method, std::move(arguments), position.Out()));
        return position.lVal;
    };
    const auto tables = At(reloaded, {u"Tables"}), fields = At(tables, {u"1", u"Fields"});
    EXPECT_EQ(find(tables, u"FindIndexByName", {u"Orders"}), 1);
    EXPECT_EQ(find(tables, u"FindIndexByName", {u"orders"}), -1);
    // The second argument chooses what is compared: 0 the name, 4 the formula form. That is why
    // "Id" is found with 0 but not with 4.
    EXPECT_EQ(find(fields, u"FindFieldByName", {u"Id", 0, 0}), 0);
    EXPECT_EQ(find(fields, u"FindFieldByName", {u"{Orders.Id}", 4, 0}), 0);
    EXPECT_EQ(find(fields, u"FindFieldByName", {u"Id", 4, 0}), -1);
    EXPECT_EQ(GetText(At(fields, {u"0"}), u"Kind"), "1");
}

TEST_F(SiblingTest, ObjectsOfTwoClassesOverOneBaseAreUnequalAndCannotBeCopied) {
    const auto formula = Make<coclass::FormulaField>(), special = Make<coclass::SpecialField>();
    EXPECT_FALSE(AreEqual(formula, special));
    EXPECT_EQ(CallMethod(formula, u"CopyTo", {special.Get()}), E_NOINTERFACE);
    // One of these interfaces extends the other, so a comparison of the shared properties alone
    // would find them equal.
    EXPECT_FALSE(AreEqual(Make<coclass::GroupOptions>(), Make<coclass::NamedGroupOptions>()));
}

// So that an error reaches a caller who holds the object through a base.
TEST_F(SiblingTest, ErrorInformationIsPromisedForTheOwnInterfaceAndTheOnesItExtends) {
    const struct {
        CComPtr<IDispatch> object;
        IID own, base;
    } cases[] = {
        {Make<coclass::DatabaseField>(), iid_of<IQORDatabaseField>, iid_of<IQORField>},
        {Make<coclass::FilterOperator>(), iid_of<IQORFilterOperator>, iid_of<IQORFilterElement>},
        {Make<coclass::NamedGroupOptions>(), iid_of<IQORNamedGroupOptions>, iid_of<IQORGroupOptions>},
    };
    for (const auto& [object, own, base] : cases) {
        const auto support = QueryAs<ISupportErrorInfo>(object);
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(own), S_OK);
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(base), S_OK);
        // The object is held as IDispatch here, yet it makes no promise for that interface.
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid_of<IDispatch>), S_FALSE);
    }
    const auto table = QueryAs<ISupportErrorInfo>(Make<coclass::Table>());
    EXPECT_EQ(table->InterfaceSupportsErrorInfo(iid_of<IQORTable>), S_OK);
    // A plain yes to every interface would pass the table above, so an unrelated one is asked for
    // as well.
    EXPECT_EQ(table->InterfaceSupportsErrorInfo(iid_of<IQORField>), S_FALSE);
}

TEST_F(SiblingTest, ARaisingGetterSaysWhatItCouldNotCreate) {
    UnregisterClass(coclass::Tables::clsid);
    CComPtr<IQORTables> tables;
    // The database itself can still be created, because the missing class is needed only when the
    // getter asks for the collection.
    EXPECT_EQ(Create<coclass::Database>()->get_Tables(tables.Out()), REGDB_E_CLASSNOTREG);

    CComPtr<IErrorInfo> info;
    CComBSTR description;
    // GetErrorInfo takes the error off the thread, so it can be read only once.
    ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
    Require(info->GetDescription(description.Out()));
    EXPECT_THAT(ToUtf8(description.View()), testing::EndsWith(" - Tables"));
}

TEST_F(SiblingTest, APropertyBagHoldsValuesAndObjectsByName) {
    const auto bag = Make<coclass::PropertyBag>();
    const auto connections = Make<coclass::ConnectionInfos>();
    Add(connections, Make<coclass::ConnectionInfo>({{u"UserName", u"me"}}));
    Put(bag, u"Item", 3, {u"b"});
    EXPECT_EQ(AsText(Get(bag, u"Key", {0})), "b");
    Put(bag, u"Item", connections.Get(), {u"a"});
    // "a" was added after "b" but comes first, so keys are ordered by name and not by insertion.
    EXPECT_EQ(AsText(Get(bag, u"Key", {0})), "a");

    for (const auto& copy : {CloneOf(bag), Reloaded(bag)}) {
        EXPECT_TRUE(AreEqual(bag, copy));
        // This changes an object inside a collection inside the copy. The bag becomes unequal only
        // if the copy has its own objects at every level.
        Put(At(GetObject(copy, u"Item", {u"a"}), {u"0"}), u"UserName", u"you");
        EXPECT_FALSE(AreEqual(bag, copy));
    }
    const auto renamed = CloneOf(bag, VARIANT_FALSE);
    // Both bags now have the same number of entries, and the new ones are empty under different
    // names. A comparison that took a missing name for an empty value would call them equal.
    Put(bag, u"Item", {}, {u"empty"});
    Put(renamed, u"Item", {}, {u"also empty"});
    EXPECT_FALSE(AreEqual(bag, renamed));
}

TEST_F(SiblingTest, AByteArrayReadsBackExactlyAndRefusesDamagedText) {
    const auto bytes = Create<coclass::ByteArray>();
    Require(bytes->put_Count(256));
    // The values run down from 255 to 0, so every byte value is saved and none but a swapped order
    // could hide a mistake in the position.
    for (int i = 0; i < 256; ++i) Require(bytes->put_Item(i, uint8_t(255 - i)));
    EXPECT_EQ(bytes->put_Item(256, 0), DISP_E_BADINDEX);

    const auto reloaded = Reloaded(bytes);
    EXPECT_TRUE(AreEqual(bytes, reloaded));
    // The last byte was 0 and becomes 1, which shows that the comparison reaches the end.
    Put(reloaded, u"Item", 1, {255});
    EXPECT_FALSE(AreEqual(bytes, reloaded));
    // The three texts have an odd number of digits, a character that is no hex digit, and a sign
    // that a general number parser would accept.
    for (const char* damaged : {"<Data>ABC</Data>", "<Data>0G</Data>", "<Data>-1</Data>"})
        EXPECT_EQ(LoadXml(bytes, damaged), DISP_E_TYPEMISMATCH);
}

}  // namespace
