/*
 * Checks a registry that is kept as a text file in the .reg format and shared between processes.
 * Set changes the file through UpdateRegistry, and Read takes a snapshot through ReadRegistry; the
 * tests compare the two with each other and with the bytes of the file. Some tests fork children
 * to write at the same time, to die during a write or to change the file behind an open
 * RegistryScope. Those children have to be waited for before the final state is checked.
 */
#include "platform/registry/registry.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/com/activation.h"
#include "platform/os/last_error.h"
#include "platform/registry/registry_scope.h"
#include "tests/support/environment.h"

using namespace std::literals;
using testing::HasSubstr;

namespace {

const std::string kHeader = "Windows Registry Editor Version 5.00\n";

class RegistryTest : public testing::Test {
protected:
    // Creates the missing keys along the path. An empty name stands for the key's default value,
    // written as @ in the file.
    static HRESULT Set(std::u16string_view path, std::u16string_view name, std::u16string_view text) {
        return UpdateRegistry(HKEY_CLASSES_ROOT,
                              [&](RegistryKey& root) { root.CreateKey(path).SetText(name, text); });
    }

    // Returns a copy, so a test can change the key it gets. If reading fails, the test is marked
    // as failed and goes on with an empty key instead of a null pointer.
    static RegistryKey Read(std::u16string_view root = HKEY_CLASSES_ROOT) {
        std::shared_ptr<const RegistryKey> snapshot;
        EXPECT_EQ(ReadRegistry(root, snapshot), S_OK) << GetLastErrorText();
        return snapshot ? *snapshot : RegistryKey();
    }

    // Returns the child's id to the caller, who has to wait for it. The child ends with _exit, or
    // it would return from here and run the rest of the test as a second process, cleanup
    // included.
    static pid_t InAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(0);
    }

    ScopedRegistry m_registry;
};

TEST_F(RegistryTest, NamesIgnoreCaseAndATreeIsDeletedWhole) {
    ASSERT_EQ(Set(u"One\\Two\\Three", u"Name", u"first"), S_OK);
    ASSERT_EQ(Set(u"ONE\\two\\THREE", u"NAME", u"second"), S_OK);
    RegistryKey root = Read();
    EXPECT_EQ(root.QueryText(u"one\\two\\three", u"name"), u"second");
    // The key keeps the spelling it was created with; the later write in capitals found it and did
    // not rename it.
    EXPECT_EQ(root.SubKeys().begin()->first, u"One");
    EXPECT_TRUE(Read(HKEY_LOCAL_MACHINE).SubKeys().empty());

    EXPECT_TRUE(root.DeleteTree(u"one\\TWO"));
    EXPECT_FALSE(root.DeleteTree(u"one\\TWO"));
    EXPECT_TRUE(root.OpenKey(u"One")->SubKeys().empty());
}

TEST_F(RegistryTest, AnyTextSurvivesTheFileButANameCannotForgeALine) {
    // These texts hold what has a meaning in the file: quotes, backslashes, a line that looks like
    // a key, a zero and a lone surrogate.
    for (const std::u16string& text :
         {u""s, u"a \"quoted\" C:\\path\\"s, u"two\r\n[HKEY_CLASSES_ROOT\\lines]"s, u" é😀 "s, u"a\0b"s,
          std::u16string{0xD800}}) {
        ASSERT_EQ(Set(u"Key]", u"a\"=b", text), S_OK);
        EXPECT_EQ(Read().QueryText(u"Key]", u"a\"=b"), text);
    }
    // A line break in a key name would start a new line that reads as another key, so the write is
    // refused as a whole and "Key]" remains the one key.
    EXPECT_EQ(Set(u"Key]\n[HKEY_CLASSES_ROOT\\Forged", u"", u""), REGDB_E_WRITEREGDB);
    EXPECT_EQ(Read().SubKeys().size(), 1u);
}

TEST_F(RegistryTest, ReadsAWideExportAndKeepsValuesOfOtherTypes) {
    const std::u16string exported =
        u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n; note\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n"
        u"@=\"é\"\r\n\"n\"=dword:0000012a\r\n\"b\"=hex:01,\\\r\n  ff\r\n\"m\"=hex(7):00,00\r\n";
    // Written as raw UTF-16 in the machine's byte order, with the mark U+FEFF at the front to tell
    // it; the size is in bytes, two a unit.
    WriteFile(m_registry.File(), {reinterpret_cast<const char*>(exported.data()), exported.size() * 2});
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE).QueryText(u"Software"), u"é");
    EXPECT_FALSE(Read(HKEY_LOCAL_MACHINE).QueryText(u"Software", u"n"));

    ASSERT_EQ(Set(u"Key", u"", u"text"), S_OK);
    // An update under another root writes the whole file again. The number and the binary values
    // survive although QueryText does not give them; the continued hex line is joined to 01,ff and
    // the values are sorted by name.
    EXPECT_THAT(ReadFile(m_registry.File()),
                HasSubstr("@=\"é\"\n\"b\"=hex:01,ff\n\"m\"=hex(7):00,00\n\"n\"=dword:0000012a\n"));
}

TEST_F(RegistryTest, AFileThatDoesNotParseIsReportedAndLeftAlone) {
    const std::string key = kHeader + "[HKEY_CLASSES_ROOT\\Key]\n";
    const std::pair<std::string, const char*> cases[] = {
        {"REGEDIT4\n", "line 1"},          {kHeader + "@=\"no key\"\n", "line 2"},
        {kHeader + "[HKEY_X\n", "line 2"}, {key + "@=\"open\n", "line 3"},
        {key + "@=\"a\" b\n", "line 3"},   {key + "\n@=hex:100\n", "line 4"},
        {key + "@=\"\xFF\"\n", "line 3"},  {key + "@=hex:01,\\", "line 3"}};
    for (const auto& [content, place] : cases) {
        SCOPED_TRACE(content);
        WriteFile(m_registry.File(), content);
        std::shared_ptr<const RegistryKey> snapshot;
        EXPECT_EQ(ReadRegistry(HKEY_CLASSES_ROOT, snapshot), REGDB_E_READREGDB);
        EXPECT_THAT(GetLastErrorText(), HasSubstr(m_registry.File().string() + ": " + place));
        // A write has to read the file first, so it fails in the same way and does not replace
        // content that it could not understand.
        EXPECT_EQ(Set(u"Key", u"", u""), REGDB_E_READREGDB);
        EXPECT_EQ(ReadFile(m_registry.File()), content);
    }
}

TEST_F(RegistryTest, WritersInSeveralProcessesLoseNothingAndReadersSeeWholeFiles) {
    constexpr int kWriters = 4, kWrites = 20;
    for (int writer = 0; writer < kWriters; ++writer) {
        // The numbers run from 0 to 79 without overlap, so a lost update shows as a missing key.
        // The child works on its own copy of the captured variables, so the parent's loop can go
        // on.
        InAnotherProcess([&] {
            for (int i = 0; i < kWrites; ++i) Set(ToUtf16(std::to_string(writer * kWrites + i)), u"", u"x");
        });
    }
    size_t seen = 0;
    // With WNOHANG the result is 0 while children run, an id when one has ended and -1 once none
    // are left. The loop thus reads during all the writing and also collects the children.
    while (waitpid(-1, nullptr, WNOHANG) >= 0) {
        const size_t now = Read().SubKeys().size();
        // Keys are only added, so the count may not fall from one read to the next, as it would if
        // a reader saw a file half written.
        ASSERT_GE(now, std::exchange(seen, now));
    }
    EXPECT_EQ(Read().SubKeys().size(), size_t(kWriters * kWrites));
}

TEST_F(RegistryTest, AWriterKilledHalfWayLeavesTheOldFileAndNoLock) {
    ASSERT_EQ(Set(u"Key", u"", u"before"), S_OK);
    const pid_t writer = InAnotherProcess([] {
        // The text of 5000 characters passes the limit of 1000 bytes, and SIGXFSZ then kills the
        // child inside the write. The handler is set to its default below, since an ignored signal
        // would merely make the write fail. The limits end with the child.
        const rlimit smallFiles{1000, 1000}, noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        Set(u"Key", u"", std::u16string(5000, u'x'));
    });
    int outcome = 0;
    waitpid(writer, &outcome, 0);
    ASSERT_TRUE(WIFSIGNALED(outcome));

    EXPECT_EQ(Read().QueryText(u"Key"), u"before");
    // A lock that outlived its killed owner would keep this write from succeeding.
    ASSERT_EQ(Set(u"Key", u"", u"after"), S_OK);
    EXPECT_EQ(Read().QueryText(u"Key"), u"after");
}

TEST_F(RegistryTest, AScopeReadsTheFileOnceAndSeesTheChangesOfItsOwnProcessAtOnce) {
    const auto setElsewhere = [&](std::u16string_view text) {
        waitpid(InAnotherProcess([&] { Set(u"Key", u"", text); }), nullptr, 0);
    };
    const auto progIdLeadsToClass = [] {
        CLSID clsid;
        return CLSIDFromProgID(u"Some.Class", &clsid) == S_OK &&
               clsid == "{00000000-0000-0000-0000-00000000000A}"_guid;
    };
    ASSERT_EQ(Set(u"Key", u"", u"before"), S_OK);
    ASSERT_EQ(Set(u"Some.Class\\CLSID", u"", u"{00000000-0000-0000-0000-00000000000A}"), S_OK);
    {
        const RegistryScope scope;
        const RegistryScope nested;
        EXPECT_EQ(Read().QueryText(u"Key"), u"before");
        EXPECT_TRUE(progIdLeadsToClass());
        setElsewhere(u"elsewhere");
        // The other process has changed the file, but within the scope reads still come from what
        // was loaded at first.
        EXPECT_EQ(Read().QueryText(u"Key"), u"before");

        ASSERT_EQ(
            UpdateRegistry(HKEY_CLASSES_ROOT, [](RegistryKey& root) { root.DeleteTree(u"Some.Class"); }),
            S_OK);
        // The process's own update starts from the file as it is now, not from the older snapshot,
        // so the other process's change is kept and becomes visible together with the deletion.
        EXPECT_EQ(Read().QueryText(u"Key"), u"elsewhere");
        EXPECT_FALSE(progIdLeadsToClass());
    }
    setElsewhere(u"after");
    EXPECT_EQ(Read().QueryText(u"Key"), u"after");
}

TEST_F(RegistryTest, LivesInTheUsersConfigurationByDefault) {
    const ScratchFolder home;
    // Empty variables count as unset, which leaves HOME to decide. The test does not create the
    // folders below it, so the write has to.
    const ScopedVariable noFile("LAMIDOR_REGISTRY", ""), noFolder("XDG_CONFIG_HOME", ""),
        user("HOME", home / "me");
    ASSERT_EQ(Set(u"Key", u"", u"text"), S_OK);
    EXPECT_EQ(ReadFile(home / "me/.config/lamidor/registry.reg"),
              kHeader + "\n[HKEY_CLASSES_ROOT]\n\n[HKEY_CLASSES_ROOT\\Key]\n@=\"text\"\n");
}

}  // namespace
