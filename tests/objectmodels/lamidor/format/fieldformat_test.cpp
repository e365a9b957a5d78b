// The field format and the value formats that it creates when they are first asked for.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

// In the order of the elements.
const std::pair<const OLECHAR*, const char*> kValueFormats[] = {
    {u"CommonFormat", "CommonFieldFormat"},   {u"DateFormat", "DateFieldFormat"},
    {u"NumericFormat", "NumericFieldFormat"}, {u"BooleanFormat", "BooleanFieldFormat"},
    {u"TimeFormat", "TimeFieldFormat"},       {u"DateTimeFormat", "DateTimeFieldFormat"},
    {u"StringFormat", "StringFieldFormat"},
};

const std::string kNoValueFormats =
    "<CommonFormat/><DateFormat/><NumericFormat/><BooleanFormat/><TimeFormat/>"
    "<DateTimeFormat/><StringFormat/>";

// The status and the description that a late-bound caller gets from a failing getter.
std::pair<HRESULT, std::string> FailureOf(IDispatch* object, const OLECHAR* name) {
    DISPID id = 0;
    Require(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id));
    DISPPARAMS none{};
    CComVariant result;
    EXCEPINFO exception{};
    const HRESULT status =
        object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.Out(), &exception, nullptr);
    const CComBSTR source(exception.bstrSource), description(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return {status == DISP_E_EXCEPTION ? exception.scode : status, ToUtf8(description.View())};
}

using FieldFormatTest = ModelTest;

TEST_F(FieldFormatTest, ValueFormatsAreCreatedByTheirGettersAndByComparingButNotByCopyingOrSaving) {
    const auto format = Create<coclass::FieldFormat>(), other = Create<coclass::FieldFormat>();
    EXPECT_EQ(SaveXml(format), kNoValueFormats);
    EXPECT_EQ(SaveXml(CloneOf(format)), kNoValueFormats);
    EXPECT_EQ(SaveXml(format), kNoValueFormats);

    EXPECT_TRUE(AreEqual(format, other));
    for (const auto& object : {format, other}) {
        std::string expected;
        for (const auto& [element, type] : kValueFormats) {
            const std::string name = ToUtf8(element);
            expected += "<" + name + " xsi:type=\"TarvelReports." + type + "\" version=\"2\">" +
                        SaveXml(GetObject(object, element)) + "</" + name + ">";
        }
        EXPECT_EQ(SaveXml(object), expected);
    }
}

TEST_F(FieldFormatTest, AGetterKeepsItsValueFormatUntilAPutReplacesIt) {
    const auto format = Create<coclass::FieldFormat>();
    EXPECT_EQ(format->get_DateFormat(nullptr), E_POINTER);
    EXPECT_THAT(SaveXml(format), HasSubstr("<DateFormat xsi:type=\"TarvelReports.DateFieldFormat\""));

    const auto first = GetObject(format, u"NumericFormat");
    EXPECT_TRUE(IsSameObject(GetObject(format, u"NumericFormat"), first));
    Put(first, u"NDecimalPlaces", 4);
    Put(format, u"NumericFormat", static_cast<IDispatch*>(nullptr));
    const auto second = GetObject(format, u"NumericFormat");
    EXPECT_FALSE(IsSameObject(second, first));
    EXPECT_EQ(GetText(second, u"NDecimalPlaces"), "2");

    Put(format, u"NumericFormat", first.Get());
    EXPECT_TRUE(IsSameObject(GetObject(format, u"NumericFormat"), first));
}

TEST_F(FieldFormatTest, AShallowCopySharesTheValueFormatsAndADeepOneClonesThem) {
    const auto source = Create<coclass::FieldFormat>();
    const auto numeric = GetObject(source, u"NumericFormat"), date = GetObject(source, u"DateFormat");
    Put(numeric, u"NDecimalPlaces", 4);
    Put(date, u"DateFirstSeparator", u" . ");

    const auto shallow = CloneOf(source, VARIANT_FALSE);
    EXPECT_THAT(SaveXml(shallow), HasSubstr("<CommonFormat/>"));
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"NumericFormat"), numeric));
    Put(shallow, u"DateFormat", static_cast<IDispatch*>(nullptr));
    EXPECT_TRUE(IsSameObject(GetObject(source, u"DateFormat"), date));

    for (const CComPtr<IDispatch>& deep : {QueryAs<IDispatch>(CloneOf(source)), Reloaded(source)}) {
        EXPECT_FALSE(IsSameObject(GetObject(deep, u"NumericFormat"), numeric));
        EXPECT_EQ(GetText(GetObject(deep, u"DateFormat"), u"DateFirstSeparator"), " . ");
        EXPECT_TRUE(AreEqual(source, deep));
    }
    EXPECT_FALSE(AreEqual(source, Create<coclass::FieldFormat>()));
}

TEST_F(FieldFormatTest, AFormatThatCannotBeCreatedIsRaisedWithItsClassName) {
    const auto fieldFormat = Create<coclass::FieldFormat>();
    const auto stringFormat = Create<coclass::StringFieldFormat>();
    const struct {
        IDispatch* owner;
        const OLECHAR* name;
        CLSID unregistered;
        const char* context;
    } cases[] = {
        {fieldFormat, u"CommonFormat", coclass::CommonFieldFormat::clsid, " - CommonFieldFormat"},
        {fieldFormat, u"TimeFormat", coclass::TimeFieldFormat::clsid, " - TimeFieldFormat"},
        {fieldFormat, u"StringFormat", coclass::StringFieldFormat::clsid, " - StringFieldFormat"},
        {stringFormat, u"IndentAndSpacingFormat", coclass::IndentAndSpacingFormat::clsid,
         " - IndentAndSpacingFormat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        UnregisterClass(c.unregistered);
        const auto [status, description] = FailureOf(c.owner, c.name);
        EXPECT_EQ(status, REGDB_E_CLASSNOTREG);
        EXPECT_THAT(description, testing::EndsWith(c.context));
    }
    EXPECT_EQ(fieldFormat->get_StringFormat(nullptr), REGDB_E_CLASSNOTREG);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(fieldFormat->Equals(Create<coclass::FieldFormat>(), &equal), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(equal);
}

TEST_F(FieldFormatTest, ComparingStringFormatsGivesEachADefaultIndentAndSpacingFormat) {
    const auto format = Create<coclass::StringFieldFormat>(), other = Create<coclass::StringFieldFormat>();
    EXPECT_THAT(SaveXml(format), HasSubstr("<IndentAndSpacingFormat/>"));
    EXPECT_TRUE(AreEqual(format, other));
    EXPECT_THAT(SaveXml(other),
                HasSubstr("<IndentAndSpacingFormat xsi:type=\"TarvelReports.IndentAndSpacingFormat\""));

    Put(GetObject(format, u"IndentAndSpacingFormat"), u"LineSpacing", 1.25);
    EXPECT_FALSE(AreEqual(format, other));
    EXPECT_TRUE(AreEqual(format, Reloaded(format)));
}

}  // namespace
