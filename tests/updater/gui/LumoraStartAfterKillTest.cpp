// SPDX-License-Identifier: GPL-3.0-or-later
// The real Lumora started as a user starts it, after an installation that
// replaced Lumora itself was killed in the middle: the interrupted
// installation is undone before Lumora reads its run directory, and the one
// Lumora that runs is the old program over the old files.
#include "ChildProcess.h"
#include "PackageFixture.h"
#include "updater/install/PackageInstaller.h"
#include "updater/install/PackageSignature.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora::update {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

class LumoraStartAfterKillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = test::testFolder(LUMORA_TEST_TMP, info->test_suite_name(), info->name());
        m_runDir = m_dir / "run dir";
        test::endMainPrograms(m_runDir); // left by an earlier run that was stopped
        fs::create_directories(m_runDir);
        fs::copy_file(LUMORA_PROGRAM, m_runDir / "Lumora");
        fs::copy_file(fs::path(LUMORA_RUN_DIR) / "六十四.db", m_runDir / "六十四.db");
        fs::copy(fs::path(LUMORA_RUN_DIR) / "fonts", m_runDir / "fonts",
                 fs::copy_options::recursive);
        test::writeFile(m_runDir / "readme.txt", "old readme");
        test::writeFile(m_runDir / "data" / "book.txt", "old book");
        m_oldFiles = files();
        // The next version's Lumora: the same program with bytes of its own.
        m_newProgram = m_oldFiles.at("Lumora") + "\nnext version\n";
    }

    void TearDown() override { test::endMainPrograms(m_runDir); }

    // The run directory without what a start of Lumora writes into it.
    Files files() const
    {
        Files now = test::snapshot(m_runDir);
        now.erase("update.ini");
        now.erase("update.lock");
        return now;
    }

    // Installs the next version in a child process that is killed once
    // Lumora has been replaced, the other files still to come.
    void installKilledAfterTheProgram()
    {
        const fs::path zip = m_dir / "package.zip";
        test::writeZip(zip, {{"Lumora", m_newProgram, 0100755},
                             {"readme.txt", "new readme"},
                             {"data/book.txt", "new book"}});
        const KeyPair keys = generateKeyPair();
        const InstallRequest request{m_runDir, zip, signPackage(zip, keys.secretKeyHex).value(),
                                     keys.publicKeyHex};
        const auto newSize = m_newProgram.size();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallHooks hooks;
            hooks.onStep = [&](InstallStep step, std::size_t) {
                std::error_code ec;
                if (step == InstallStep::Swapping &&
                    fs::file_size(m_runDir / "Lumora", ec) == newSize)
                    ::raise(SIGKILL);
            };
            installPackage(request, hooks);
            ::_exit(0); // Lumora was never replaced
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed";
        ASSERT_EQ(test::readFile(m_runDir / "Lumora"), m_newProgram);
        ASSERT_TRUE(fs::exists(m_runDir / "update.journal"));
    }

    fs::path m_dir;
    fs::path m_runDir;
    Files m_oldFiles;
    std::string m_newProgram;
};

TEST_F(LumoraStartAfterKillTest, OneLumoraRunsTheFilesOfOneVersion)
{
    installKilledAfterTheProgram();

    // As a user starts it: no arguments, no updater around. Its settings, its
    // journal and the font cache of this copy stay in the test's folder.
    const fs::path home = m_dir / "home";
    test::writeFile(home / "fonts.conf",
                    "<?xml version=\"1.0\"?><fontconfig><cachedir>" + (home / "cache").string() +
                        "</cachedir><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                        "</fontconfig>\n");
    test::ChildProcess lumora(
        {(m_runDir / "Lumora").string()},
        {"LUMORA_BANNER_ADDRESS=", "XDG_CONFIG_HOME=" + (home / "config").string(),
         "XDG_DATA_HOME=" + (home / "data").string(),
         "FONTCONFIG_FILE=" + (home / "fonts.conf").string(), "QT_QPA_PLATFORM=offscreen"});
    // It writes update.ini while it makes its window: past its start by then.
    ASSERT_TRUE(test::waitUntil([&] { return fs::exists(m_runDir / "update.ini"); }))
        << "Lumora did not start";

    EXPECT_EQ(test::runningMainPrograms(m_runDir), std::vector<pid_t>{lumora.pid()});
    EXPECT_TRUE(test::readFile("/proc/" + std::to_string(lumora.pid()) + "/exe") ==
                m_oldFiles.at("Lumora"))
        << "the Lumora running is not the old program";
    const Files now = files();
    for (const auto& [path, content] : now)
        EXPECT_TRUE(m_oldFiles.contains(path) && m_oldFiles.at(path) == content)
            << path << ": not the old version's";
    for (const auto& [path, content] : m_oldFiles)
        EXPECT_TRUE(now.contains(path)) << path << ": gone";
    EXPECT_EQ(lumora.wait(0ms), -1) << "Lumora ended";
}

} // namespace
} // namespace lumora::update
