// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/BackgroundTasks.h"

#include "support/TestFiles.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

fs::path freshDir(const std::string& name)
{
    return lumora::test::freshDirectory(LUMORA_TEST_TMP, name);
}

// An "update" that records its arguments and environment, then ends.
void writeRecordingUpdater(const fs::path& runDir)
{
    const fs::path program = runDir / "update";
    std::ofstream(program)
        << "#!/bin/sh\n"
           "echo \"$# $LUMORA_MAIN_PID\" > \"$(dirname \"$0\")/started.txt.new\"\n"
           "mv \"$(dirname \"$0\")/started.txt.new\" \"$(dirname \"$0\")/started.txt\"\n";
    fs::permissions(program, fs::perms::owner_all);
}

std::string waitForFile(const fs::path& path)
{
    lumora::test::waitUntil([&] { return fs::exists(path); }, 5s);
    return lumora::test::readFile(path);
}

TEST(BackgroundTasks, RoutineRunsOnAThreadOfItsOwn)
{
    std::atomic<bool> ran{false};
    std::atomic<bool> otherThread{false};
    const auto caller = std::this_thread::get_id();
    lumora::app::startBackgroundTask([&] {
        otherThread = std::this_thread::get_id() != caller;
        ran = true;
    });
    EXPECT_TRUE(lumora::test::waitUntil([&] { return ran.load(); }, 5s));
    EXPECT_TRUE(otherThread);
}

TEST(BackgroundTasks, UpdaterStartsFromAPathWithBlanksWithoutArguments)
{
    const fs::path runDir = freshDir("run dir with  blanks");
    writeRecordingUpdater(runDir);
    EXPECT_TRUE(lumora::app::startUpdater(runDir));
    EXPECT_EQ(waitForFile(runDir / "started.txt"), "0 " + std::to_string(::getpid()) + "\n");
    // The intermediate child is reaped and the updater is not our child: no zombie.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(BackgroundTasks, UpdaterTaskStartsItInTheBackground)
{
    const fs::path runDir = freshDir("task");
    writeRecordingUpdater(runDir);
    lumora::app::startUpdaterTask(runDir);
    EXPECT_FALSE(waitForFile(runDir / "started.txt").empty());
}

TEST(BackgroundTasks, MissingUpdaterIsIgnored)
{
    const fs::path runDir = freshDir("no updater");
    EXPECT_FALSE(lumora::app::startUpdater(runDir));
    // The updater task's routine on a background thread: nothing to see, nothing to crash.
    std::atomic<bool> done{false};
    lumora::app::startBackgroundTask([&] {
        lumora::app::startUpdater(runDir);
        done = true;
    });
    EXPECT_TRUE(lumora::test::waitUntil([&] { return done.load(); }, 5s));
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

} // namespace
