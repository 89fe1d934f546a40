// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace lumora::app {

struct CommandLine;

// --export-journal and --import-journal, without any window: what was done on
// standard output, a failure on standard error; the exit code.
int runJournalCommand(const CommandLine& line, const std::filesystem::path& runDir);

} // namespace lumora::app
