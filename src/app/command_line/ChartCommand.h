// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace lumora::app {

struct CommandLine;

// --cast … --chart: the cast made at its moment and saved to the journal as
// the cast window would, and its chart printed on standard output (as text in
// the classical layout, or with --json as one JSON object), without any
// window or display. A journal that cannot take the cast is said on standard
// error; the exit code.
int runChartCommand(const CommandLine& line, const std::filesystem::path& runDir);

} // namespace lumora::app
