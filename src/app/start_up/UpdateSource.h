// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace lumora::app {

// Who brings new versions. A run directory (build/run, an unpacked archive)
// updates itself: update.ini beside the programs, the updater started at each
// start. A copy installed for the system, which its user cannot write, or a
// build without the self-updater, is updated by the package manager, and Lumora
// then writes nothing beside its programs.
enum class UpdateSource
{
    SelfUpdater,
    PackageManager,
};

UpdateSource updateSourceOf(const std::filesystem::path& runDir, bool selfUpdateBuilt);

// What the about box and --version say of a copy the package manager updates.
std::string packageManagerNote();

// The directory of the running program, known before any Qt application
// exists; empty when it cannot be found.
std::filesystem::path executableDirectory();

} // namespace lumora::app
