// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/install/InstallJournal.h"

#include <filesystem>
#include <vector>

namespace lumora::update {

// What bringing an unpacked package over the run directory takes.
struct InstallPlan
{
    std::vector<std::filesystem::path> newFolders; // relative, parents first
    std::vector<JournalFile> files;                // in install order
};

struct PlanReport
{
    bool ok = true;
    std::filesystem::path conflict; // relative path that cannot be installed
};

// Plans the files and folders of source over runDir: all files of a folder
// before its subfolders, depth first, in the order the file system lists them;
// folders whose name begins with "." are left out. Fails, touching nothing,
// where a folder stands in the way of a file or a file in the way of a folder,
// or where a folder of the run directory cannot be written.
PlanReport planInstall(const std::filesystem::path& source, const std::filesystem::path& runDir,
                       InstallPlan& plan);

} // namespace lumora::update
