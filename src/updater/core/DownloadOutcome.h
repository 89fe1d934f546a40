// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"

#include <cstdint>
#include <string>

namespace lumora::update {

// How a task ended; valid from its TaskEnded event on.
struct DownloadOutcome
{
    bool complete = false;                     // every byte of the file arrived and was stored
    bool stopped = false;                      // ended by release()
    DownloadError error = DownloadError::None; // why it failed; None when complete or stopped
    std::string message;   // the failure told for the user; empty with error None
    std::string savedPath; // the file created (savePath, or the new name after SaveFileExists)
    std::int64_t totalLength = 0;
    std::int64_t received = 0;
};

} // namespace lumora::update
