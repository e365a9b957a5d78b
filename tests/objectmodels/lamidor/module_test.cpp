// The module frame: registration, locks, the resource library and activation.

#include <sys/wait.h>

#include <latch>
#include <thread>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/os/last_error.h"
#include "platform/os/library.h"
#include "platform/registry/registry.h"
#include "tests/objectmodels/lamidor/registered_classes.h"
#include "tests/support/model.h"

using testing::HasSubstr;

namespace {

const std::u16string kLibrary = ToUtf16(LAMIDOR_PATH);
// The path is relative to HKEY_CLASSES_ROOT, as the helpers below expect.
const std::u16string kBorderKey = u"CLSID\\" + StringFromGUID(coclass::Border::clsid);

// Returns a copy, which does not follow later changes. Tests call this again after each
// registration or removal.
RegistryKey Classes() {
    std::shared_ptr<const RegistryKey> classes;
    Require(ReadRegistry(HKEY_CLASSES_ROOT, classes));
    return *classes;
}

// The empty value name stands for the default value of the key. Missing keys along the path are
// created too.
void SetDefaultValue(const std::u16string& path, const std::u16string& text) {
    Require(UpdateRegistry(HKEY_CLASSES_ROOT,
                           [&](RegistryKey& classes) { classes.CreateKey(path).SetText(u"", text); }));
}

// GetModuleHandle adds no reference, so asking does not itself keep the library loaded.
bool IsLoaded(const std::filesystem::path& path) {
    return GetModuleHandle(path.u16string().c_str()) != nullptr;
}

// Puts both threads on one processor, where the scheduler stops either at any instruction to let the other
// run.
void ShareOneProcessor(std::thread::native_handle_type a, std::thread::native_handle_type b) {
    // Takes the first processor that the process may use, since number 0 may not be among them: if
    // 2 and 3 are allowed, both threads go to 2.
    cpu_set_t available, one;
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(sched_getaffinity(0, sizeof available, &available), 0);
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &available)) continue;
        CPU_SET(cpu, &one);
        break;
    }
    for (const auto thread : {a, b}) ASSERT_EQ(pthread_setaffinity_np(thread, sizeof one, &one), 0);
}

TEST(Registration, WritesEveryClassAndTheTypeLibrary) {
    const ScopedRegistry registry;
    RegisterModule(LAMIDOR_PATH);
    const RegistryKey classes = Classes();
    const auto expected = RegisteredClasses();
    // The loop below finds classes that are missing. The equal count rules out any that are
    // registered but not expected.
    EXPECT_EQ(classes.OpenKey(u"CLSID")->SubKeys().size(), expected.size());

    for (const auto& [name, clsid, threadingModel, interfaces] : expected) {
        SCOPED_TRACE(ToUtf8(name));
        // For Border these are "TarvelReports.Border", its identifier as text, and the key of that
        // identifier under CLSID.
        const std::u16string progId = u"TarvelReports." + name, id = StringFromGUID(clsid),
                             key = u"CLSID\\" + id;
        // ReportPartBookmark and the classes whose names start with ReportPartID belong to type
        // libraries of their own. The rest share one.
        const auto* typeLibrary = name == u"ReportPartBookmark" ? u"{F2F7E7D3-9089-4769-86F5-3055DC827F77}"
                                  : name.starts_with(u"ReportPartID")
                                      ? u"{34097DA3-3F6D-46B4-A0B0-066285F76A4B}"
                                      : u"{CE26A768-5E00-4D82-972E-3CBED2914E88}";
        // The name ending in ".2" and the one without a version both lead to the class, and CurVer
        // leads from the second to the first. The server path is the canonical one, however the
        // module was named when it was registered.
        const std::pair<std::u16string, std::u16string> defaultValues[] = {
            {progId + u".2", name + u" Class"},
            {progId + u".2\\CLSID", id},
            {progId, name + u" Class"},
            {progId + u"\\CLSID", id},
            {progId + u"\\CurVer", progId + u".2"},
            {key, name + u" Class"},
            {key + u"\\ProgID", progId + u".2"},
            {key + u"\\VersionIndependentProgID", progId},
            {key + u"\\InprocServer32", std::filesystem::canonical(LAMIDOR_PATH).u16string()},
            {key + u"\\TypeLib", typeLibrary},
        };
        for (const auto& [path, text] : defaultValues)
            EXPECT_EQ(classes.QueryText(path), text) << ToUtf8(path);
        EXPECT_EQ(classes.QueryText(key + u"\\InprocServer32", u"ThreadingModel"), threadingModel);
        // Font is the one class without a Programmable key.
        EXPECT_EQ(classes.OpenKey(key + u"\\Programmable") != nullptr, name != u"Font");
    }
    CComPtr<ITypeLib> library;
    EXPECT_EQ(LoadRegTypeLib(LIBID_TarvelReportsPelmarkLib, 1, 0, 0x409, library.Out()), S_OK);
}

TEST(Registration, ReplacesAClassKeyWholeAndUnregisteringLeavesOnlyTheSharedKeys) {
    const ScopedRegistry registry;
    // Planted before registering, so it survives if registration merely adds to an existing key.
    SetDefaultValue(kBorderKey + u"\\Stale", u"left by an older version");
    RegisterModule(LAMIDOR_PATH);
    EXPECT_EQ(Classes().OpenKey(kBorderKey + u"\\Stale"), nullptr);

    EXPECT_EQ(UnregisterServerModule(kLibrary.c_str()), S_OK);
    const RegistryKey classes = Classes();
    EXPECT_NE(classes.OpenKey(u"CLSID"), nullptr);
    // The keys that remain, CLSID among them, must be empty.
    for (const auto& [name, key] : classes.SubKeys()) EXPECT_TRUE(key.SubKeys().empty()) << ToUtf8(name);
    // Unregistering again finds nothing to remove, and that is no error.
    EXPECT_EQ(UnregisterServerModule(kLibrary.c_str()), S_OK);
}

TEST(Registration, TakesTheModulePathAsAValueWhateverItHolds) {
    const ScratchFolder folder;
    const ScopedRegistry registry;
    // Quotes, percent signs, a brace, a backslash and a line break could all be taken for syntax
    // where the path is put into a script or written to a file.
    const auto path = folder / "it's \"%MODULE%\" } é\\\n.so";
    std::filesystem::copy_file(LAMIDOR_PATH, path);
    RegisterModule(path);
    // Activation reads the path back from the registry, so this works only if each character came
    // through unchanged.
    EXPECT_EQ(GetText(Create<coclass::Border>(), u"ClassName"), "TarvelReports.Border");
    EXPECT_TRUE(IsLoaded(path));
}

TEST(RegistrationTool, TellsEachOutcomeByItsExitStatus) {
    const ScratchFolder folder;
    const ScopedRegistry registry;
    const auto expectRun = [&](const std::string& arguments, int status, const std::string& message) {
        // The shell sends both output streams to one file, which each run overwrites, so a message
        // is found whichever stream it was written to.
        const std::string command =
            "'" REGSVR_PATH "' " + arguments + " >'" + (folder / "out").string() + "' 2>&1";
        const int outcome = std::system(command.c_str());
        // std::system gives the wait status, not the exit status: an exit with 3 comes back as
        // 768.
        EXPECT_EQ(WEXITSTATUS(outcome), status) << arguments;
        EXPECT_THAT(ReadFile(folder / "out"), HasSubstr(message));
    };
    const std::string library = "'" LAMIDOR_PATH "'";
    expectRun("", 1, "usage");
    expectRun("missing.so", 3, "No such file");
    // This file exists and loads, but lacks the function that registration calls, so it gets
    // another status than a missing file.
    expectRun("'" LAMIDOR_RES_EN_PATH "'", 4, "does not export");
    expectRun(library, 0, "registered " LAMIDOR_PATH " in " + registry.File().string());
    EXPECT_NE(Classes().OpenKey(kBorderKey), nullptr);
    expectRun("-u " + library, 0, "unregistered " LAMIDOR_PATH " in " + registry.File().string());
    EXPECT_EQ(Classes().OpenKey(kBorderKey), nullptr);

    // With a registry that cannot be parsed, both directions fail with the same status and name
    // the line at fault.
    WriteFile(registry.File(), "not a registry");
    expectRun(library, 5, "line 1");
    expectRun("-u " + library, 5, "line 1");
}

using ModuleTest = ModelTest;

TEST_F(ModuleTest, TheResourceLibraryComesWithTheFirstLockAndGoesWhenTheHostAsksToUnload) {
    // Held for the whole test: canUnloadNow points into this library, and asking it must not
    // depend on whether objects exist.
    const LoadedLibrary library(LoadLibrary(kLibrary.c_str()));
    auto* canUnloadNow = GetExport<HRESULT()>(library.get(), "DllCanUnloadNow");
    EXPECT_EQ(canUnloadNow(), S_OK);
    EXPECT_FALSE(IsLoaded(LAMIDOR_RES_EN_PATH));

    // The second round shows that the resource library is loaded again after it has gone.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Found after the names before it did not load, which leaves no last error text behind.
        SetLastErrorText("");
        auto border = Create<coclass::Border>();
        EXPECT_EQ(GetLastErrorText(), "");
        EXPECT_EQ(canUnloadNow(), S_FALSE);
        // Releasing the last object does not unload the resources. That happens within the next
        // canUnloadNow that answers S_OK.
        border.Release();
        EXPECT_TRUE(IsLoaded(LAMIDOR_RES_EN_PATH));
        EXPECT_EQ(canUnloadNow(), S_OK);
        EXPECT_FALSE(IsLoaded(LAMIDOR_RES_EN_PATH));
    }
    // Set before the next object, because the first lock chooses the resource library. With
    // another language the English one is not loaded, and the object is still created.
    const ScopedVariable language("LAMIDOR_LANGUAGE", "DEU");
    const auto border = Create<coclass::Border>();
    EXPECT_FALSE(IsLoaded(LAMIDOR_RES_EN_PATH));
}

TEST_F(ModuleTest, AHeldFactoryOrAServerLockKeepsTheLibraryLoaded) {
    const auto getFactory = [] {
        CComPtr<IClassFactory> factory;
        Require(CoGetClassObject(coclass::Border::clsid, CLSCTX_ALL, iid_of<IClassFactory>,
                                 reinterpret_cast<void**>(factory.Out())));
        return factory;
    };
    // The delay of 0 frees whatever is unused at once, so a library that is still there afterwards
    // is in use.
    const auto survives = [] {
        CoFreeUnusedLibrariesEx(0, 0);
        return IsLoaded(LAMIDOR_PATH);
    };
    auto factory = getFactory();
    EXPECT_TRUE(survives());
    // The lock is taken while the factory still holds the library. Once the factory is gone, the
    // lock is all that keeps it.
    factory->LockServer(true);
    factory.Release();
    EXPECT_TRUE(survives());
    // Another factory can undo the lock, as it counts for the module and not for the factory that
    // took it. The temporary goes with this statement, so nothing holds the library afterwards.
    getFactory()->LockServer(false);
    EXPECT_FALSE(survives());
}

TEST_F(ModuleTest, ThreadsCanRaceForTheLoadTheFirstLockAndTheTypeInformation) {
    constexpr int kThreads = 8;
    // Lets no thread go on until all eight have arrived, so that their first calls meet. It is
    // declared before the threads, which are therefore joined before it is destroyed.
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int32_t i = 0; i < kThreads; ++i) {
        // The number is captured by value because the loop goes on changing it, while the latch
        // must be the same one for all.
        threads.emplace_back([&start, i] {
            start.arrive_and_wait();
            const auto fontColor = Create<coclass::FontColor>();
            Put(GetObject(fontColor, u"Font"), u"Size", i);
            EXPECT_TRUE(AreEqual(fontColor, Reloaded(fontColor)));
        });
    }
}

// One thread releases the last object of the library while the other asks for unused libraries to be freed.
// The release still runs the library's code after it has given up the last lock. Freed at once, the library
// was pulled from under it within a few seconds.
TEST_F(ModuleTest, FreeingUnusedLibrariesNeverPullsTheLibraryFromUnderALastRelease) {
    // Declared before the thread that reads it, so it outlives the join in that thread's
    // destructor.
    std::atomic<bool> done = false;
    std::jthread freeing([&] {
        while (!done) CoFreeUnusedLibraries();
    });
    ShareOneProcessor(pthread_self(), freeing.native_handle());
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
         std::chrono::steady_clock::now() < end;) {
        // The temporary is released at the end of the statement, so each pass is a creation
        // followed at once by a last release.
        Create<coclass::TabStop>();
    }
    // The destructor of the jthread waits for its loop to end, and nothing else ends it.
    done = true;
}

// One thread makes the first late-bound call of each load of the library, which loads its type information,
// while the other frees unused libraries, which unloads the library and releases its type information. The
// one took the type information's lock and then the module loader's, the other the two the other way round.
// The library is freed once it has stayed unused for a while, so that no last release runs its code
// meanwhile.
TEST_F(ModuleTest, AFirstLateBoundCallAndFreeingUnusedLibrariesTakeTheirLocksInOneOrder) {
    constexpr auto kDelay = std::chrono::milliseconds(20);
    std::atomic<bool> done = false;
    std::jthread freeing([&] {
        while (!done) CoFreeUnusedLibrariesEx(kDelay.count(), 0);
    });
    for (int load = 0; load < 10; ++load) {
        // Reading the text is the late-bound call. The object goes with the statement, which
        // leaves the library unused.
        EXPECT_EQ(GetText(Create<coclass::TabStop>(), u"XOffset"), "0");
        // Waits up to 100 times 5 ms, half a second, for the other thread to unload the library.
        // Only then does the next round load it, and its type information, afresh.
        for (int wait = 0; wait < 100 && IsLoaded(LAMIDOR_PATH); ++wait)
            std::this_thread::sleep_for(kDelay / 4);
        EXPECT_FALSE(IsLoaded(LAMIDOR_PATH));
    }
    done = true;
}

TEST_F(ModuleTest, AnUnusedLibraryIsFreedOnceItHasStayedUnusedForTheDelay) {
    constexpr uint32_t kDelay = 20;
    const auto waitForTheDelay = [&] { std::this_thread::sleep_for(std::chrono::milliseconds(kDelay)); };
    auto held = Create<coclass::TabStop>();
    // Has no effect while an object is held, even with no delay. Time spent in use must not count
    // as unused either.
    CoFreeUnusedLibrariesEx(0, 0);
    waitForTheDelay();
    EXPECT_TRUE(IsLoaded(LAMIDOR_PATH));

    held.Release();
    // Starts the wait and frees nothing yet.
    CoFreeUnusedLibrariesEx(kDelay, 0);
    waitForTheDelay();
    // A request for a class starts the wait again.
    Create<coclass::TabStop>();
    // More than 20 ms have passed since the first request, but the object created in between ended
    // that wait. This call begins a new one, so the library is still loaded.
    CoFreeUnusedLibrariesEx(kDelay, 0);
    EXPECT_TRUE(IsLoaded(LAMIDOR_PATH));
    waitForTheDelay();
    // Uses a delay of its own, not kDelay, so the library stays although 20 ms have passed. The
    // next call names kDelay and frees it.
    CoFreeUnusedLibraries();
    EXPECT_TRUE(IsLoaded(LAMIDOR_PATH));
    CoFreeUnusedLibrariesEx(kDelay, 0);
    EXPECT_FALSE(IsLoaded(LAMIDOR_PATH));
}

TEST_F(ModuleTest, ActivationTellsWhyAClassCannotBeCreated) {
    CComPtr<IUnknown> object;
    EXPECT_EQ(object.CoCreateInstance(coclass::AreaFormat2::clsid), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object.CoCreateInstance(coclass::Border::clsid, /*a local server*/ 0x4), REGDB_E_CLASSNOTREG);

    // The failures are told apart: a file that does not exist, a library without the export that
    // activation needs, and a proper server that does not serve this class.
    const std::pair<const char*, HRESULT> servers[] = {{"/nowhere/lamidor.so", CO_E_DLLNOTFOUND},
                                                       {LAMIDOR_RES_EN_PATH, CO_E_ERRORINDLL},
                                                       {OSTREL_PATH, CLASS_E_CLASSNOTAVAILABLE}};
    for (const auto& [path, status] : servers) {
        SetDefaultValue(kBorderKey + u"\\InprocServer32", ToUtf16(path));
        EXPECT_EQ(object.CoCreateInstance(coclass::Border::clsid), status) << path;
    }

    CLSID clsid;
    // This key does lead to a valid class identifier, so "Outer\Inner" is refused as a name and
    // not for want of an entry.
    SetDefaultValue(u"Outer\\Inner\\CLSID", StringFromGUID(coclass::Border::clsid));
    for (const auto* progId : {u"", u"No.Such.2", u"CLSID", u"Outer\\Inner"})
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), CO_E_CLASSSTRING);
}

TEST_F(ModuleTest, TheFileNameIsCutToTheCapacity) {
    const LoadedLibrary library(LoadLibrary(kLibrary.c_str()));
    char16_t name[5];
    // The capacity includes the terminator: four characters and a null fill the five places. A
    // result equal to the capacity tells the caller that the name was cut.
    EXPECT_EQ(GetModuleFileName(library.get(), name, 5), 5u);
    EXPECT_EQ(name, std::filesystem::canonical(LAMIDOR_PATH).u16string().substr(0, 4));
}

TEST_F(ModuleTest, TypeNamesAreReadFromTheRegistryOnceWhenTheLibraryLoads) {
    // The name is made of the first two parts that are not empty: "..One..Two.Three.4" gives
    // "One.Two". With one part that part is the name, and with none, or without the key, it is
    // empty.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"..One..Two.Three.4", "One.Two"}, {u"Alone", "Alone"}, {u"...", ""}, {nullptr, ""}};
    for (const auto& [progId, typeName] : cases) {
        if (progId) {
            SetDefaultValue(kBorderKey + u"\\ProgID", progId);
        } else {
            DeleteClassesKey(kBorderKey + u"\\ProgID");
        }
        // Unloads the library that the previous case used, so that the next object makes it read
        // the registry again.
        CoFreeUnusedLibrariesEx(0, 0);
        // Held to the end of the pass, so that the Border below comes from the same load, the one
        // that saw this case's value.
        const auto loadsTheLibrary = Create<coclass::Font>();
        // Changed after the load, so this text must not turn up in the name.
        SetDefaultValue(kBorderKey + u"\\ProgID", u"Too.Late.2");

        CComBSTR name;
        EXPECT_EQ(Create<coclass::Border>()->get_ClassName(name.Out()), S_OK);
        // Even an empty name has to be an allocated string and not a null one.
        ASSERT_NE(name.Get(), nullptr);
        EXPECT_EQ(ToUtf8(name.View()), typeName);
    }
}

}  // namespace
