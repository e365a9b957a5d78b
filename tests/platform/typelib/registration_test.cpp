/*
 * Registers the sample type library and checks the registry keys that result, which entry a load
 * picks, and what unregistering removes. The fixture owns a registry for the length of one test,
 * so a test starts with nothing registered and builds its state with Register or SetModule. Load
 * and Classes then look at the outcome from two sides, through the status of a load and through
 * the keys themselves.
 */
#include <gtest/gtest.h>

#include "platform/os/library.h"
#include "platform/registry/registry.h"
#include "tests/platform/typelib/sample.idl.h"
#include "tests/support/environment.h"
#include "tests/support/type_info.h"

namespace {

class TypeLibRegistration : public testing::Test {
protected:
    HRESULT Register() { return RegisterTypeLib(LibraryOfModule(TYPELIB_SAMPLE_PATH), m_module.c_str()); }

    // The library pointer must be filled exactly when the status is S_OK. The library is dropped
    // on return, so callers judge by the status alone.
    static HRESULT Load(uint16_t major, uint16_t minor, LCID locale, const GUID& libid = LIBID_SampleLib) {
        CComPtr<ITypeLib> library;
        const HRESULT status = LoadRegTypeLib(libid, major, minor, locale, library.Out());
        EXPECT_EQ(library != nullptr, status == S_OK);
        return status;
    }

    // Writes only the win32 key, whose default value is the module's path. No library title and no
    // interface keys come with it, so an entry made here can name a module that does not exist.
    static void SetModule(const GUID& libid, const std::u16string& versionAndLocale,
                          std::u16string_view module) {
        const std::u16string path =
            u"TypeLib\\" + StringFromGUID(libid) + u"\\" + versionAndLocale + u"\\win32";
        EXPECT_EQ(
            UpdateRegistry(HKEY_CLASSES_ROOT, [&](auto& root) { root.CreateKey(path).SetText(u"", module); }),
            S_OK);
    }

    // Reads the registry anew on each call. A tree obtained before a change must not be used to
    // check that change.
    static std::shared_ptr<const RegistryKey> Classes() {
        std::shared_ptr<const RegistryKey> classes;
        EXPECT_EQ(ReadRegistry(HKEY_CLASSES_ROOT, classes), S_OK);
        return classes;
    }

    // The result points into the given tree and is null when the key is absent. Keep the tree
    // alive while using it; a temporary Classes() lasts only to the end of the full expression.
    static const RegistryKey* InterfaceKey(const RegistryKey& classes, const IID& iid) {
        return classes.OpenKey(u"Interface\\" + StringFromGUID(iid));
    }

    const ScopedRegistry m_registry;
    const std::u16string m_module = ToUtf16(TYPELIB_SAMPLE_PATH);
};

TEST_F(TypeLibRegistration, WritesItsKeysAndTakesThemAllBack) {
    EXPECT_EQ(Load(1, 10, 0x409), TYPE_E_LIBNOTREGISTERED);
    ASSERT_EQ(Register(), S_OK);

    const auto classes = Classes();
    // Version and locale are hexadecimal in key names: version 1.10 is "1.a" and locale 0x409 is
    // "409".
    const std::u16string version = u"TypeLib\\" + StringFromGUID(LIBID_SampleLib) + u"\\1.a";
    EXPECT_EQ(classes->QueryText(version), u"Sample library");
    EXPECT_EQ(classes->QueryText(version + u"\\409\\win32"), m_module);
    const RegistryKey* sample = InterfaceKey(*classes, iid_of<ISample>);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->QueryText(u""), u"ISample");
    EXPECT_EQ(sample->QueryText(u"TypeLib"), StringFromGUID(LIBID_SampleLib));
    EXPECT_FALSE(InterfaceKey(*classes, iid_of<IPart>)) << "not an automation interface";
    EXPECT_FALSE(InterfaceKey(*classes, iid_of<INamed>)) << "imported";

    // A locale that was not registered is refused and removes nothing, as the success of the next
    // call shows.
    EXPECT_EQ(UnRegisterTypeLib(LIBID_SampleLib, 1, 10, 0x411), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(UnRegisterTypeLib(LIBID_SampleLib, 1, 10, 0x409), S_OK);
    // Parent keys left empty must go too, up to the top of the tree.
    EXPECT_TRUE(Classes()->SubKeys().empty());
}

TEST_F(TypeLibRegistration, UnregisteringLeavesOtherLocalesVersionsAndLibraries) {
    CComPtr<ITypeLib> base;
    ImplementedType(TypeOfGuid(LibraryOfModule(TYPELIB_SAMPLE_PATH), iid_of<ISample>))
        ->GetContainingTypeLib(base.Out(), nullptr);
    // This writes INamed's interface key, which belongs to the base library and has to survive
    // below. The path need not exist because nothing loads it.
    ASSERT_EQ(RegisterTypeLib(base, u"/elsewhere.so"), S_OK);
    ASSERT_EQ(Register(), S_OK);
    SetModule(LIBID_SampleLib, u"1.a\\411", m_module);
    SetModule(LIBID_SampleLib, u"2.0\\409", m_module);

    // Locale 411 still stands under 1.a, so ISample's key must stay. It goes with the last locale
    // of that version, even though 2.0 remains.
    EXPECT_EQ(UnRegisterTypeLib(LIBID_SampleLib, 1, 10, 0x409), S_OK);
    EXPECT_TRUE(InterfaceKey(*Classes(), iid_of<ISample>));
    EXPECT_EQ(UnRegisterTypeLib(LIBID_SampleLib, 1, 10, 0x411), S_OK);
    EXPECT_FALSE(InterfaceKey(*Classes(), iid_of<ISample>));
    EXPECT_TRUE(InterfaceKey(*Classes(), iid_of<INamed>));
    // The entry decides: the module registers itself as 1.10, yet it loads under 2.0.
    EXPECT_EQ(Load(2, 0, 0x409), S_OK);
}

// Which entry was chosen shows in the status: those that name no module do not load.
TEST_F(TypeLibRegistration, ChoosesTheNearestVersionAndLocale) {
    ASSERT_EQ(Register(), S_OK);
    // With 409 as the one registered locale, any of these requests ends there.
    for (const LCID locale : {0x409, 0x411, 0, 0x400}) EXPECT_EQ(Load(1, 10, locale), S_OK);
    // The minor version asked for is a minimum, so 11 is not met by 10. The major version has to
    // match.
    EXPECT_EQ(Load(1, 11, 0x409), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(Load(0, 0, 0x409), TYPE_E_LIBNOTREGISTERED);

    // An exact minor version wins, so 1.2 leads to the missing module. Otherwise the highest minor
    // wins, so 1.0 leads to 1.a. Were "1.b junk" read as minor 11, that second load would fail.
    SetModule(LIBID_SampleLib, u"1.2\\409", u"/missing.so");
    SetModule(LIBID_SampleLib, u"1.b junk\\409", u"/missing.so");
    EXPECT_EQ(Load(1, 2, 0x409), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(Load(1, 0, 0x409), S_OK);

    // The order is the exact locale, its primary language, then 0. Locale 0x807 has primary
    // language 7 and loads; 0x411 has primary language 0x11, finds no entry for it and falls to 0,
    // the missing module.
    SetModule(LIBID_SampleLib, u"1.a\\0", u"/missing.so");
    SetModule(LIBID_SampleLib, u"1.a\\7", m_module);
    EXPECT_EQ(Load(1, 10, 0x409), S_OK);
    EXPECT_EQ(Load(1, 10, 0x807), S_OK);
    EXPECT_EQ(Load(1, 10, 0x411), TYPE_E_CANTLOADLIBRARY);
}

TEST_F(TypeLibRegistration, ReportsWhatCannotBeLoadedOrRead) {
    SetModule(LIBID_SampleBaseLib, u"1.0\\0", m_module);
    EXPECT_EQ(Load(1, 0, 0, LIBID_SampleBaseLib), TYPE_E_CANTLOADLIBRARY) << "carries another library";

    char16_t plainLibrary[4096];
    // The address in stdout lies within the C library, a real module that has no type library.
    GetModuleFileName(GetModuleHandleFromAddress(stdout), plainLibrary, std::size(plainLibrary));
    SetModule(LIBID_SampleBaseLib, u"1.0\\0", plainLibrary);
    EXPECT_EQ(Load(1, 0, 0, LIBID_SampleBaseLib), TYPE_E_CANTLOADLIBRARY) << "carries none";

    // Once the file is unreadable, writer and reader both report the registry, not a missing
    // library.
    WriteFile(m_registry.File(), "not a registry");
    EXPECT_EQ(Register(), TYPE_E_REGISTRYACCESS);
    EXPECT_EQ(Load(1, 10, 0x409), TYPE_E_REGISTRYACCESS);
}

}  // namespace
