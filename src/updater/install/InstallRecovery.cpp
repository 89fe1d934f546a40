// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/InstallRecovery.h"

#include "updater/install/InstallJournal.h"
#include "updater/install/InstallSteps.h"
#include "updater/install/RunDirectory.h"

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

} // namespace lumora::update
