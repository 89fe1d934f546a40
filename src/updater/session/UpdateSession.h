// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/Downloader.h"
#include "updater/core/UpdateManifest.h"
#include "updater/session/SessionResult.h"
#include "updater/session/UpdaterOptions.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace lumora::update {

class UpdateSessionObserver;

// An update the user agreed to, from the download to the new version running:
// the package is downloaded into runDir/temp.zip, checked and installed on a
// thread of the session's own, the old main program is asked to close before
// the swap, the new one is started and watched, and the old version comes back
// when it does not start. No widgets: a window polls progress() and is told
// when the session has ended.
class UpdateSession
{
public:
    UpdateSession(UpdaterOptions options, UpdateManifest manifest);
    // Stops a transfer still running and waits for an installation under way.
    ~UpdateSession();
    UpdateSession(const UpdateSession&) = delete;
    UpdateSession& operator=(const UpdateSession&) = delete;

    // Starts the download, or the installation of a package that an earlier
    // attempt kept and that this manifest's signature matches. The observer is
    // told when the session ends; a package address that cannot be fetched
    // starts nothing, and the session then ends only by cancel().
    void start(UpdateSessionObserver& observer);
    // For the display's tick; the count of bytes since the previous call
    // restarts with each call.
    SessionProgress progress();
    // The user gave up: while the package downloads, the transfer stops, its
    // file is removed and true is returned; once the installation has begun it
    // runs to its end and false is returned.
    bool cancel();

private:
    enum class Phase
    {
        Downloading,
        Installing,
        Over, // cancelled, or the session is going away
    };

    int onDownloadEvent(const DownloadEvent& event);
    void installInBackground(std::filesystem::path package);
    SessionResult installPackageFile(const std::filesystem::path& package);
    std::filesystem::path packagePath() const;

    UpdaterOptions m_options;
    UpdateManifest m_manifest;
    UpdateSessionObserver* m_observer = nullptr;
    std::atomic<Phase> m_phase{Phase::Downloading};
    std::atomic<std::int64_t> m_total{0};
    std::atomic<std::int64_t> m_finalDone{-1}; // the bytes stored once the transfer is over
    std::mutex m_retryMutex;
    std::map<int, int> m_retries; // connection -> the retry it waits for
    std::thread m_worker;
    Downloader m_downloader;
};

} // namespace lumora::update
