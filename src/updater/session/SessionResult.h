// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadOutcome.h"
#include "updater/install/PackageInstaller.h"

#include <cstdint>

namespace lumora::update {

// How an update session ended.
enum class SessionEnd
{
    Cancelled,       // the user closed the window during the download
    DownloadFailed,  // the package did not arrive; the download outcome says why
    Refused,         // the package was not installed; the install result says why
    MainProgramKept, // the running main program would not close: nothing was
                     // installed and the package stays for the next start
    Installed,       // the new version is in place and runs
    RolledBack,      // the new version did not start: the old one is back and runs
};

struct SessionResult
{
    SessionEnd end = SessionEnd::Cancelled;
    InstallResult install = InstallResult::Installed;
    DownloadOutcome download;
    // A main program of the run directory runs already, started or spared by
    // the session; otherwise the caller sees that one does.
    bool mainProgramRunning = false;
};

// What the progress display shows at a tick.
struct SessionProgress
{
    std::int64_t done = 0;       // bytes of the package stored so far
    std::int64_t total = 0;      // its length; 0 until known
    std::int64_t lastSecond = 0; // bytes received since the previous tick
    int retry = 0;               // the retry under way (from 1); 0 while none is
};

} // namespace lumora::update
