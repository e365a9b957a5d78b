/*
 * Reads the sample module's type library through ITypeInfo and ITypeLib and compares names,
 * function layouts, parameter defaults and references with what the sample declares. Tests start
 * from SampleType and walk from there to base interfaces, an enumeration and the containing
 * library. The last test covers lifetime: type information keeps its module loaded, and the module
 * goes once that is released.
 */
#include <gmock/gmock.h>

#include "platform/os/library.h"
#include "tests/platform/typelib/sample.idl.h"
#include "tests/support/type_info.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

CComPtr<ITypeInfo> SampleType(const GUID& guid = iid_of<ISample>) {
    return TypeOfGuid(LibraryOfModule(TYPELIB_SAMPLE_PATH), guid);
}

TEST(TypeInfo, NamesAreFoundInAnyCase) {
    // The first name is a member; those after it are its parameters, whose ids are their
    // positions. In Draw, "bold" is parameter 3 and "TEXT" parameter 0. An unknown member makes
    // the names after it unknown too, while an unknown parameter spoils only its own id, as
    // "Index" still gives 0.
    const struct {
        std::vector<const OLECHAR*> names;
        std::vector<MEMBERID> ids;
        HRESULT status;
    } cases[] = {
        {{u"dRAW", u"bold", u"TEXT"}, {2, 3, 0}, S_OK},
        {{u"name"}, {1}, S_OK},
        {{u"_newenum"}, {DISPID_NEWENUM}, S_OK},
        {{u"Dra", u"Text"}, {DISPID_UNKNOWN, DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
        {{u"Item", u"newVal", u"pVal", u"Index"}, {0, DISPID_UNKNOWN, DISPID_UNKNOWN, 0}, DISP_E_UNKNOWNNAME},
        {{nullptr}, {DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
    };
    const auto type = SampleType();
    for (const auto& [names, expectedIds, status] : cases) {
        // No case expects 99, so an id that the call leaves unwritten is noticed.
        std::vector<MEMBERID> ids(names.size(), 99);
        EXPECT_EQ(type->GetIDsOfNames(names.data(), uint32_t(names.size()), ids.data()), status);
        EXPECT_EQ(ids, expectedIds);
    }

    std::vector<MEMBERID> listed;
    for (const auto& [name, id] : type->GetMemberNames()) {
        EXPECT_EQ(ToUtf8(name), NameOf(type, id));
        listed.push_back(id);
    }
    // Each id must be listed exactly once, in any order.
    EXPECT_THAT(listed, UnorderedElementsAre(DISPID_NEWENUM, 0, 1, 2, 3, 4, 5, 6));
}

TEST(TypeInfo, DescribesFunctions) {
    const auto type = SampleType();
    const FUNCDESC draw = FunctionsOf(type).at(2);
    // Offsets are in bytes and count inherited slots: slot 11 is byte 88 where pointers take 8
    // bytes.
    EXPECT_EQ(draw.oVft, 11 * sizeof(void*));
    EXPECT_EQ(AttributesOf(type).cbSizeVft, 17 * sizeof(void*));
    ASSERT_EQ(draw.cParams, 4);
    EXPECT_EQ(draw.rgParams[1].pvarDefault, nullptr);
    EXPECT_EQ(draw.rgParams[2].wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
    EXPECT_EQ(draw.rgParams[2].pvarDefault->lVal, shadeDark);

    // Draw has five names, its own and four parameters. With room for two the call must stop
    // there, so the third element stays null and reads as empty.
    BSTR names[3] = {};
    uint32_t count = 0;
    ASSERT_EQ(type->GetNames(draw.memid, names, 2, &count), S_OK);
    EXPECT_EQ(count, 2u);
    EXPECT_THAT((std::vector{BstrView(names[0]), BstrView(names[1]), BstrView(names[2])}),
                ElementsAre(u"Draw", u"Text", u""));
    // The caller owns the returned strings; SysFreeString accepts the null one.
    for (BSTR name : names) SysFreeString(name);

    CComBSTR help;
    EXPECT_EQ(type->GetDocumentation(1, nullptr, help.Out()), S_OK);
    EXPECT_EQ(help.View(), u"The \"name\"");
    EXPECT_EQ(type->GetDocumentation(77, nullptr, help.Out()), TYPE_E_ELEMENTNOTFOUND);
}

TEST(TypeInfo, ReferencesLeadIntoImportedLibraries) {
    // A coclass leads to its interface, and that to its base in the imported library.
    const auto sample = ImplementedType(SampleType(coclass::Sample::clsid));
    const auto named = ImplementedType(sample);
    EXPECT_EQ(LibraryIdOf(sample), LIBID_SampleLib);
    EXPECT_EQ(LibraryIdOf(named), LIBID_SampleBaseLib);
    const auto unknown = ImplementedType(ImplementedType(named));
    EXPECT_EQ(AttributesOf(unknown).guid, iid_of<IUnknown>);
    // IUnknown ends the chain, so it has no base to refer to.
    HREFTYPE beyond;
    EXPECT_EQ(unknown->GetRefTypeOfImplType(0, &beyond), TYPE_E_ELEMENTNOTFOUND);

    // An HREFTYPE has meaning only for the type information it came from, so it is resolved
    // through sample.
    const auto shade = ReferredType(sample, FunctionsOf(sample).at(2).rgParams[2].tdesc.hreftype);
    const VARDESC* value = nullptr;
    ASSERT_EQ(shade->GetVarDesc(0, &value), S_OK);
    EXPECT_EQ(NameOf(shade, value->memid), "shadeNone");
    EXPECT_EQ(value->value, -1);
    // The enumeration has two values, which makes index 2 the first one past the end.
    EXPECT_EQ(shade->GetVarDesc(2, &value), TYPE_E_ELEMENTNOTFOUND);

    CComPtr<ITypeLib> library;
    uint32_t index = 0;
    ASSERT_EQ(sample->GetContainingTypeLib(library.Out(), &index), S_OK);
    EXPECT_EQ(index, 1u);
    CComPtr<ITypeInfo> other;
    // Imported types are not part of the importing library, although references reach them.
    EXPECT_EQ(library->GetTypeInfoOfGuid(iid_of<INamed>, other.Out()), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(library->GetTypeInfo(3, other.Out()), TYPE_E_ELEMENTNOTFOUND);
}

TEST(TypeInfo, KeepsItsModuleInMemoryWithoutPreventingItsDetach) {
    const std::u16string path = ToUtf16(TYPELIB_SAMPLE_PATH);
    // Two holders keep the module loaded here: this handle and the type information. The module's
    // own DllMain holds its type library until detach as well. That hold must not count, or the
    // module would still be found after the last release.
    LoadedLibrary module(LoadLibrary(path.c_str()));
    ASSERT_TRUE(module);
    auto type = SampleType();
    module.reset();
    EXPECT_EQ(NameOf(type), "ISample");
    type.Release();
    EXPECT_EQ(GetModuleHandle(path.c_str()), nullptr);
}

}  // namespace
