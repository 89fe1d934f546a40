#include "updater/install/CopyDirectoryTree.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

struct Planned
{
    fs::path source;
    fs::path target;
};

struct Plan
{
    std::vector<fs::path> folders; // destination folders, parents first
    std::vector<Planned> files;
};

// Files of a folder first, then its subfolders, in the order the file system
// lists them.
void planFolder(const fs::path& source, const fs::path& destination, Plan& plan,
                std::error_code& ec)
{
    plan.folders.push_back(destination);
    std::vector<fs::path> subfolders;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            if (!name.string().starts_with('.'))
                subfolders.push_back(name);
        } else {
            plan.files.push_back({it->path(), destination / name});
        }
    }
    for (const auto& name : subfolders) {
        if (ec)
            return;
        planFolder(source / name, destination / name, plan, ec);
    }
}

// A name beside the target that no package file is expected to use.
fs::path besideName(const fs::path& target, const char* role)
{
    return target.parent_path() /
           ("." + target.filename().string() + ".lumora-" + role + "-" + std::to_string(getpid()));
}

struct Replaced
{
    fs::path target;
    fs::path backup; // empty when the target did not exist
};

// Keeps the old content under a second name without moving the target away, so
// the target is never missing.
bool keepBackup(const fs::path& target, const fs::path& backup)
{
    std::error_code ec;
    fs::remove(backup, ec);
    if (::link(target.c_str(), backup.c_str()) == 0)
        return true;
    return fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
}

// Puts the new file in place in one rename; across file systems it is first
// copied beside the target.
bool replaceWith(const fs::path& source, const fs::path& target)
{
    if (std::rename(source.c_str(), target.c_str()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    const fs::path staged = besideName(target, "new");
    std::error_code ec;
    if (!fs::copy_file(source, staged, fs::copy_options::overwrite_existing, ec))
        return false;
    if (std::rename(staged.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(staged, ec);
    return false;
}

void rollBack(const std::vector<Replaced>& replaced, const std::vector<fs::path>& madeFolders)
{
    std::error_code ec;
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (it->backup.empty())
            fs::remove(it->target, ec);
        else
            std::rename(it->backup.c_str(), it->target.c_str());
    }
    for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it)
        fs::remove(*it, ec); // only removes what is empty again
}

} // namespace

CopyReport CopyDirectoryTree(const fs::path& source, const fs::path& destination)
{
    Plan plan;
    std::error_code ec;
    planFolder(source, destination, plan, ec);
    if (ec)
        return {false, destination.string()};

    std::vector<fs::path> madeFolders;
    std::vector<Replaced> replaced;
    const auto fail = [&](const fs::path& path) {
        rollBack(replaced, madeFolders);
        return CopyReport{false, path.string()};
    };

    for (const auto& folder : plan.folders) {
        if (fs::is_directory(folder))
            continue;
        if (!fs::create_directory(folder, ec))
            return fail(folder);
        madeFolders.push_back(folder);
    }

    for (const auto& file : plan.files) {
        Replaced step{file.target, {}};
        const auto status = fs::symlink_status(file.target, ec);
        if (fs::is_directory(status))
            return fail(file.target);
        if (fs::exists(status)) {
            step.backup = besideName(file.target, "old");
            if (!keepBackup(file.target, step.backup))
                return fail(file.target);
        }
        if (!replaceWith(file.source, file.target)) {
            if (!step.backup.empty())
                fs::remove(step.backup, ec);
            return fail(file.target);
        }
        replaced.push_back(std::move(step));
    }

    for (const auto& step : replaced)
        if (!step.backup.empty())
            fs::remove(step.backup, ec);
    return {};
}

} // namespace lumora::update
