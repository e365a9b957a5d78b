// The shape of the type library that hosts are compiled against.

#include <gmock/gmock.h>

#include <map>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/type_info.h"

namespace {

using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class TypeLibraryTest : public testing::Test {
protected:
    // Walks the whole library on every call and keeps the order of its type indexes. The library's
    // kinds overlap nowhere, so the lists for different kinds can be counted separately and added
    // up.
    std::vector<CComPtr<ITypeInfo>> Types(TYPEKIND kind) const {
        std::vector<CComPtr<ITypeInfo>> types;
        for (uint32_t i = 0; i < m_library->GetTypeInfoCount(); ++i) {
            CComPtr<ITypeInfo> type;
            EXPECT_EQ(m_library->GetTypeInfo(i, type.Out()), S_OK);
            if (AttributesOf(type).typekind == kind) types.push_back(type);
        }
        return types;
    }

    // The types whose flags, of those in `mask`, are exactly `flags`.
    std::vector<std::string> Names(TYPEKIND kind, uint16_t mask, uint16_t flags) const {
        std::vector<std::string> names;
        for (const auto& type : Types(kind)) {
            // The comparison also demands that the other bits of the mask are clear: with
            // FCANCREATE | FHIDDEN as mask and FCANCREATE as flags, a creatable but hidden class
            // is left out. Bits outside the mask are ignored, and a flag missing from the mask
            // could never match.
            if ((AttributesOf(type).wTypeFlags & mask) == flags) names.push_back(NameOf(type));
        }
        return names;
    }

    size_t CountFunctions(TYPEKIND kind, INVOKEKIND invokeKind) const {
        size_t count = 0;
        for (const auto& type : Types(kind)) {
            // A property's get and put are separate function descriptions with one name, so each
            // accessor counts once under its own invoke kind.
            count += std::ranges::count(FunctionsOf(type), invokeKind, &FUNCDESC::invkind);
        }
        return count;
    }

    const CComPtr<ITypeLib> m_library = LibraryOfModule(LAMIDOR_PATH);
};

TEST_F(TypeLibraryTest, Identity) {
    const TLIBATTR* attributes = nullptr;
    ASSERT_EQ(m_library->GetLibAttr(&attributes), S_OK);
    EXPECT_THAT(*attributes, testing::FieldsAre("{CE26A768-5E00-4D82-972E-3CBED2914E88}"_guid, 0x409, 1, 0));
    CComBSTR name;
    // -1 asks for the documentation of the library itself and not of one of its types.
    ASSERT_EQ(m_library->GetDocumentation(-1, name.Out(), nullptr), S_OK);
    EXPECT_EQ(name.View(), u"TarvelReportsPelmarkLib");
    // The counts in the tests below add up to this: 70 enumerations, 76 dispatch interfaces, 1
    // custom interface and 60 + 11 + 5 + 7 = 83 classes make 230. A type of another kind, or a new
    // one, changes the sum.
    EXPECT_EQ(m_library->GetTypeInfoCount(), 230u);
}

TEST_F(TypeLibraryTest, Enumerations) {
    EXPECT_THAT(Types(TKIND_ENUM), SizeIs(70));
    EXPECT_THAT(Names(TKIND_ENUM, TYPEFLAG_FHIDDEN, TYPEFLAG_FHIDDEN), SizeIs(27));
    size_t values = 0;
    for (const auto& type : Types(TKIND_ENUM)) values += AttributesOf(type).cVars;
    EXPECT_EQ(values, 388u);
}

TEST_F(TypeLibraryTest, DualInterfaces) {
    constexpr uint16_t kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION;
    // Both bits have to be set. As 76 is also the number of all dispatch interfaces, none of them
    // is without either flag.
    EXPECT_THAT(Names(TKIND_DISPATCH, kDual, kDual), SizeIs(76));
    EXPECT_THAT(Names(TKIND_DISPATCH, TYPEFLAG_FHIDDEN, TYPEFLAG_FHIDDEN),
                UnorderedElementsAre("IQORExcelViewInfo", "IQORExcelViewInfos", "IQORExcelViewDocument",
                                     "IQORReportDocument", "IQORSimpleTextObject", "IQORSubreportLink",
                                     "IQORSubreportLinks", "IQORCrossTabGridOptions", "IQORTextObjectFormat",
                                     "IQORMultiColumnArea", "IQORGroupAreaFormat"));
    EXPECT_EQ(CountFunctions(TKIND_DISPATCH, INVOKE_PROPERTYGET), 370u);
    EXPECT_EQ(CountFunctions(TKIND_DISPATCH, INVOKE_PROPERTYPUT), 295u);

    std::map<std::string, int> derived;
    // Only the direct base is counted, so each interface appears once and the numbers below add up
    // to 76 again.
    for (const auto& type : Types(TKIND_DISPATCH)) ++derived[NameOf(ImplementedType(type))];
    EXPECT_THAT(derived, UnorderedElementsAre(Pair("IDispatch", 46), Pair("IQORConditionFormulas", 10),
                                              Pair("IQORReportObject", 10), Pair("IQORDrawingObject", 2),
                                              Pair("IQORGraphicObject", 2), Pair("IQORTextObject", 1),
                                              Pair("IQORParagraphElement", 2), Pair("IQORArea", 1),
                                              Pair("IQORAreaFormat", 1), Pair("IQORDataDocument", 1)));
}

// The common members are declared on the interface directly below IDispatch, so the functions are
// read there, while the names are looked up by id on the derived type, which must resolve them
// too.
TEST_F(TypeLibraryTest, EveryDualInterfaceBeginsWithTheCommonMembers) {
    const char* const kCommon[] = {"Clone", "CopyTo", "Equals", "ClassName"};
    for (const auto& type : Types(TKIND_DISPATCH)) {
        SCOPED_TRACE(NameOf(type));
        auto root = type;
        while (NameOf(ImplementedType(root)) != "IDispatch") root = ImplementedType(root);
        const auto functions = FunctionsOf(root);
        for (int i = 0; i < 4; ++i) {
            // The ids run from 1001 to 1004 in the order of the names above. This stops the test
            // on failure, because the lines below take parameters by position from these
            // functions.
            ASSERT_EQ(functions.at(i).memid, 1001 + i);
            EXPECT_EQ(NameOf(type, 1001 + i), kCommon[i]);
        }
        EXPECT_EQ(TextView(functions[0].rgParams[0].name), u"DeepClone");
        // The flag is the first parameter of Clone but the second of CopyTo, after the target.
        // Both may be left out and then mean a deep copy.
        for (const PARAMDESC& deep : {functions[0].rgParams[0], functions[1].rgParams[1]}) {
            ASSERT_TRUE(deep.pvarDefault);
            EXPECT_EQ(deep.pvarDefault->vt, VT_BOOL);
            EXPECT_EQ(deep.pvarDefault->boolVal, VARIANT_TRUE);
        }
        // Clone hands back the root interface even on a derived type, so a caller has to query for
        // the derived one.
        EXPECT_EQ(NameOf(ReferredType(root, functions[0].rgParams[1].tdesc.hreftype)), NameOf(root));
    }
}

TEST_F(TypeLibraryTest, TheCustomInterface) {
    const auto types = Types(TKIND_INTERFACE);
    ASSERT_THAT(types, SizeIs(1));
    EXPECT_EQ(AttributesOf(types[0]).guid, "{5CD3C763-45DE-11D3-9333-00A0C9B82A37}"_guid);
    // An exact comparison: any further flag, such as the dual one, would fail it.
    EXPECT_EQ(AttributesOf(types[0]).wTypeFlags, TYPEFLAG_FHIDDEN);
    EXPECT_EQ(NameOf(ImplementedType(types[0])), "IUnknown");
    EXPECT_EQ(CountFunctions(TKIND_INTERFACE, INVOKE_PROPERTYGET), 58u);
    EXPECT_EQ(CountFunctions(TKIND_INTERFACE, INVOKE_PROPERTYPUT), 58u);
}

// The four combinations of the two flags split the classes without overlap, so a class whose flags
// change leaves one list and turns up in another.
TEST_F(TypeLibraryTest, Classes) {
    constexpr uint16_t kMask = TYPEFLAG_FCANCREATE | TYPEFLAG_FHIDDEN;
    EXPECT_THAT(Names(TKIND_COCLASS, kMask, TYPEFLAG_FCANCREATE), SizeIs(60));
    EXPECT_THAT(
        Names(TKIND_COCLASS, kMask, kMask),
        UnorderedElementsAre("ReportDocument", "SimpleTextObject", "SubreportLinks", "SubreportLink",
                             "ExcelViewDocument", "ExcelViewInfos", "ExcelViewInfo", "MultiColumnArea",
                             "GroupAreaFormat", "CrossTabGridOptions", "TextObjectFormat"));
    EXPECT_THAT(Names(TKIND_COCLASS, kMask, 0),
                UnorderedElementsAre("ReportObject", "ParagraphElement", "DrawingObject", "GraphicObject",
                                     "ConditionFormulas"));
    EXPECT_THAT(Names(TKIND_COCLASS, kMask, TYPEFLAG_FHIDDEN),
                UnorderedElementsAre("AreaFormat2", "Area2", "ReportObject2", "GraphicObject2", "TextObject2",
                                     "ParagraphElement2", "ConditionFormulas2"));

    for (const auto& type : Types(TKIND_COCLASS)) {
        std::string name = NameOf(type);
        // A class with the suffix has the same default interface as the one without it: "Area2"
        // and "Area" both lead to "IQORArea".
        if (name.ends_with('2')) name.pop_back();
        EXPECT_EQ(NameOf(ImplementedType(type)), "IQOR" + name);
    }
}

}  // namespace
