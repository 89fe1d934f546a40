// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace lumora::update {

enum class Recovery
{
    NothingToDo,
    RolledBack, // an installation was undone: the old version is complete
    Finished,   // an installation was complete: the new version stays
};

// Completes or undoes an installation that a kill interrupted, from its
// journal, then removes its backups, scratch folder and package. The caller
// holds the run directory's lock.
Recovery recoverInterruptedInstall(const std::filesystem::path& runDir);

} // namespace lumora::update
