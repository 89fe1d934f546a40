// SPDX-License-Identifier: GPL-3.0-or-later
// An installation stopped by SIGKILL at each of its steps, in a child process,
// and the start after it: the run directory ends with one whole version and
// nothing left over.
#include "PackageFixture.h"
#include "updater/install/InstallJournal.h"
#include "updater/install/PackageInstaller.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/RunDirectoryLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using test::snapshot;
using test::writeFile;
using Files = std::map<std::string, std::string>;

class InstallRecoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_runDir = test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name()) / "run";
        for (const auto& [path, content] : oldFiles())
            if (!path.ends_with('/'))
                writeFile(m_runDir / path, content);
        const fs::path zip = m_runDir / "temp.zip";
        test::writeZip(zip, {{"readme.txt", "new readme"},
                             {"fresh.txt", "new file"},
                             {"data/book.txt", "new book"},
                             {"added/deep/notes.txt", "new folder"},
                             {"data/index.txt", "new index"}});
        const KeyPair keys = generateKeyPair();
        m_request = {m_runDir, zip, signPackage(zip, keys.secretKeyHex).value(), keys.publicKeyHex};
    }

    static Files oldFiles()
    {
        return {{"readme.txt", "old readme"},
                {"keep.txt", "kept"},
                {"data/", ""},
                {"data/book.txt", "old book"}};
    }

    static Files newFiles()
    {
        Files files = oldFiles();
        files["readme.txt"] = "new readme";
        files["fresh.txt"] = "new file";
        files["data/book.txt"] = "new book";
        files["data/index.txt"] = "new index";
        files["added/"] = "";
        files["added/deep/"] = "";
        files["added/deep/notes.txt"] = "new folder";
        return files;
    }

    // Installs in a child process that kills itself with SIGKILL when the
    // installation reaches the step.
    void installKilledAt(InstallStep step, std::size_t swapped)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallHooks hooks;
            hooks.onStep = [&](InstallStep reached, std::size_t count) {
                if (reached == step && count == swapped)
                    ::raise(SIGKILL);
            };
            installPackage(m_request, hooks);
            ::_exit(0); // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step not reached";
    }

    fs::path m_runDir;
    InstallRequest m_request;
};

struct KillCase
{
    const char* name;
    InstallStep step;
    std::size_t swapped;
    Recovery recovery;
    bool newVersion;
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.name;
}

class KilledInstallTest : public InstallRecoveryTest, public ::testing::WithParamInterface<KillCase>
{
};

TEST_P(KilledInstallTest, NextStartLeavesOneWholeVersionAndNothingElse)
{
    const KillCase& c = GetParam();
    installKilledAt(c.step, c.swapped);
    const Files killed = snapshot(m_runDir);
    EXPECT_TRUE(killed.contains("update.journal")) << "killed before the journal was written";

    EXPECT_EQ(recoverInterruptedInstall(m_runDir), c.recovery);

    // No journal, scratch folder, backup or package left.
    EXPECT_EQ(snapshot(m_runDir), c.newVersion ? newFiles() : oldFiles());
    EXPECT_EQ(recoverInterruptedInstall(m_runDir), Recovery::NothingToDo);
}

const KillCase kKills[] = {
    {"Unpacked", InstallStep::Prepared, 0, Recovery::NothingToDo, false},
    {"JournalWritten", InstallStep::Swapping, 0, Recovery::RolledBack, false},
    {"OneFileSwapped", InstallStep::Swapping, 1, Recovery::RolledBack, false},
    {"ThreeFilesSwapped", InstallStep::Swapping, 3, Recovery::RolledBack, false},
    {"AllFilesSwapped", InstallStep::Swapping, 5, Recovery::RolledBack, false},
    {"Installed", InstallStep::Installed, 5, Recovery::Finished, true},
    {"ScratchRemoved", InstallStep::Cleaning, 5, Recovery::Finished, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, KilledInstallTest, ::testing::ValuesIn(kKills),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InstallRecoveryTest, RollbackThatWasItselfInterruptedCompletes)
{
    installKilledAt(InstallStep::Swapping, 3);
    // A first recovery put one file back and died.
    InstallJournal journal = readJournal(m_runDir).value();
    journal.state = JournalState::RollingBack;
    ASSERT_TRUE(writeJournal(m_runDir, journal));
    fs::rename(m_runDir / journal.scratch / "old" / "readme.txt", m_runDir / "readme.txt");

    EXPECT_EQ(recoverInterruptedInstall(m_runDir), Recovery::RolledBack);
    EXPECT_EQ(snapshot(m_runDir), oldFiles());
}

TEST_F(InstallRecoveryTest, JournalNotWrittenByUsTouchesNothing)
{
    writeFile(m_runDir / "update.journal", "state swapping\nscratch data\nreplace keep.txt\n");

    EXPECT_EQ(recoverInterruptedInstall(m_runDir), Recovery::NothingToDo);
    Files expected = oldFiles();
    expected["temp.zip"] = test::readFile(m_request.package);
    EXPECT_EQ(snapshot(m_runDir), expected);
}

TEST(InstallJournalText, ReadsBackWhatItWrote)
{
    InstallJournal journal;
    journal.state = JournalState::Swapping;
    journal.scratch = "temp-0123456789ab";
    journal.package = "temp(1).zip";
    journal.newFolders = {"added", "added/深"};
    journal.files = {{"readme.txt", true}, {"added/深/a\nb\\c.txt", false}};

    const auto read = parseJournal(formatJournal(journal));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, journal.state);
    EXPECT_EQ(read->scratch, journal.scratch);
    EXPECT_EQ(read->package, journal.package);
    EXPECT_EQ(read->newFolders, journal.newFolders);
    ASSERT_EQ(read->files.size(), 2u);
    EXPECT_EQ(read->files[1].relative, journal.files[1].relative);
    EXPECT_TRUE(read->files[0].replaces);
    EXPECT_FALSE(read->files[1].replaces);

    // A package outside the run directory is recorded without a name.
    journal.package.clear();
    const auto withoutPackage = parseJournal(formatJournal(journal));
    ASSERT_TRUE(withoutPackage);
    EXPECT_EQ(withoutPackage->package, "");
}

TEST(InstallJournalText, RefusesWhatItDidNotWrite)
{
    const std::string head = "lumora install journal 1\nstate swapping\nscratch temp-1\n";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no header", "state swapping\nscratch temp-1\nend\n"},
        {"no end (cut short)", head + "add a.txt\n"},
        {"text after the end", head + "end\nadd a.txt\n"},
        {"no scratch", "lumora install journal 1\nstate swapping\nend\n"},
        {"no state", "lumora install journal 1\nscratch temp-1\nend\n"},
        {"unknown state", "lumora install journal 1\nstate done\nscratch temp-1\nend\n"},
        {"unknown line", head + "delete a.txt\nend\n"},
        {"scratch with a folder", "lumora install journal 1\nstate swapping\nscratch a/b\nend\n"},
        {"scratch is the parent", "lumora install journal 1\nstate swapping\nscratch ..\nend\n"},
        {"path leaving the run directory", head + "replace ../outside.txt\nend\n"},
        {"absolute path", head + "add /etc/passwd\nend\n"},
        {"folder leaving it", head + "folder a/../../b\nend\n"},
        {"bad escape", head + "add a\\q\nend\n"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(parseJournal(text)) << name;
}

TEST(RunDirectoryLockTest, OneHolderAtATimeAndNotInheritedByPrograms)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "lock");
    pid_t sleeper = 0;
    {
        const RunDirectoryLock first(dir);
        ASSERT_EQ(first.status(), RunDirectoryLock::Status::Held);
        EXPECT_EQ(RunDirectoryLock(dir).status(), RunDirectoryLock::Status::Busy);
        // A program started while the lock is held, such as the new main
        // program, outlives it without keeping it.
        char* argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
        ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
    }
    EXPECT_EQ(RunDirectoryLock(dir).status(), RunDirectoryLock::Status::Held);
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

TEST(RunDirectoryLockTest, ReadOnlyRunDirectoryIsSaidSo)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "read-only");
    const test::UnwritableDirectory readOnly(dir);
    if (!readOnly.ok())
        GTEST_SKIP() << "cannot make a directory unwritable here";
    EXPECT_EQ(RunDirectoryLock(dir).status(), RunDirectoryLock::Status::Unwritable);
}

} // namespace
} // namespace lumora::update
