// SPDX-License-Identifier: GPL-3.0-or-later
// The update program itself, started as Lumora starts it, on Qt's offscreen
// platform: one updater per run directory, and the start after an
// installation that was killed.
#include "ChildProcess.h"
#include "PackageFixture.h"
#include "UpdateRunDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::UpdateRunDirectory;
using test::waitUntil;
using Files = UpdateRunDirectory::Files;

fs::path folderOfThisTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
}

class UpdateProgramTest : public ::testing::Test
{
protected:
    UpdateProgramTest()
    {
        fs::copy_file(UPDATE_PROGRAM, m_dir.runDir() / "update");
        m_before = m_dir.files();
    }

    std::unique_ptr<ChildProcess> startUpdater()
    {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{(m_dir.runDir() / "update").string()},
            std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"});
    }

    UpdateRunDirectory m_dir{folderOfThisTest()};
    Files m_before;
};

TEST_F(UpdateProgramTest, SecondUpdaterEndsQuietlyWhileOneRuns)
{
    auto first = startUpdater();
    // It holds the lock before it asks for the manifest, and then waits at
    // the offer that nobody answers here.
    ASSERT_TRUE(waitUntil([&] { return m_dir.server().manifestRequests() == 1; }));

    auto second = startUpdater();
    EXPECT_EQ(second->wait(10s), 0);
    EXPECT_EQ(m_dir.server().manifestRequests(), 1) << "the second one checked too";
    EXPECT_EQ(first->wait(0ms), -1) << "the first one is still at its offer";

    // The lock goes with the process, however it ends.
    first->kill();
    m_dir.setManifest("1.0.0.1", "/pkg.zip");
    auto third = startUpdater();
    EXPECT_EQ(third->wait(10s), 0);
    EXPECT_EQ(m_dir.server().manifestRequests(), 2);
}

class KilledInCopyPhaseTest : public UpdateProgramTest, public ::testing::WithParamInterface<int>
{
protected:
    // An installation killed once it has swapped in that many files.
    void installKilledAfter(int files);
};

void KilledInCopyPhaseTest::installKilledAfter(int files)
{
    const fs::path package = m_dir.runDir() / "temp.zip";
    m_dir.setPackage({{"readme.txt", "new readme"},
                      {"data/book.txt", "new book"},
                      {"added/notes.txt", "notes"},
                      {"added/more.txt", "more"}});
    fs::copy_file(m_dir.runDir().parent_path() / "package.zip", package);

    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    ChildProcess installer({INSTALL_UNTIL, m_dir.runDir().string(), package.string(),
                            m_dir.signature(), m_dir.keys().publicKeyHex, std::to_string(files)},
                           {}, pipe[1]);
    ::close(pipe[1]);
    char said[16] = {};
    ASSERT_GT(::read(pipe[0], said, sizeof said - 1), 0) << "the installation never got there";
    ::close(pipe[0]);
    EXPECT_STREQ(said, "stopped\n");
    installer.kill(); // SIGKILL in the middle of the copy
    ASSERT_TRUE(fs::exists(m_dir.runDir() / "update.journal"));
}

// Started by hand after the kill, when no Lumora runs: the old version comes
// back whole, and the updater starts it.
TEST_P(KilledInCopyPhaseTest, NextStartOfTheUpdaterLeavesTheOldVersionWholeAndRunning)
{
    ASSERT_NO_FATAL_FAILURE(installKilledAfter(GetParam()));

    m_dir.setManifest("1.0.0.1", "/pkg.zip"); // nothing newer is offered
    auto updater = startUpdater();
    EXPECT_EQ(updater->wait(15s), 0);

    EXPECT_EQ(m_dir.files(), m_before); // no journal, scratch folder, backup or package
    EXPECT_EQ(m_dir.starts(1), std::vector<std::string>{"start"});
    EXPECT_EQ(test::runningMainPrograms(m_dir.runDir()).size(), 1u);
}

TEST_F(KilledInCopyPhaseTest, UpdaterThatRolledBackStartsNoSecondLumora)
{
    ASSERT_NO_FATAL_FAILURE(installKilledAfter(1));
    const pid_t running = m_dir.startMainProgram();

    m_dir.setManifest("1.0.0.1", "/pkg.zip");
    auto updater = startUpdater();
    EXPECT_EQ(updater->wait(15s), 0);

    EXPECT_EQ(m_dir.files(), m_before);
    EXPECT_EQ(test::runningMainPrograms(m_dir.runDir()), std::vector<pid_t>{running});
    EXPECT_EQ(m_dir.starts(), std::vector<std::string>{"start"});
}

INSTANTIATE_TEST_SUITE_P(FilesSwapped, KilledInCopyPhaseTest, ::testing::Values(0, 1, 3, 4));

} // namespace
} // namespace lumora::update
