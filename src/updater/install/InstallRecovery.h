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

// The main program's first step, before it reads any file of its run
// directory: an interrupted installation is finished or undone as the updater
// would at its start, unless an updater holds the run directory (that one is
// under way and finishes its own). When that put another main program in
// place of the one running, the process runs that one instead, with the same
// arguments, so that only the files of one version are ever run together.
void recoverBeforeStart(const std::filesystem::path& runDir, char** argv);

// True when this process runs the file at `program`, not one that has been
// replaced since it started.
bool runsFrom(const std::filesystem::path& program);

} // namespace lumora::update
