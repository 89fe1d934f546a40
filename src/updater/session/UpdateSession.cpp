// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/session/UpdateSession.h"

#include "updater/core/DownloadProfile.h"
#include "updater/install/MainProgram.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/RunDirectory.h"
#include "updater/session/PackageAddress.h"
#include "updater/session/UpdateSessionObserver.h"

#include <algorithm>

namespace lumora::update {

namespace fs = std::filesystem;

UpdateSession::UpdateSession(UpdaterOptions options, UpdateManifest manifest)
    : m_options(std::move(options)), m_manifest(std::move(manifest))
{
}

UpdateSession::~UpdateSession()
{
    Phase downloading = Phase::Downloading;
    m_phase.compare_exchange_strong(downloading, Phase::Over);
    // Returns once the last event has been handled: a worker it started is
    // known by then.
    m_downloader.release();
    if (m_worker.joinable())
        m_worker.join();
}

fs::path UpdateSession::packagePath() const
{
    return RunDirectory(m_options.runDir).package();
}

void UpdateSession::start(UpdateSessionObserver& observer)
{
    m_observer = &observer;
    const fs::path package = packagePath();
    std::error_code ec;
    if (fs::exists(package, ec)) {
        // Kept by an attempt whose main program would not close, it is the
        // very file this manifest signs; anything else is a leftover.
        if (verifyPackageSignature(package, m_manifest.signature, m_options.publicKeyHex) ==
            SignatureCheck::Valid) {
            m_phase = Phase::Installing;
            m_total = m_finalDone = static_cast<std::int64_t>(fs::file_size(package, ec));
            installInBackground(package);
            return;
        }
        fs::remove(package, ec);
    }

    TaskParam param =
        packageDownload(trimPackageAddress(m_manifest.downloadAddress), package.string());
    param.caFile = m_options.caFile;
    param.eventCallback = [this](const DownloadEvent& event, Downloader&) {
        return onDownloadEvent(event);
    };
    m_downloader.setRetryPolicy(m_options.retryPause, m_options.maxRetries);
    // A task that cannot be added raises no event: the progress stays at 0
    // until the user closes the window.
    m_downloader.addTask(param);
}

SessionProgress UpdateSession::progress()
{
    SessionProgress progress;
    const std::int64_t finalDone = m_finalDone.load();
    progress.done = finalDone >= 0 ? finalDone : m_downloader.doneLength();
    progress.total = m_total.load();
    progress.lastSecond = m_downloader.speed();
    std::lock_guard lock(m_retryMutex);
    for (const auto& [connection, retry] : m_retries)
        progress.retry = std::max(progress.retry, retry);
    return progress;
}

bool UpdateSession::cancel()
{
    Phase downloading = Phase::Downloading;
    if (!m_phase.compare_exchange_strong(downloading, Phase::Over))
        return downloading == Phase::Over;
    m_downloader.release();
    // What arrived is of no use: nothing resumes a download.
    std::error_code ec;
    const std::string saved = m_downloader.outcome().savedPath;
    if (!saved.empty())
        fs::remove(saved, ec);
    fs::remove(packagePath(), ec);
    return true;
}

// Runs on the downloader's threads.
int UpdateSession::onDownloadEvent(const DownloadEvent& event)
{
    switch (event.type) {
    case DownloadEventType::TotalLength:
        m_total = event.value;
        break;
    case DownloadEventType::ConnectionRetry: {
        std::lock_guard lock(m_retryMutex);
        m_retries[event.connection] = static_cast<int>(event.value);
        break;
    }
    case DownloadEventType::ConnectionAnswered:
        if (event.value < 200 || event.value > 299)
            break;
        [[fallthrough]];
    case DownloadEventType::ConnectionProgress:
    case DownloadEventType::ConnectionDone: {
        std::lock_guard lock(m_retryMutex);
        m_retries.erase(event.connection);
        break;
    }
    case DownloadEventType::TaskEnded: {
        {
            std::lock_guard lock(m_retryMutex);
            m_retries.clear();
        }
        Phase downloading = Phase::Downloading;
        if (!m_phase.compare_exchange_strong(downloading, Phase::Installing))
            break; // cancelled: nothing is installed
        const DownloadOutcome outcome = m_downloader.outcome();
        m_finalDone = outcome.received;
        if (outcome.complete && !outcome.savedPath.empty()) {
            installInBackground(outcome.savedPath);
            break;
        }
        std::error_code ec;
        if (!outcome.savedPath.empty())
            fs::remove(outcome.savedPath, ec); // a partial package is of no use
        SessionResult result;
        result.end = SessionEnd::DownloadFailed;
        result.download = outcome;
        m_observer->sessionEnded(result);
        break;
    }
    case DownloadEventType::SaveFileExists:
    case DownloadEventType::ConnectionStarted:
    case DownloadEventType::ConnectionGaveUp:
        break;
    }
    return 0;
}

// The installation never runs on the downloader's thread: its last event
// hands the package to a thread of the session's own.
void UpdateSession::installInBackground(fs::path package)
{
    m_worker = std::thread([this, package = std::move(package)] {
        const SessionResult result = installPackageFile(package);
        m_observer->sessionEnded(result);
    });
}

SessionResult UpdateSession::installPackageFile(const fs::path& package)
{
    const fs::path& runDir = m_options.runDir;
    SessionResult result;
    result.end = SessionEnd::Refused;
    PackageInstaller installer(runDir, m_options.installHooks);
    result.install = installer.prepare(package, m_manifest.signature, m_options.publicKeyHex);
    if (result.install != InstallResult::Installed) {
        std::error_code ec;
        fs::remove(package, ec); // refused: of no use for another attempt
        return result;
    }
    // Nothing is swapped in under a main program that still runs.
    if (m_options.mainPid &&
        !stopMainProgram(*m_options.mainPid, runDir, m_options.mainStopTimeout)) {
        installer.discard();
        result.end = SessionEnd::MainProgramKept;
        result.mainProgramRunning = true;
        return result;
    }
    result.mainProgramRunning = true; // from here on, this session starts the one that runs
    result.install = installer.swapIn();
    if (result.install != InstallResult::Installed) {
        startMainProgram(runDir); // the old version, put back by swapIn
        return result;
    }
    const auto started = startMainProgram(runDir);
    if (started && keepsRunning(*started, m_options.startWatch)) {
        installer.commit();
        result.end = SessionEnd::Installed;
        return result;
    }
    installer.rollBack();
    startMainProgram(runDir);
    result.end = SessionEnd::RolledBack;
    return result;
}

} // namespace lumora::update
