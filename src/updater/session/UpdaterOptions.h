// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/ManifestFetcher.h"
#include "updater/install/InstallSteps.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace lumora::update {

// What one run of the updater works with; the program fills it from its run
// directory, the build and the environment, tests from their fixtures.
struct UpdaterOptions
{
    std::filesystem::path runDir;
    std::string publicKeyHex;
    // The main program that started this updater, if it said so.
    std::optional<pid_t> mainPid;
    // False when the run directory took no lock file: nothing can be installed.
    bool runDirWritable = true;
    // How long a main program asked to close may take before it is left alone.
    std::chrono::milliseconds mainStopTimeout{10000};
    // How long a newly installed main program must keep running to count as
    // started; one that ends sooner brings the old version back.
    std::chrono::milliseconds startWatch{3000};
    FetchLimits manifestLimits;
    std::chrono::milliseconds retryPause{5000};
    int maxRetries = 999;
    // Authorities that https servers are verified against, for the manifest
    // and the package (PEM); empty: the system's.
    std::string caFile;
    InstallHooks installHooks;
};

} // namespace lumora::update
