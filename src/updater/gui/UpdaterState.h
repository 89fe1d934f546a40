#pragma once

#include "updater/core/Downloader.h"
#include "updater/core/TaskParam.h"
#include "updater/core/UpdateManifest.h"
#include "updater/gui/UpdaterOptions.h"

#include <atomic>
#include <string>

namespace lumora::update {

// The updater's process-wide objects, from its start to its end. The
// downloader is declared last so that releasing it (which stops a transfer and
// waits for its last event) happens while everything else still exists.
struct UpdaterState
{
    explicit UpdaterState(UpdaterOptions o) : options(std::move(o)) {}

    UpdaterOptions options;
    UpdateManifest manifest;
    std::string packageAddress;
    TaskParam taskParam;
    // Written by the downloader's thread, read by the progress timer.
    std::atomic<double> totalLength{0.0};
    Downloader downloader;
};

} // namespace lumora::update
