// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/InstallRecovery.h"

#include "updater/install/InstallJournal.h"
#include "updater/install/InstallSteps.h"
#include "updater/install/RunDirectory.h"
#include "updater/install/RunDirectoryLock.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lumora::update {

namespace fs = std::filesystem;

Recovery recoverInterruptedInstall(const fs::path& runDir)
{
    std::error_code ec;
    if (!fs::exists(RunDirectory(runDir).journal(), ec))
        return Recovery::NothingToDo;
    std::optional<InstallJournal> journal = readJournal(runDir);
    if (!journal) {
        // Not a journal this program wrote: nothing in it can be acted on.
        removeJournal(runDir);
        return Recovery::NothingToDo;
    }
    switch (journal->state) {
    case JournalState::Preparing:
        removeLeftovers(runDir, *journal);
        return Recovery::NothingToDo;
    case JournalState::Installed:
        removeLeftovers(runDir, *journal);
        return Recovery::Finished;
    case JournalState::Swapping:
    case JournalState::RollingBack:
        break;
    }
    if (restoreBackups(runDir, *journal))
        removeLeftovers(runDir, *journal);
    return Recovery::RolledBack;
}

void recoverBeforeStart(const fs::path& runDir, char** argv)
{
    const RunDirectory dir(runDir);
    std::error_code ec;
    if (!fs::exists(dir.journal(), ec))
        return; // the usual start: one look, no lock
    Recovery recovery = Recovery::NothingToDo;
    {
        const RunDirectoryLock lock(runDir);
        if (lock.status() != RunDirectoryLock::Status::Held)
            return;
        recovery = recoverInterruptedInstall(runDir);
    }
    if (recovery == Recovery::NothingToDo || runsFrom(dir.mainProgram()))
        return;
    const std::string program = dir.mainProgram().string();
    ::execv(program.c_str(), argv);
    // Not runnable: this process goes on as the program it is, which is
    // better than none.
}

bool runsFrom(const fs::path& program)
{
    struct stat running
    {
    };
    struct stat installed
    {
    };
    if (::stat("/proc/self/exe", &running) != 0 || ::stat(program.c_str(), &installed) != 0)
        return true; // nothing to compare with: taken as the same
    return running.st_dev == installed.st_dev && running.st_ino == installed.st_ino;
}

} // namespace lumora::update
