// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/install/InstallJournal.h"

#include <cstddef>
#include <filesystem>
#include <functional>

namespace lumora::update {

// The points an installation passes; a test may stop it at any of them.
enum class InstallStep
{
    Prepared,  // unpacked, planned, backups made; the run directory untouched
    Swapping,  // the journal says so; called again after every file swapped in
    Installed, // every file in place, the journal says so
    Cleaning,  // the scratch folder is gone, the journal not yet
};

struct InstallHooks
{
    std::function<void(InstallStep step, std::size_t filesSwapped)> onStep;
};

// The steps below work from the journal alone, so that a start after a crash
// can run them as well as the installation that wrote it.

// The scratch folder's parts: the unpacked package and the backups.
std::filesystem::path unpackedFolder(const std::filesystem::path& runDir,
                                     const InstallJournal& journal);
std::filesystem::path backupFolder(const std::filesystem::path& runDir,
                                   const InstallJournal& journal);

// Before anything of the run directory changes: gives each unpacked file its
// permissions, flushes it to disk and keeps a backup of every file it
// replaces (a second link, so the file itself never moves). False when a
// backup cannot be made.
bool prepareFiles(const std::filesystem::path& runDir, const InstallJournal& journal);

// Records the swap in the journal, makes the new folders and renames every
// file into place, flushes the folders and records the end. False when
// something cannot be done; the caller then restores the backups.
bool swapFiles(const std::filesystem::path& runDir, InstallJournal& journal,
               const InstallHooks& hooks);

// Records the rollback in the journal, puts every replaced file back from its
// backup and removes what was added. Safe to run again after it was
// interrupted; false when a file could not be put back (the backups then stay
// for the next start).
bool restoreBackups(const std::filesystem::path& runDir, InstallJournal& journal);

// Removes the scratch folder (backups included), the package and temp.zip,
// then the journal.
void removeLeftovers(const std::filesystem::path& runDir, const InstallJournal& journal,
                     const InstallHooks& hooks = {});

} // namespace lumora::update
