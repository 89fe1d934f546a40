// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/TerminationSignal.h"

#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace lumora::app {
namespace {

TEST(TerminationSignal, SigtermRunsTheHandlerOnTheEventLoop)
{
    int calls = 0;
    TerminationSignal termination([&calls] { ++calls; });

    ::raise(SIGTERM);    // would end the test binary without the bridge
    EXPECT_EQ(calls, 0); // not inside the signal handler
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }, 2000));
    ::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 2; }, 2000));
}

// The real program in a copy of its run directory (without the updater, so
// that none is started): SIGTERM ends it through its normal exit.
TEST(TerminationSignal, LumoraEndsCleanlyOnSigterm)
{
    namespace fs = std::filesystem;
    const fs::path runDir = fs::path(LUMORA_TEST_TMP) / "run dir";
    fs::remove_all(runDir);
    fs::create_directories(runDir);
    for (const char* file : {"Lumora", "六十四.db"})
        fs::copy_file(fs::path(LUMORA_RUN_DIR) / file, runDir / file);
    std::ofstream(runDir / "vemt.she") << "left over";

    const std::string program = (runDir / "Lumora").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // update.ini is written while the main window is created, after Lumora
    // watches for SIGTERM: once it is there, the signal is never lost.
    ASSERT_TRUE(test::waitUntil([&] { return fs::exists(runDir / "update.ini"); },
                                std::chrono::seconds(10)));

    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(runDir / "vemt.she")); // the exit clean-up ran
}

} // namespace
} // namespace lumora::app
