#pragma once

#include <filesystem>
#include <functional>

namespace lumora::app {

// Runs the routine once on a thread of its own; never waited for. A thread
// that cannot be created is ignored.
void startBackgroundTask(std::function<void()> routine);

// Starts runDir/update detached, without arguments and without a shell.
void startUpdaterTask(const std::filesystem::path& runDir);

} // namespace lumora::app
