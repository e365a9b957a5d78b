// The lookup of resource libraries, with copies of the real library and of resource modules in a scratch
// folder.

#include "shared/lib/resutil.h"

#include <gtest/gtest.h>

#include "platform/os/last_error.h"
#include "platform/os/unicode.h"
#include "shared/lib/rescommodule.h"
#include "tests/support/environment.h"

using namespace _res_util;

namespace {

constexpr LANGID kGerman = 0x407, kFrench = 0x40C;

TEST(ResourceVersion, IsFourNumbersOfOneByteEach) {
    // Each number fills one byte from the top, so 9, 0, 1, 255 gives 0x090001FF, and missing ones
    // are 0. Commas and white space separate in any mixture, and whatever follows the fourth
    // number is ignored, even 999. A number outside 0 to 255 makes the whole version 0; 4294967305
    // is 2^32 + 9 and would pass as 9 if it wrapped at 32 bits.
    const std::pair<std::u16string_view, uint32_t> cases[] = {{u"9, 0, 1, 255", 0x090001FF},
                                                              {u"9, 0, 0", 0x09000000},
                                                              {u",1\t2\n3,,4 999", 0x01020304},
                                                              {u"9, 256", 0},
                                                              {u"9, -1", 0},
                                                              {u"4294967305", 0},
                                                              {u"", 0}};
    for (const auto& [text, version] : cases) EXPECT_EQ(PackResourceVersion(text), version) << ToUtf8(text);
}

class ResourceLookupTest : public testing::Test {
protected:
    // Copying fails if the name is already there, so a test can place each name only once.
    std::u16string Place(const char* module, std::string_view name) {
        std::filesystem::copy_file(module, m_folder / name);
        return (m_folder / name).u16string();
    }

    // The file name of the resource library that the lookup gives.
    std::string Found(LANGID language, HMODULE module = nullptr) {
        // The library is released on return, so each lookup starts afresh and later handle checks
        // see only what the lookup itself left loaded. When nothing is found the path stays empty
        // and so does the result.
        const LoadedLibrary found(LoadResourceDLL(module ? module : m_library.get(), language));
        char16_t path[MAX_PATH] = {};
        if (found) GetModuleFileName(found.get(), path, MAX_PATH);
        return std::filesystem::path(path).filename();
    }

    // The folder must come before the library: the library's initialiser copies a file into it,
    // and destruction in reverse order unloads the module before the folder goes.
    ScratchFolder m_folder;
    // The file name differs from the "Lamidor" that the lookups use, which shows that the base
    // name comes from the library's strings.
    LoadedLibrary m_library{LoadLibrary(Place(LAMIDOR_PATH, "renamed.so").c_str())};
};

// The names that do not load leave the thread's last error text as it was.
TEST_F(ResourceLookupTest, TriesTheNeutralNameThenThreeLettersThenTwo) {
    SetLastErrorText("earlier");
    EXPECT_EQ(Found(kGerman), "");
    // The names are added from the least to the most preferred. Each new file must win over those
    // already there, which proves the order xx, DEU, DE.
    for (const char* name : {"Lamidor_RES_DE.so", "Lamidor_RES_DEU.so", "Lamidor_RES_xx.so"}) {
        // The German files must not serve French; the neutral one would, but is not there yet at
        // this point.
        EXPECT_EQ(Found(kFrench), "");
        Place(RIGHT_RESOURCES_PATH, name);
        EXPECT_EQ(Found(kGerman), name);
        EXPECT_EQ(GetLastErrorText(), "earlier");
    }
    EXPECT_EQ(Found(/*without an abbreviation*/ 0x47F), "Lamidor_RES_xx.so");
}

TEST_F(ResourceLookupTest, FreesALibraryOfAnotherVersionOrWithoutOneAndLooksNoFurther) {
    // This library would fit, but the three-letter name is tried first, and its wrong version ends
    // the search.
    Place(RIGHT_RESOURCES_PATH, "Lamidor_RES_DE.so");
    const std::u16string wrongVersion = Place(WRONG_RESOURCES_PATH, "Lamidor_RES_DEU.so");
    // A copy of the main library stands in for a resource library that reports no version.
    const std::u16string noVersion = Place(LAMIDOR_PATH, "Lamidor_RES_FRA.so");
    EXPECT_EQ(Found(kGerman), "");
    EXPECT_EQ(Found(kFrench), "");
    EXPECT_EQ(GetModuleHandle(wrongVersion.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandle(noVersion.c_str()), nullptr);
}

TEST_F(ResourceLookupTest, AModuleWithoutTheStringsUsesItsFileNameAndVersionZero) {
    // A resource module serves as the main one here because it lacks the strings for name and
    // version. The build that was refused for the main library above is accepted for it.
    const LoadedLibrary plain(LoadLibrary(Place(RIGHT_RESOURCES_PATH, "plain.so").c_str()));
    Place(WRONG_RESOURCES_PATH, "plain_RES_DE.so");
    EXPECT_EQ(Found(kGerman, plain.get()), "plain_RES_DE.so");
}

TEST_F(ResourceLookupTest, TheManagerLooksForALanguageOnceAndKeepsWhatItFoundUntilItGoes) {
    const std::u16string german = Place(RIGHT_RESOURCES_PATH, "Lamidor_RES_DE.so");
    {
        CResourceDLLManager manager;
        manager.SetDefaultInstances(m_library.get(), nullptr);
        // Room for six characters holds five and the terminator, so "translated" is cut to "trans"
        // and 5 is returned.
        char16_t text[6];
        EXPECT_EQ(manager.LoadString(kGerman, 1, text, 6), 5);
        EXPECT_EQ(TextView(text), u"trans");
        // A language without a library gets the default instance. That answer is remembered as
        // well, so the file placed next goes unnoticed.
        EXPECT_EQ(manager.GetResourceInstance(kFrench), m_library.get());
        Place(RIGHT_RESOURCES_PATH, "Lamidor_RES_FR.so");
        EXPECT_EQ(manager.GetResourceInstance(kFrench), m_library.get());
        // The manager holds the library between calls and releases it when the block ends.
        EXPECT_NE(GetModuleHandle(german.c_str()), nullptr);
    }
    EXPECT_EQ(GetModuleHandle(german.c_str()), nullptr);
}

TEST_F(ResourceLookupTest, TheModuleObjectSwitchesStringsWithItsLocksAndStartsItsClassesOnce) {
    // The hook is a lambda without captures, so it can reach this string only because it is
    // static.
    static std::string hooks;
    ObjectMapEntry objectMap[] = {
        {{}, nullptr, [](bool starting) { hooks += starting ? "start " : "stop "; }}};
    const auto stringOne = [] {
        CComBSTR text;
        LoadStringBSTR(LANG_USER_DEFAULT, 1, text.Out());
        return std::u16string(text.View());
    };
    Place(RIGHT_RESOURCES_PATH, "Lamidor_RES_ENU.so");
    CResComModule module(objectMap);
    module.Init(m_library.get());
    // Init alone starts no class.
    EXPECT_EQ(hooks, "");

    // The second cycle shows that the strings switch again with a new lock while the start hook
    // does not run again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        module.Lock();
        EXPECT_EQ(stringOne(), u"translated");
        // This stays the path of the main library, even while the strings come from the resource
        // library.
        EXPECT_EQ(module.GetModulePath(), (m_folder / "renamed.so").u16string());
        module.Unlock();
        EXPECT_EQ(module.GetLockCount(), 0);
        EXPECT_EQ(stringOne(), u"");
        // With the last lock gone the module is back on its own resources.
        EXPECT_EQ(module.GetResourceInstance(), m_library.get());
    }
    module.Term();
    EXPECT_EQ(hooks, "start stop ");
}

TEST(ResComModule, RunsItsInitialisationHooksAtTheEndsOfTheCount) {
    struct Module : CResComModule {
        using CResComModule::CResComModule;
        // Counting up and down reveals a hook that runs too often as well as one that does not
        // run.
        void OnInitialize() override { ++initialised; }
        void OnUninitialize() override { --initialised; }
        int initialised = 0;
    } module(std::span<ObjectMapEntry>{});
    module.InitializeModule();
    // The count goes 1, 2, 1, 0. Only the steps from 0 to 1 and from 1 to 0 call a hook, so the
    // value is still 1 after the first release.
    EXPECT_EQ(module.InitializeModule(), 2);
    module.UninitializeModule();
    EXPECT_EQ(module.initialised, 1);
    EXPECT_EQ(module.UninitializeModule(), 0);
    EXPECT_EQ(module.initialised, 0);
}

}  // namespace

// The class factories that the module object refers to need one; these tests make none.
CComModule& ThisModule() { std::abort(); }
