// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/InstallSteps.h"

#include "updater/install/DurableFiles.h"
#include "updater/install/ProgramFiles.h"
#include "updater/install/RunDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>

namespace lumora::update {

namespace fs = std::filesystem;

namespace {

// Where a file is copied beside its target when a rename cannot cross file
// systems.
fs::path stagedPath(const fs::path& target)
{
    return target.parent_path() / ("." + target.filename().string() + ".lumora-new");
}

// Puts source in place of target in one rename; across file systems it is
// first copied beside the target.
bool moveInto(const fs::path& source, const fs::path& target)
{
    if (std::rename(source.c_str(), target.c_str()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    const fs::path staged = stagedPath(target);
    std::error_code ec;
    if (!fs::copy_file(source, staged, fs::copy_options::overwrite_existing, ec) ||
        !syncToDisk(staged))
        return false;
    if (std::rename(staged.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(staged, ec);
    return false;
}

// The permissions a file gets in the run directory: those of the file it
// replaces, else those it was unpacked with; the programs are always
// executable where they are readable.
mode_t installedMode(const fs::path& unpacked, const fs::path& target, const JournalFile& file)
{
    struct stat info
    {
    };
    mode_t mode = 0644;
    if (file.replaces && ::stat(target.c_str(), &info) == 0)
        mode = info.st_mode & 07777;
    else if (::stat(unpacked.c_str(), &info) == 0)
        mode = info.st_mode & 07777;
    if (isProgramFile(file.relative))
        mode |= (mode & 0444) >> 2;
    return mode;
}

bool keepBackup(const fs::path& target, const fs::path& backup)
{
    std::error_code ec;
    fs::create_directories(backup.parent_path(), ec);
    if (::link(target.c_str(), backup.c_str()) == 0)
        return true;
    // No hard links on this file system: a copy serves, flushed like the rest.
    return fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec) &&
           syncToDisk(backup);
}

void syncFolders(const std::set<fs::path>& folders)
{
    syncAllToDisk({folders.begin(), folders.end()});
}

} // namespace

fs::path unpackedFolder(const fs::path& runDir, const InstallJournal& journal)
{
    return runDir / journal.scratch / "new";
}

fs::path backupFolder(const fs::path& runDir, const InstallJournal& journal)
{
    return runDir / journal.scratch / "old";
}

bool prepareFiles(const fs::path& runDir, const InstallJournal& journal)
{
    const fs::path unpacked = unpackedFolder(runDir, journal);
    const fs::path backups = backupFolder(runDir, journal);
    std::set<fs::path> backupFolders;
    std::vector<fs::path> sources;
    for (const auto& file : journal.files) {
        const fs::path source = unpacked / file.relative;
        const fs::path target = runDir / file.relative;
        if (::chmod(source.c_str(), installedMode(source, target, file)) != 0)
            return false;
        sources.push_back(source);
        if (file.replaces) {
            const fs::path backup = backups / file.relative;
            if (!keepBackup(target, backup))
                return false;
            for (fs::path folder = backup.parent_path(); folder != runDir;
                 folder = folder.parent_path())
                backupFolders.insert(folder);
        }
    }
    if (!syncAllToDisk(sources))
        return false;
    syncFolders(backupFolders);
    return true;
}

bool swapFiles(const fs::path& runDir, InstallJournal& journal, const InstallHooks& hooks)
{
    const auto step = [&](InstallStep s, std::size_t count) {
        if (hooks.onStep)
            hooks.onStep(s, count);
    };
    journal.state = JournalState::Swapping;
    if (!writeJournal(runDir, journal))
        return false;
    step(InstallStep::Swapping, 0);

    std::set<fs::path> touched{runDir};
    std::error_code ec;
    for (const auto& folder : journal.newFolders) {
        if (!fs::create_directory(runDir / folder, ec))
            return false;
        touched.insert((runDir / folder).parent_path());
    }
    const fs::path unpacked = unpackedFolder(runDir, journal);
    std::size_t swapped = 0;
    for (const auto& file : journal.files) {
        const fs::path target = runDir / file.relative;
        if (!moveInto(unpacked / file.relative, target))
            return false;
        touched.insert(target.parent_path());
        step(InstallStep::Swapping, ++swapped);
    }
    syncFolders(touched);

    journal.state = JournalState::Installed;
    if (!writeJournal(runDir, journal))
        return false;
    step(InstallStep::Installed, swapped);
    return true;
}

bool restoreBackups(const fs::path& runDir, InstallJournal& journal)
{
    // From here on a start after a crash restores too, whatever state the
    // journal had.
    if (journal.state != JournalState::RollingBack) {
        journal.state = JournalState::RollingBack;
        if (!writeJournal(runDir, journal))
            return false;
    }
    const fs::path backups = backupFolder(runDir, journal);
    std::set<fs::path> touched{runDir};
    bool restored = true;
    std::error_code ec;
    for (auto it = journal.files.rbegin(); it != journal.files.rend(); ++it) {
        const fs::path target = runDir / it->relative;
        fs::remove(stagedPath(target), ec);
        if (it->replaces) {
            // A backup already moved back by an interrupted run is gone.
            const fs::path backup = backups / it->relative;
            if (fs::exists(fs::symlink_status(backup, ec)) && !moveInto(backup, target))
                restored = false;
        } else if (fs::exists(fs::symlink_status(target, ec)) &&
                   !fs::is_directory(fs::symlink_status(target, ec)) && !fs::remove(target, ec)) {
            restored = false;
        }
        touched.insert(target.parent_path());
    }
    for (auto it = journal.newFolders.rbegin(); it != journal.newFolders.rend(); ++it)
        fs::remove(runDir / *it, ec); // only removes what is empty again
    syncFolders(touched);
    return restored;
}

void removeLeftovers(const fs::path& runDir, const InstallJournal& journal,
                     const InstallHooks& hooks)
{
    // Clean-up failures are ignored on purpose: the run directory holds a
    // whole version either way, and the journal stays for the next start when
    // the scratch folder cannot be removed.
    std::error_code ec;
    fs::remove_all(runDir / journal.scratch, ec);
    if (ec)
        return;
    if (!journal.package.empty())
        fs::remove(runDir / journal.package, ec);
    fs::remove(RunDirectory(runDir).package(), ec);
    if (hooks.onStep)
        hooks.onStep(InstallStep::Cleaning, journal.files.size());
    removeJournal(runDir);
    fs::remove(besidePath(RunDirectory(runDir).journal()), ec);
}

} // namespace lumora::update
