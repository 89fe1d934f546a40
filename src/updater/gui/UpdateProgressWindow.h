#pragma once

#include "updater/core/DownloadEvents.h"
#include "updater/install/PackageInstaller.h"

#include <QDialog>

#include <atomic>
#include <cstdint>
#include <optional>

class QProgressBar;
class QTimer;

namespace lumora::update {

class Downloader;
struct UpdaterState;

// How the download window ended.
enum class DownloadEnd
{
    ClosedByUser,
    Incomplete, // the transfer failed: nothing was installed
    Finished,   // the package went through InstallPackage; see installResult()
};

// "更新": downloads the package while showing its progress, then installs it.
class UpdateProgressWindow : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateProgressWindow(UpdaterState& state, QWidget* parent = nullptr);
    ~UpdateProgressWindow() override;

    DownloadEnd end() const { return m_end; }
    InstallResult installResult() const { return m_installResult; }

    // Writes the bar's position as the window design says: limited to 0-32767,
    // then drawn at the nearer bound of the range.
    void setProgressPosition(long long position);

    QProgressBar* 进度条1 = nullptr;
    QTimer* 时钟 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Phase
    {
        Downloading,
        Installing,
        Closed
    };

    void StartPackageDownload();
    int onDownloadEvent(const DownloadEvent& event, Downloader& task);
    void OnProgressTimer();
    void finish(DownloadEnd end, InstallResult result);
    void fitOuterSize();

    UpdaterState& m_state;
    std::atomic<Phase> m_phase{Phase::Downloading};
    DownloadEnd m_end = DownloadEnd::ClosedByUser;
    InstallResult m_installResult = InstallResult::NotAnArchive;
};

} // namespace lumora::update
