#include "updater/gui/UpdateProgressWindow.h"

#include "ui/OuterSize.h"
#include "updater/gui/PackageAddress.h"
#include "updater/gui/ProgressDisplay.h"
#include "updater/gui/UpdaterState.h"
#include "updater/gui/WindowFunctions.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace lumora::update {

namespace {

constexpr QSize kOuterSize(333, 64);
constexpr QRect kBarPlace(8, 7, 312, 20);
constexpr int kBarRangeMin = 0;
constexpr int kBarRangeMax = 100;

} // namespace

UpdateProgressWindow::UpdateProgressWindow(UpdaterState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state)
{
    setObjectName(QStringLiteral("UpdateProgressWindow"));
    setWindowTitle(QStringLiteral("更新"));
    setModal(true);
    setFixedSize(kOuterSize);

    进度条1 = new QProgressBar(this);
    进度条1->setObjectName(QStringLiteral("进度条1"));
    进度条1->setGeometry(kBarPlace);
    进度条1->setOrientation(Qt::Horizontal);
    进度条1->setRange(kBarRangeMin, kBarRangeMax);
    进度条1->setValue(0);
    进度条1->setTextVisible(false);
    // Separate blocks within a one-pixel sunken edge.
    进度条1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid palette(mid); border-right-color: palette(light);"
        " border-bottom-color: palette(light); background: palette(base); }"
        "QProgressBar::chunk { background: palette(highlight); width: 8px; margin: 1px; }"));

    时钟 = new QTimer(this);
    时钟->setObjectName(QStringLiteral("时钟"));
    时钟->setInterval(1000);
    connect(时钟, &QTimer::timeout, this, &UpdateProgressWindow::OnProgressTimer);
    时钟->start();

    StartPackageDownload();
}

UpdateProgressWindow::~UpdateProgressWindow()
{
    // The downloader's events come to this window: stop a transfer still
    // running (its last event then installs nothing) before the window goes.
    m_phase.store(Phase::Closed);
    m_state.downloader.release();
    m_state.taskParam.eventCallback = nullptr;
}

void UpdateProgressWindow::StartPackageDownload()
{
    TaskParam& param = m_state.taskParam;
    param.flags = kDownloadFlag;
    param.url = trimPackageAddress(m_state.packageAddress);
    param.connectionCount = 5;
    param.savePath = (m_state.options.runDir / "temp.zip").string();
    param.connectTimeout = 5000;
    param.sendTimeout = 5000;
    param.receiveTimeout = 10000;
    param.stopWait = 1000;
    param.receiveBlockSize = 10240;
    param.eventCallback = [this](const DownloadEvent& event, Downloader& task) {
        return onDownloadEvent(event, task);
    };
    m_state.downloader.setRetryPolicy(m_state.options.retryPause, m_state.options.maxRetries);
    // A task that cannot be added raises no event: the window stays at 0 until
    // the user closes it.
    m_state.downloader.addTask(param);
}

// Runs on the downloader's threads: no widget is touched here.
int UpdateProgressWindow::onDownloadEvent(const DownloadEvent& event, Downloader&)
{
    if (event.type == DownloadEventType::TotalLength)
        m_state.totalLength.store(static_cast<double>(event.value));
    if (event.type != DownloadEventType::TaskEnded)
        return 0;

    Phase expected = Phase::Downloading;
    if (!m_phase.compare_exchange_strong(expected, Phase::Installing))
        return 0; // the user closed the window: nothing is installed

    const DownloadOutcome outcome = m_state.downloader.outcome();
    DownloadEnd end = DownloadEnd::Incomplete;
    InstallResult result = InstallResult::NotAnArchive;
    if (outcome.complete && !outcome.stopped && !outcome.savedPath.empty()) {
        end = DownloadEnd::Finished;
        result = installPackage({m_state.options.runDir, outcome.savedPath,
                                 m_state.manifest.signature, m_state.options.publicKeyHex});
    } else if (!outcome.savedPath.empty()) {
        std::error_code ec;
        std::filesystem::remove(outcome.savedPath, ec); // a partial package is of no use
    }
    QMetaObject::invokeMethod(
        this, [this, end, result] { finish(end, result); }, Qt::QueuedConnection);
    return 0;
}

void UpdateProgressWindow::OnProgressTimer()
{
    setProgressPosition(
        progressPosition(m_state.downloader.doneLength(), m_state.totalLength.load()));
    setWindowTitle(speedCaption(m_state.downloader.speed()));
}

void UpdateProgressWindow::setProgressPosition(long long position)
{
    const long long limited = std::clamp<long long>(position, 0, 32767);
    进度条1->setValue(
        static_cast<int>(std::clamp<long long>(limited, 进度条1->minimum(), 进度条1->maximum())));
}

void UpdateProgressWindow::finish(DownloadEnd end, InstallResult result)
{
    m_end = end;
    m_installResult = result;
    m_phase.store(Phase::Closed);
    accept();
}

void UpdateProgressWindow::reject()
{
    Phase expected = Phase::Downloading;
    if (!m_phase.compare_exchange_strong(expected, Phase::Closed))
        return; // an installation is under way; it closes the window itself
    m_end = DownloadEnd::ClosedByUser;
    时钟->stop();
    QDialog::reject();
}

void UpdateProgressWindow::showEvent(QShowEvent* event)
{
    // Window managers read the hints when the window is mapped, which follows
    // this event; Qt has written its own by now.
    removeCloseFunction(this);
    QDialog::showEvent(event);
    // The frame is known only once the window is mapped.
    QTimer::singleShot(0, this, &UpdateProgressWindow::fitOuterSize);
    QTimer::singleShot(50, this, &UpdateProgressWindow::fitOuterSize);
}

// The design gives the outer size, frame included.
void UpdateProgressWindow::fitOuterSize()
{
    ui::fitToOuterSize(*this, kOuterSize);
    if (const QScreen* screen = this->screen()) {
        QRect outer(QPoint(), kOuterSize);
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

} // namespace lumora::update
