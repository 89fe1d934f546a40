// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace lumora::update {

// The name of the environment variable through which the main program that
// started the updater passes its process id.
inline constexpr const char* kMainPidVariable = "LUMORA_MAIN_PID";

// Starts runDir/Lumora without arguments and without waiting for it; its
// process id, or nullopt when it cannot be started.
std::optional<pid_t> startMainProgram(const std::filesystem::path& runDir);

// Watches a main program this updater started for the given time; false when
// it ended before (a version that does not start).
bool keepsRunning(pid_t pid, std::chrono::milliseconds time);

// The process id from LUMORA_MAIN_PID, when it is a plain positive number.
std::optional<pid_t> mainProgramPidFromEnvironment();

// True while pid is a running process of runDir/Lumora (a reused process id
// belongs to another program and does not count).
bool isMainProgramProcess(pid_t pid, const std::filesystem::path& runDir);

// The processes that run runDir/Lumora now.
std::vector<pid_t> runningMainPrograms(const std::filesystem::path& runDir);

// Asks the main program to close (SIGTERM) and waits until it has ended, at
// most timeout; true when it is gone.
bool stopMainProgram(pid_t pid, const std::filesystem::path& runDir,
                     std::chrono::milliseconds timeout);

} // namespace lumora::update
