#pragma once

#include "updater/core/ManifestFetcher.h"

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
    // How long a main program asked to close may take before it is left alone.
    std::chrono::milliseconds mainStopTimeout{10000};
    FetchLimits manifestLimits;
    std::chrono::milliseconds retryPause{5000};
    int maxRetries = 999;
};

} // namespace lumora::update
