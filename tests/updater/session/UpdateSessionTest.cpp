// SPDX-License-Identifier: GPL-3.0-or-later
// The update session without any widget: a real server on 127.0.0.1, a real
// run directory with a stand-in main program, real signed packages.
#include "updater/session/UpdateSession.h"
#include "PackageFixture.h"
#include "SmallFileSystem.h"
#include "UpdateRunDirectory.h"
#include "updater/install/MainProgram.h"
#include "updater/session/PackageAddress.h"
#include "updater/session/UpdateSessionObserver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::UpdateRunDirectory;
using test::waitUntil;
using Files = UpdateRunDirectory::Files;

// Keeps what the session reports, from whichever thread it comes.
class EndRecorder final : public UpdateSessionObserver
{
public:
    void sessionEnded(const SessionResult& result) override
    {
        std::lock_guard lock(m_mutex);
        ++m_calls;
        m_result = result;
        m_ended.notify_all();
    }

    std::optional<SessionResult> wait(std::chrono::seconds limit = 30s)
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait_for(lock, limit, [this] { return m_result.has_value(); });
        return m_result;
    }

    int calls()
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::optional<SessionResult> m_result;
    int m_calls = 0;
};

unsigned modeOf(const fs::path& file)
{
    struct stat info
    {
    };
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

fs::path folderOfThisTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
}

class UpdateSessionTest : public ::testing::Test
{
protected:
    // The next version carries its own main program.
    void offerNextVersion()
    {
        m_dir.setPackage({{"Lumora", test::readFile(FAKE_LUMORA), 0100755},
                          {"readme.txt", "new readme"},
                          {"data/book.txt", "new book"},
                          {"added/notes.txt", "notes"}});
    }

    Files newFiles() const
    {
        Files files = m_dir.oldFiles();
        files["readme.txt"] = "new readme";
        files["data/book.txt"] = "new book";
        files["added/"] = "";
        files["added/notes.txt"] = "notes";
        return files;
    }

    UpdateManifest manifest(const std::string& path = "/pkg.zip")
    {
        UpdateManifest m;
        m.version = "1.0.0.2";
        m.downloadAddress = m_dir.server().address(path);
        m.signature = m_dir.signature();
        return m;
    }

    // Runs a session to its end.
    SessionResult run(const UpdaterOptions& options, const UpdateManifest& manifest)
    {
        UpdateSession session(options, manifest);
        EndRecorder recorder;
        session.start(recorder);
        const auto result = recorder.wait();
        EXPECT_TRUE(result) << "the session did not end";
        return result.value_or(SessionResult{});
    }

    std::size_t mainProgramsRunning() const
    {
        return test::runningMainPrograms(m_dir.runDir()).size();
    }

    UpdateRunDirectory m_dir{folderOfThisTest()};
};

TEST_F(UpdateSessionTest, OldMainProgramClosesBeforeTheSwapAndTheNewOneRuns)
{
    offerNextVersion();
    UpdaterOptions options = m_dir.options();
    const pid_t old = m_dir.startMainProgram();
    options.mainPid = old;
    bool oldRanDuringTheSwap = true;
    options.installHooks.onStep = [&](InstallStep step, std::size_t swapped) {
        if (step == InstallStep::Swapping && swapped == 0)
            oldRanDuringTheSwap = isMainProgramProcess(old, m_dir.runDir());
    };

    const SessionResult result = run(options, manifest());

    EXPECT_EQ(result.end, SessionEnd::Installed);
    EXPECT_TRUE(result.mainProgramRunning);
    EXPECT_FALSE(oldRanDuringTheSwap);
    EXPECT_EQ(m_dir.files(), newFiles()); // no package, journal, scratch folder or backup
    EXPECT_EQ(m_dir.starts(3), (std::vector<std::string>{"start", "terminated", "start"}));
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

TEST_F(UpdateSessionTest, MainProgramThatWillNotCloseKeepsTheOldVersionAndThePackage)
{
    offerNextVersion();
    UpdaterOptions options = m_dir.options();
    const pid_t stubborn = m_dir.startMainProgram({"--ignore-term"});
    options.mainPid = stubborn;
    options.mainStopTimeout = 300ms;

    const SessionResult first = run(options, manifest());

    EXPECT_EQ(first.end, SessionEnd::MainProgramKept);
    EXPECT_TRUE(first.mainProgramRunning);
    Files kept = m_dir.oldFiles();
    kept["temp.zip"] = test::readFile(m_dir.runDir().parent_path() / "package.zip");
    EXPECT_EQ(m_dir.files(), kept);
    EXPECT_EQ(test::runningMainPrograms(m_dir.runDir()), std::vector<pid_t>{stubborn});

    // Once it is closed, the next attempt installs the kept package without
    // downloading it again.
    test::endMainPrograms(m_dir.runDir());
    const int downloads = m_dir.server().packageRequests();
    const SessionResult second = run(options, manifest());
    EXPECT_EQ(second.end, SessionEnd::Installed);
    EXPECT_EQ(m_dir.server().packageRequests(), downloads);
    EXPECT_EQ(m_dir.files(), newFiles());
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

// New versions that do not start: the old one comes back and runs.
struct BrokenVersionCase
{
    const char* name;
    const char* program; // the new version's main program
};

void PrintTo(const BrokenVersionCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenVersionTest : public UpdateSessionTest,
                          public ::testing::WithParamInterface<BrokenVersionCase>
{
};

TEST_P(BrokenVersionTest, OldVersionComesBackAndRuns)
{
    m_dir.setPackage({{"Lumora", GetParam().program, 0100755},
                      {"readme.txt", "new readme"},
                      {"added/notes.txt", "notes"}});
    UpdaterOptions options = m_dir.options();
    options.mainPid = m_dir.startMainProgram();

    const SessionResult result = run(options, manifest());

    EXPECT_EQ(result.end, SessionEnd::RolledBack);
    EXPECT_TRUE(result.mainProgramRunning);
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
    EXPECT_EQ(m_dir.starts(3), (std::vector<std::string>{"start", "terminated", "start"}));
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

const BrokenVersionCase kBroken[] = {
    {"ExitsAtOnce", "#!/bin/sh\nexit 3\n"},
    {"CannotBeExecuted", "\x7f"
                         "ELF but not really"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenVersionTest, ::testing::ValuesIn(kBroken),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UpdateSessionTest, PackageMadeOnWindowsGetsReadableFilesAndRunnablePrograms)
{
    ASSERT_EQ(::chmod((m_dir.runDir() / "readme.txt").c_str(), 0600), 0);
    // No Unix mode bits at all, as a zip tool on Windows writes them.
    m_dir.setPackage({{"Lumora", test::readFile(FAKE_LUMORA), 0},
                      {"LumoraBanner", "banner program", 0},
                      {"readme.txt", "new readme", 0},
                      {"added/notes.txt", "notes", 0}});

    const SessionResult result = run(m_dir.options(), manifest());

    EXPECT_EQ(result.end, SessionEnd::Installed);
    EXPECT_EQ(modeOf(m_dir.runDir() / "Lumora"), 0755u) << "keeps the mode of the old program";
    EXPECT_EQ(modeOf(m_dir.runDir() / "LumoraBanner"), 0755u);
    EXPECT_EQ(modeOf(m_dir.runDir() / "readme.txt"), 0600u);
    EXPECT_EQ(modeOf(m_dir.runDir() / "added" / "notes.txt"), 0644u);
    EXPECT_EQ(mainProgramsRunning(), 1u);
}

TEST_F(UpdateSessionTest, FinalErrorEndsAtOnceWithItsCause)
{
    UpdaterOptions options = m_dir.options();
    // Retried even once, the session would not end within the test's wait.
    options.maxRetries = 999;
    options.retryPause = std::chrono::hours(1);

    const SessionResult result = run(options, manifest("/missing.zip"));

    EXPECT_EQ(result.end, SessionEnd::DownloadFailed);
    EXPECT_EQ(result.download.error, DownloadError::Refused);
    EXPECT_NE(result.download.message.find("404"), std::string::npos) << result.download.message;
    EXPECT_FALSE(result.mainProgramRunning);
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
}

TEST_F(UpdateSessionTest, RetriesAreReportedWhileTheServerIsAway)
{
    UpdaterOptions options = m_dir.options();
    options.maxRetries = 999;
    options.retryPause = 20ms;
    m_dir.server().setFailuresBeforeServing(1000000);
    UpdateSession session(options, manifest("/flaky.zip"));
    EndRecorder recorder;
    session.start(recorder);

    EXPECT_TRUE(waitUntil([&] { return session.progress().retry >= 2; }));
    EXPECT_TRUE(session.cancel());
    EXPECT_EQ(m_dir.files(), m_dir.oldFiles());
    EXPECT_EQ(recorder.calls(), 0);
}

TEST_F(UpdateSessionTest, RetryIsNoLongerShownOnceTheServerAnswers)
{
    offerNextVersion();
    UpdaterOptions options = m_dir.options();
    options.maxRetries = 5;
    m_dir.server().setFailuresBeforeServing(2);
    UpdateSession session(options, manifest("/flaky.zip"));
    EndRecorder recorder;
    session.start(recorder);

    ASSERT_TRUE(recorder.wait());
    EXPECT_EQ(recorder.wait()->end, SessionEnd::Installed);
    const SessionProgress progress = session.progress();
    EXPECT_EQ(progress.retry, 0);
    EXPECT_EQ(progress.done, progress.total);
    EXPECT_GT(progress.total, 0);
}

TEST_F(UpdateSessionTest, CancelDuringTheDownloadStopsItAndRemovesTheFile)
{
    m_dir.setPackageBytes(std::string(400 * 1024, 'z'));
    UpdateSession session(m_dir.options(), manifest("/slow.zip"));
    EndRecorder recorder;
    session.start(recorder);
    ASSERT_TRUE(waitUntil(
        [&] { return m_dir.server().slowTransferStarted() && session.progress().done > 0; }));

    EXPECT_TRUE(session.cancel());

    EXPECT_EQ(m_dir.files(), m_dir.oldFiles()); // no temp.zip, no scratch folder
    EXPECT_TRUE(waitUntil([&] { return m_dir.server().slowTransferAbandoned(); }));
    EXPECT_EQ(recorder.calls(), 0);
}

TEST_F(UpdateSessionTest, InstallationUnderWayCannotBeCancelled)
{
    offerNextVersion();
    UpdaterOptions options = m_dir.options();
    std::optional<bool> cancelled;
    UpdateSession* running = nullptr;
    options.installHooks.onStep = [&](InstallStep step, std::size_t) {
        if (step == InstallStep::Prepared)
            cancelled = running->cancel();
    };
    UpdateSession session(options, manifest());
    running = &session;
    EndRecorder recorder;
    session.start(recorder);

    ASSERT_TRUE(recorder.wait());
    EXPECT_EQ(cancelled, false);
    EXPECT_EQ(recorder.wait()->end, SessionEnd::Installed);
    EXPECT_EQ(m_dir.files(), newFiles());
}

TEST_F(UpdateSessionTest, LeftoverOfAnotherDownloadIsReplacedByTheRealPackage)
{
    offerNextVersion();
    test::writeFile(m_dir.runDir() / "temp.zip", "half of something else");

    const SessionResult result = run(m_dir.options(), manifest());

    EXPECT_EQ(result.end, SessionEnd::Installed);
    EXPECT_EQ(m_dir.files(), newFiles());
}

// The run directory's disk fills up while the package arrives: the user is
// told why, and the old version stays as it was, without the partial package.
TEST(UpdateSessionOnASmallDisk, DiskFillingUpDuringTheDownloadIsToldAndTheOldFilesStay)
{
    const test::SmallFileSystem disk(folderOfThisTest() / "disk", 80 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    UpdateRunDirectory dir(disk.path() / "update");
    dir.setPackage({{"readme.txt", "new readme"}, {"data/big.bin", std::string(512 << 10, 'b')}});
    UpdateManifest manifest;
    manifest.version = "1.0.0.2";
    manifest.downloadAddress = dir.server().address("/slow.zip");
    manifest.signature = dir.signature();
    UpdateSession session(dir.options(), manifest);
    EndRecorder recorder;
    session.start(recorder);
    ASSERT_TRUE(waitUntil([&] { return session.progress().done > 0; }));

    disk.fill();

    const auto result = recorder.wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->end, SessionEnd::DownloadFailed);
    EXPECT_EQ(result->download.error, DownloadError::WriteFailed);
    EXPECT_NE(result->download.message.find("磁盘空间不足"), std::string::npos)
        << result->download.message;
    EXPECT_EQ(dir.files(), dir.oldFiles());
}

TEST(PackageAddress, TrimsSpacesAndIdeographicSpacesOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  http://h/p.zip  ", "http://h/p.zip"},
        {"\xE3\x80\x80 http://h/p.zip\xE3\x80\x80", "http://h/p.zip"},
        {"\thttp://h/p.zip\n", "\thttp://h/p.zip\n"},
        {"http://h/a b.zip", "http://h/a b.zip"},
        {"   ", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(trimPackageAddress(in), out) << in;
}

} // namespace
} // namespace lumora::update
