// The part that every report object begins with, and the classes that are nothing but that part.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

struct KindCase {
    CLSID clsid;
    int32_t kind;
    std::string text;
    int32_t width = 0, height = 0;
};

const KindCase kKinds[] = {
    {coclass::ReportObject::clsid, 0, "Invalid"},
    {coclass::FieldObject::clsid, 1, "Field", 1440, 200},
    {coclass::SimpleTextObject::clsid, 2, "Text"},
    {coclass::TextObject::clsid, 2, "Text", 1440, 200},
    {coclass::LineObject::clsid, 3, "Line"},
    {coclass::BoxObject::clsid, 4, "Box"},
    {coclass::SubreportObject::clsid, 5, "Subreport"},
    {coclass::PictureObject::clsid, 6, "Picture"},
    {coclass::ChartObject::clsid, 7, "Chart", 5760, 2880},
    {coclass::CrossTabObject::clsid, 8, "Crosstab"},
    {coclass::BlobFieldObject::clsid, 9, "BlobField"},
    {coclass::MapObject::clsid, 10, "Map"},
    {coclass::OlapGridObject::clsid, 11, "OlapGrid"},
    {coclass::FieldHeadingObject::clsid, 12, "FieldHeading"},
};

// The classes that are the part alone.
const KindCase kPlainClasses[] = {kKinds[0], kKinds[11], kKinds[12]};

CComPtr<IQORReportObject> NewObject(const CLSID& clsid) {
    CComPtr<IQORReportObject> object;
    Require(object.CoCreateInstance(clsid));
    return object;
}

using ReportObjectTest = ModelTest;

// Each class joins as soon as it has its code.
TEST_F(ReportObjectTest, EachClassHasItsKindAndSizeAndOnlyTheGenericOneTakesAnotherKind) {
    for (const KindCase& c : kKinds) {
        CComPtr<IQORReportObject> object;
        if (object.CoCreateInstance(c.clsid) == CLASS_E_CLASSNOTAVAILABLE) continue;
        SCOPED_TRACE(GetText(object, u"ClassName"));
        const bool generic = c.clsid == coclass::ReportObject::clsid;
        EXPECT_EQ(GetText(object, u"Kind"), std::to_string(c.kind));
        EXPECT_EQ(GetText(object, u"Width"), std::to_string(c.width));
        EXPECT_EQ(GetText(object, u"Height"), std::to_string(c.height));
        EXPECT_THAT(SaveXml(object), HasSubstr("<Kind>" + c.text + "</Kind>"));
        EXPECT_EQ(object->reserved3(), S_OK);

        // A loaded kind is kept by every class; a text that names no kind changes nothing.
        for (const auto& [content, kind] : {std::pair<std::string, std::string>{"<Kind>Field</Kind>", "1"},
                                            {"<Kind>Box</Kind>", "4"},
                                            {"<Kind>box</Kind>", "4"},
                                            {"", "4"}}) {
            Require(LoadXml(object, content));
            EXPECT_EQ(GetText(object, u"Kind"), kind) << content;
        }
        Put(object, u"Kind", 99);
        EXPECT_EQ(GetText(object, u"Kind"), generic ? "99" : "4");
        EXPECT_THAT(SaveXml(object), HasSubstr(generic ? "<Kind/>" : "<Kind>Box</Kind>"));
    }
}

// In the order of the elements; a row without a name is an element that the table does not set.
struct PartCase {
    const OLECHAR* name;
    std::string initial;
    CComVariant put;
    std::string xml;
};

const PartCase kPart[] = {
    {u"SectionCode", "0", -3, "<SectionCode>-3</SectionCode>"},
    {u"SectionName", "", u"Details b", "<SectionName>Details b</SectionName>"},
    {u"Top", "0", 120, "<Top>120</Top>"},
    {u"Left", "0", -40, "<Left>-40</Left>"},
    {u"Width", "0", 2147483647, "<Width>2147483647</Width>"},
    {u"Height", "0", 200, "<Height>200</Height>"},
    {nullptr, "", {}, "<Kind>{kind}</Kind>"},
    {u"Name", "", u"Total & <sum>", "<ObjectName>Total &amp; &lt;sum&gt;</ObjectName>"},
    {nullptr, "", {}, "<Border/>"},
    {nullptr, "", {}, "<ObjectFormat/>"},
    {u"LinkedURI", "", u"repository://reports/7", "<LinkedURI>repository://reports/7</LinkedURI>"},
    {nullptr, "", {}, "<ReportPartBookmark/>"},
};

TEST_F(ReportObjectTest, EachPropertyOfThePartHasItsDefaultAndIsCopiedComparedSavedAndLoaded) {
    for (const KindCase& c : kPlainClasses) {
        const auto all = NewObject(c.clsid);
        SCOPED_TRACE(GetText(all, u"ClassName"));
        std::string xml;
        for (const PartCase& property : kPart) {
            xml += property.xml;
            if (!property.name) continue;
            SCOPED_TRACE(ToUtf8(property.name));
            const auto one = NewObject(c.clsid);
            EXPECT_EQ(GetText(one, property.name), property.initial);

            Put(one, property.name, property.put);
            Put(all, property.name, property.put);
            EXPECT_FALSE(AreEqual(one, NewObject(c.clsid)));
            for (const auto& copy : {QueryAs<IDispatch>(one), QueryAs<IDispatch>(CloneOf(one)), Reloaded(one),
                                     Reloaded(one, pxcSkipEmptyValues)}) {
                EXPECT_EQ(GetText(copy, property.name), AsText(property.put));
                EXPECT_TRUE(AreEqual(one, copy));
            }
        }
        xml.replace(xml.find("{kind}"), 6, c.text);
        EXPECT_EQ(SaveXml(all), xml);
    }
}

TEST_F(ReportObjectTest, BorderAndFormatAreMadeByTheirGettersAndByComparingButNeverByCopyingOrSaving) {
    const auto asked = Create<coclass::MapObject>(), compared = Create<coclass::MapObject>(),
               other = Create<coclass::MapObject>(), copied = Create<coclass::MapObject>();
    EXPECT_TRUE(IsSameObject(GetObject(asked, u"Border"), GetObject(asked, u"Border")));
    EXPECT_NE(GetObject(asked, u"Format"), nullptr);
    EXPECT_TRUE(AreEqual(compared, other));
    EXPECT_EQ(copied->get_Border(nullptr), E_POINTER);
    EXPECT_EQ(copied->get_Format(nullptr), E_POINTER);
    const auto copy = CloneOf(copied);
    EXPECT_THAT(SaveXml(copied), HasSubstr("<Border/><ObjectFormat/>"));

    // From here on only an object that already holds a border and a format can give them.
    UnregisterClass(coclass::Border::clsid);
    UnregisterClass(coclass::ObjectFormat::clsid);
    for (const auto& object : {asked, compared, other}) {
        CComPtr<IQORBorder> border;
        CComPtr<IQORObjectFormat> format;
        EXPECT_EQ(object->get_Border(border.Out()), S_OK);
        EXPECT_EQ(object->get_Format(format.Out()), S_OK);
        EXPECT_TRUE(border && format);
    }
    const auto heldBorder = QueryAs<IQORBorder>(GetObject(asked, u"Border"));
    const auto heldFormat = QueryAs<IQORObjectFormat>(GetObject(asked, u"Format"));
    for (const auto& object : {copied, copy}) {
        IQORBorder* border = heldBorder;
        IQORObjectFormat* format = heldFormat;
        EXPECT_EQ(object->get_Border(&border), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(object->get_Format(&format), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(border, heldBorder.Get());
        EXPECT_EQ(format, heldFormat.Get());
        CComPtr<IErrorInfo> info;
        EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
    }
}

TEST_F(ReportObjectTest, GettersGiveTextsAndNoBookmarkOfTheirOwn) {
    const auto object = Create<coclass::OlapGridObject>();
    for (const auto get : {&IQORReportObject::get_Name, &IQORReportObject::get_SectionName,
                           &IQORReportObject::get_LinkedURI}) {
        CComBSTR text;
        EXPECT_EQ((object.Get()->*get)(text.Out()), S_OK);
        EXPECT_NE(text.Get(), nullptr);
        EXPECT_EQ((object.Get()->*get)(nullptr), E_POINTER);
    }
    CComPtr<IQORReportPartBookmark> bookmark;
    EXPECT_EQ(object->get_ReportPartBookmark(bookmark.Out()), S_OK);
    EXPECT_EQ(bookmark, nullptr);
    EXPECT_EQ(object->get_ReportPartBookmark(nullptr), E_POINTER);
    EXPECT_TRUE(AreEqual(object, Create<coclass::OlapGridObject>()));
    EXPECT_EQ(GetObject(object, u"ReportPartBookmark"), nullptr);
}

TEST_F(ReportObjectTest, AShallowCloneSharesWhatIsHeldAndADeepOneClonesIt) {
    const auto source = Create<coclass::OlapGridObject>();
    EXPECT_THAT(SaveXml(CloneOf(source, VARIANT_FALSE)), HasSubstr("<Border/><ObjectFormat/>"));

    const auto border = GetObject(source, u"Border"), format = GetObject(source, u"Format");
    const auto shallow = CloneOf(source, VARIANT_FALSE), deep = CloneOf(source);
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"Border"), border));
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"Format"), format));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"Border"), border));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"Format"), format));

    Put(GetObject(shallow, u"Border"), u"BorderColor", 255);
    EXPECT_EQ(GetText(border, u"BorderColor"), "255");
    EXPECT_TRUE(AreEqual(source, shallow));
    EXPECT_FALSE(AreEqual(source, deep));
}

TEST_F(ReportObjectTest, OnlyTheGenericObjectCopiesOntoAndComparesWithOtherClasses) {
    const auto generic = Create<coclass::ReportObject>();
    const auto map = Create<coclass::MapObject>();
    const auto grid = Create<coclass::OlapGridObject>();
    Put(generic, u"Name", u"Sales");
    Put(generic, u"Top", 100);
    Put(GetObject(generic, u"Border"), u"BorderColor", 255);

    Require(generic->CopyTo(map, VARIANT_TRUE));
    EXPECT_EQ(GetText(map, u"Name"), "Sales");
    EXPECT_EQ(GetText(map, u"Top"), "100");
    EXPECT_EQ(GetText(GetObject(map, u"Border"), u"BorderColor"), "255");
    EXPECT_EQ(GetText(map, u"Kind"), "10");

    // The generic object compares the part alone, its kind included.
    VARIANT_BOOL equal = VARIANT_TRUE;
    Require(generic->Equals(map, &equal));
    EXPECT_FALSE(equal);
    Put(generic, u"Kind", 10);
    Require(generic->Equals(map, &equal));
    EXPECT_TRUE(equal);

    for (const auto& target : {QueryAs<IQORReportObject>(generic), QueryAs<IQORReportObject>(grid)}) {
        EXPECT_EQ(map->CopyTo(target, VARIANT_TRUE), E_NOINTERFACE);
        EXPECT_EQ(QueryAs<IQORObject>(map)->CopyTo(QueryAs<IQORObject>(target), VARIANT_TRUE), E_NOINTERFACE);
        equal = VARIANT_TRUE;
        EXPECT_EQ(map->Equals(target, &equal), S_OK);
        EXPECT_FALSE(equal);
    }
    EXPECT_EQ(GetText(generic, u"Name"), "Sales");
    EXPECT_EQ(GetText(grid, u"Name"), "");
}

TEST_F(ReportObjectTest, LoadingKeepsOnlySubObjectsOfTheirOwnKind) {
    const auto object = Create<coclass::ReportObject>();
    Put(object, u"Border", GetObject(Create<coclass::MapObject>(), u"Border").Get());
    Require(
        LoadXml(object,
                "<Border xsi:type='TarvelReports.ObjectFormat'/>"
                "<ObjectFormat xsi:type='TarvelReports.ObjectFormat'><CanGrow>true</CanGrow></ObjectFormat>"
                "<ReportPartBookmark xsi:type='TarvelReports.Border'/>"));
    EXPECT_THAT(SaveXml(object), HasSubstr("<Border/><ObjectFormat xsi:type=\"TarvelReports.ObjectFormat\""));
    EXPECT_EQ(GetText(GetObject(object, u"Format"), u"EnableCanGrow"), "-1");
    EXPECT_EQ(GetObject(object, u"ReportPartBookmark"), nullptr);
}

TEST_F(ReportObjectTest, TheCollectionHoldsObjectsOfEveryClassAndFindsThemByName) {
    const auto objects = Create<coclass::ReportObjects>();
    for (const auto& [clsid, name] : {std::pair{coclass::ReportObject::clsid, u"a"},
                                      {coclass::MapObject::clsid, u"b"},
                                      {GUID_NULL, nullptr},
                                      {coclass::OlapGridObject::clsid, u"B"}}) {
        CComPtr<IQORReportObject> object;
        if (name) object = NewObject(clsid);
        if (name) Put(object, u"Name", name);
        Require(objects->Add(object));
    }
    EXPECT_THAT(SaveXml(objects),
                HasSubstr("<ReportObject/><ReportObject xsi:type=\"TarvelReports.OlapGridObject\""));
    const auto reloaded = Reloaded(objects);
    EXPECT_TRUE(AreEqual(objects, reloaded));
    EXPECT_EQ(GetText(GetObject(reloaded, u"Item", {1}), u"ClassName"), "TarvelReports.MapObject");

    for (const auto& [name, kind] : {std::pair{u"b", "10"}, {u"B", "11"}, {u"a", "0"}})
        EXPECT_EQ(GetText(GetObject(objects, u"Item", {name}), u"Kind"), kind);
    CComPtr<IQORReportObject> none;
    EXPECT_EQ(objects->get_Item(CComVariant(u"c"), none.Out()), E_INVALIDARG);
}

}  // namespace
