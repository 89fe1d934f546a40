// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

namespace lumora::app {

// Runs the routine once on a thread of its own; never waited for. A thread
// that cannot be created is ignored.
void startBackgroundTask(std::function<void()> routine);

// The banner task: the banner's routine (issue its navigate request) as a
// background task.
void startBannerTask(std::function<void()> bannerRoutine);

// Starts runDir/update detached, without arguments and without a shell, from a
// background task that waits at most 1000 ms for the start. The child gets
// LUMORA_MAIN_PID=<this process id> in its environment. Failures are ignored.
void startUpdaterTask(const std::filesystem::path& runDir);

// The updater task's routine, run on the calling thread. True when the program
// was started.
bool startUpdater(const std::filesystem::path& runDir);

} // namespace lumora::app
