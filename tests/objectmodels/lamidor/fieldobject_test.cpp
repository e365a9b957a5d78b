// The field object: the report-object part, then its data source, field format, font colour and value type.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The part's elements of a new field object, which the field object's own follow.
const std::string kNewPart =
    "<SectionCode>0</SectionCode><SectionName/><Top>0</Top><Left>0</Left><Width>1440</Width><Height>200</"
    "Height>"
    "<Kind>Field</Kind><ObjectName/><Border/><ObjectFormat/><LinkedURI/><ReportPartBookmark/>";

using FieldObjectTest = ModelTest;

TEST_F(FieldObjectTest, ANewFieldObjectSavesThePartThenItsOwnElements) {
    const auto field = Create<coclass::FieldObject>();
    EXPECT_EQ(SaveXml(field),
              kNewPart + "<DataSource/><FieldFormat/><FontColor/><FieldValueType>unknown</FieldValueType>");

    Put(field, u"DataSource", u"{Orders.Amount}");
    Put(field, u"FontColor", Create<coclass::FontColor>().Get());
    Put(field, u"FieldValueType", 11);
    const std::string xml = SaveXml(field);
    EXPECT_THAT(xml, StartsWith(kNewPart + "<DataSource>{Orders.Amount}</DataSource><FieldFormat/>"
                                           "<FontColor xsi:type=\"TarvelReports.FontColor\""));
    EXPECT_THAT(xml, HasSubstr("</FontColor><FieldValueType>xsd:string</FieldValueType>"));
    EXPECT_TRUE(AreEqual(field, Reloaded(field)));
}

TEST_F(FieldObjectTest, TheValueTypeIsAnyNumberAndLoadsOnlyFromItsExactText) {
    const auto field = Create<coclass::FieldObject>();
    for (const auto& [content, type] : {std::pair<std::string, std::string>{"", "255"},
                                        {"<FieldValueType>xsd:string</FieldValueType>", "11"},
                                        {"<FieldValueType>XSD:STRING</FieldValueType>", "11"},
                                        {"<FieldValueType>sameAsInput</FieldValueType>", "25"},
                                        {"", "25"}}) {
        Require(LoadXml(field, content));
        EXPECT_EQ(GetText(field, u"FieldValueType"), type) << content;
    }
    Put(field, u"FieldValueType", 99);
    EXPECT_EQ(GetText(CloneOf(field), u"FieldValueType"), "99");
    EXPECT_THAT(SaveXml(field), HasSubstr("<FieldValueType/>"));
}

TEST_F(FieldObjectTest, TheFieldFormatIsMadeByItsGetterOrByComparingButTheFontColourNever) {
    const auto asked = Create<coclass::FieldObject>(), compared = Create<coclass::FieldObject>(),
               other = Create<coclass::FieldObject>(), copied = Create<coclass::FieldObject>();
    EXPECT_EQ(asked->get_FieldFormat(nullptr), E_POINTER);
    EXPECT_TRUE(IsSameObject(GetObject(asked, u"FieldFormat"), GetObject(asked, u"FieldFormat")));
    EXPECT_TRUE(AreEqual(compared, other));
    const auto copy = CloneOf(copied);

    for (const CLSID& clsid :
         {coclass::FieldFormat::clsid, coclass::Border::clsid, coclass::ObjectFormat::clsid})
        UnregisterClass(clsid);
    for (const auto& field : {asked, compared, other}) EXPECT_NE(GetObject(field, u"FieldFormat"), nullptr);
    for (const auto& field : {compared, other}) {
        EXPECT_NE(GetObject(field, u"Border"), nullptr);
        EXPECT_NE(GetObject(field, u"Format"), nullptr);
        EXPECT_EQ(GetObject(field, u"FontColor"), nullptr);
    }
    for (const auto& field : {copied, copy}) {
        CComPtr<IQORFieldFormat> format;
        EXPECT_EQ(field->get_FieldFormat(format.Out()), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(format, nullptr);
        CComPtr<IErrorInfo> info;
        CComBSTR description;
        ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
        Require(info->GetDescription(description.Out()));
        EXPECT_THAT(ToUtf8(description.View()), HasSubstr("FieldFormat"));
    }
}

TEST_F(FieldObjectTest, ItsOwnSubObjectsAreClonedOrSharedAndCompared) {
    const auto source = Create<coclass::FieldObject>();
    Put(source, u"FontColor", Create<coclass::FontColor>().Get());
    const auto format = GetObject(source, u"FieldFormat"), fontColor = GetObject(source, u"FontColor");
    Put(GetObject(format, u"NumericFormat"), u"NDecimalPlaces", 4);

    const auto shallow = CloneOf(source, VARIANT_FALSE), deep = CloneOf(source);
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"FieldFormat"), format));
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"FontColor"), fontColor));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"FieldFormat"), format));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"FontColor"), fontColor));
    EXPECT_TRUE(AreEqual(source, deep));
    EXPECT_EQ(
        GetText(GetObject(GetObject(Reloaded(source), u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces"),
        "4");

    Put(GetObject(GetObject(deep, u"FieldFormat"), u"NumericFormat"), u"NDecimalPlaces", 3);
    EXPECT_FALSE(AreEqual(source, deep));
    Put(deep, u"FontColor", static_cast<IDispatch*>(nullptr));
    Put(deep, u"FieldFormat", format.Get());
    EXPECT_FALSE(AreEqual(source, deep));
}

TEST_F(FieldObjectTest, AFieldObjectCopiesOnlyOntoFieldObjects) {
    const auto field = Create<coclass::FieldObject>();
    const auto map = Create<coclass::MapObject>();
    Put(field, u"Name", u"Amount");
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(field->CopyTo(map, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(field->Equals(map, &equal), S_OK);
    EXPECT_FALSE(equal);
    EXPECT_EQ(GetText(map, u"Name"), "");

    // A generic report object copies the part alone, and keeps the field object's kind.
    const auto generic = Create<coclass::ReportObject>();
    Put(generic, u"Name", u"Total");
    Put(generic, u"Kind", 10);
    Require(generic->CopyTo(field, VARIANT_TRUE));
    EXPECT_EQ(GetText(field, u"Name"), "Total");
    EXPECT_EQ(GetText(field, u"Kind"), "1");
    EXPECT_EQ(GetText(field, u"FieldValueType"), "255");
}

}  // namespace
