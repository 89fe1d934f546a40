// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/InstallPlan.h"

#include <unistd.h>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

bool isWritableFolder(const fs::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool planFolder(const fs::path& source, const fs::path& runDir, const fs::path& relative,
                InstallPlan& plan, fs::path& conflict)
{
    const fs::path target = runDir / relative;
    std::error_code ec;
    const bool isNew = !fs::exists(fs::symlink_status(target, ec));
    if (isNew && relative.empty()) {
        return false; // no run directory
    } else if (isNew) {
        plan.newFolders.push_back(relative);
    } else if (!fs::is_directory(target, ec) || !isWritableFolder(target)) {
        conflict = relative;
        return false;
    }

    std::vector<fs::path> subfolders;
    for (fs::directory_iterator it(source / relative, ec), end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const fs::path name = it->path().filename();
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            if (!name.string().starts_with('.'))
                subfolders.push_back(name);
            continue;
        }
        const auto status = isNew ? fs::file_status() : fs::symlink_status(target / name, ec);
        if (fs::is_directory(status)) {
            conflict = relative / name;
            return false;
        }
        plan.files.push_back({relative / name, fs::exists(status)});
    }
    if (ec) {
        conflict = relative;
        return false;
    }
    for (const auto& name : subfolders)
        if (!planFolder(source, runDir, relative / name, plan, conflict))
            return false;
    return true;
}

} // namespace

PlanReport planInstall(const fs::path& source, const fs::path& runDir, InstallPlan& plan)
{
    plan = {};
    PlanReport report;
    // The empty relative path is the run directory itself, which exists.
    report.ok = planFolder(source, runDir, {}, plan, report.conflict);
    return report;
}

} // namespace lumora::update
