// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/install/RunDirectory.h"

#include <filesystem>
#include <string_view>

namespace lumora::update {

// The files of the run directory that are run as programs: the main program,
// the updater and the banner program.
inline constexpr std::string_view kProgramFiles[] = {RunDirectory::kMainProgram,
                                                     RunDirectory::kUpdater, RunDirectory::kBanner};

// True for a path below the run directory that names one of them.
bool isProgramFile(const std::filesystem::path& relative);

} // namespace lumora::update
