// The kind of an area or a section, as the pair of texts that stored documents hold.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"
#include "tests/support/standard_dom.h"

namespace {

// The classes whose kind goes through the codec, and the element of a new object that the kind follows.
const struct {
    CLSID clsid;
    std::string before;
} kKindedClasses[] = {{coclass::Area::clsid, "<Name/>"},
                      {coclass::MultiColumnArea::clsid, "<Name/>"},
                      {coclass::Section::clsid, "<SectionCode>0</SectionCode>"}};

CComPtr<IDispatch> New(const CLSID& clsid) {
    CComPtr<IDispatch> object;
    Require(object.CoCreateInstance(clsid));
    return object;
}

std::string Attribute(IXMLDOMElement* element, const OLECHAR* name) {
    CComBSTR value;
    Require(element->getAttribute(name, value.Out()));
    return value ? ToUtf8(value.View()) : "(none)";
}

using AreaKindTest = ModelTest;

TEST_F(AreaKindTest, EachKindOfBandIsWrittenAsItsPairInTheSchemaNamespaceAndReadBack) {
    const struct {
        int32_t kind;
        std::string xml;  // empty: nothing written, and the kind reads back as 0
    } cases[] = {
        {1, "<AreaPairType>qzs:Report</AreaPairType><AreaType>qzs:Header</AreaType>"},
        {2, "<AreaPairType>qzs:Page</AreaPairType><AreaType>qzs:Header</AreaType>"},
        {3, "<AreaPairType>qzs:Group</AreaPairType><AreaType>qzs:Header</AreaType>"},
        {4, "<AreaPairType>qzs:Details</AreaPairType><AreaType>qzs:Details</AreaType>"},
        {5, "<AreaPairType>qzs:Group</AreaPairType><AreaType>qzs:Footer</AreaType>"},
        {7, "<AreaPairType>qzs:Page</AreaPairType><AreaType>qzs:Footer</AreaType>"},
        {8, "<AreaPairType>qzs:Report</AreaPairType><AreaType>qzs:Footer</AreaType>"},
        {0, ""},
        {6, ""},
        {9, ""},
        {99, ""},
        {255, ""},
        {-1, ""},
        {INT32_MIN, ""},
    };
    for (const auto& [clsid, before] : kKindedClasses) {
        const auto blank = New(clsid);
        const std::string plain = SaveXml(blank);
        const size_t position = plain.find(before) + before.size();
        for (const auto& [kind, xml] : cases) {
            SCOPED_TRACE(GetText(blank, u"ClassName") + " " + std::to_string(kind));
            const auto object = New(clsid);
            Put(object, u"Kind", kind);
            EXPECT_EQ(GetText(object, u"Kind"), std::to_string(kind));

            const auto root = ElementWith();
            Require(QueryAs<ISPersistXml>(object)->Save(root, 1, nullptr));
            EXPECT_EQ(ContentOf(root), std::string(plain).insert(position, xml));
            EXPECT_EQ(Attribute(root, u"xmlns:qzs"), xml.empty() ? "(none)" : "urn:tarvel-reports:schemas");
            EXPECT_EQ(GetText(Reloaded(object), u"Kind"), xml.empty() ? "0" : std::to_string(kind));
        }
    }
}

TEST_F(AreaKindTest, BothTextsMustMatchAPairInAnyLetterCase) {
    const std::pair<std::string, int32_t> cases[] = {
        {"<AreaPairType>QZS:report</AreaPairType><AreaType>qzs:HEADER</AreaType>", 1},
        {"<AreaType>qzs:Footer</AreaType><AreaPairType>qzs:Group</AreaPairType>", 5},
        {"<AreaPairType>qzs:Details</AreaPairType><AreaType>qzs:details</AreaType>", 4},
        {"<AreaPairType>qzs:Report</AreaPairType><AreaType>qzs:Details</AreaType>", 0},
        {"<AreaPairType>qzs:Details</AreaPairType><AreaType>qzs:Header</AreaType>", 0},
        {"<AreaPairType>qzs:Report</AreaPairType>", 0},
        {"<AreaPairType>Report</AreaPairType><AreaType>Header</AreaType>", 0},
        {"<AreaPairType> qzs:Page</AreaPairType><AreaType>qzs:Header</AreaType>", 0},
        {"<AreaPairType/><AreaType/>", 0},
    };
    for (const auto& kinded : kKindedClasses) {
        for (const auto& [xml, kind] : cases) {
            SCOPED_TRACE(xml);
            const auto object = New(kinded.clsid);
            Put(object, u"Kind", 3);
            Require(LoadXml(object, xml));
            EXPECT_EQ(GetText(object, u"Kind"), std::to_string(kind));
        }
    }
}

// Each run fails one more DOM call of the load, and notes what kind a failed load left: the old one ('o')
// while the failure comes before the kind is read, none ('n') once the codec has begun, the kind read ('r')
// after it. A failure that the format counts as no answer fails nothing.
TEST_F(AreaKindTest, AReadThatFailsLeavesNoKindRatherThanTheOldOne) {
    const std::string xml = "<AreaPairType>qzs:Report</AreaPairType><AreaType>qzs:Header</AreaType>";
    for (const auto& kinded : kKindedClasses) {
        std::string left;
        for (size_t number = 0;; ++number) {
            const auto object = New(kinded.clsid);
            Put(object, u"Kind", 3);
            const auto calls = std::make_shared<CallFailure>(number, kXmlWriteFault);
            const HRESULT status = QueryAs<ISPersistXml>(object)->Load(
                WithStandardInterfacesOnly(ElementWith(xml), calls), nullptr);
            if (!calls->HasStruck()) break;
            if (SUCCEEDED(status)) continue;
            const std::string kind = GetText(object, u"Kind");
            left += kind == "3" ? 'o' : kind == "0" ? 'n' : 'r';
        }
        EXPECT_THAT(left, testing::MatchesRegex("o+n+r*")) << GetText(New(kinded.clsid), u"ClassName");
    }
}

}  // namespace
