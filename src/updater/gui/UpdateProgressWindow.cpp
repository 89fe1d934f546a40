// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/UpdateProgressWindow.h"

#include "ui/OuterSize.h"
#include "updater/gui/ProgressClock.h"
#include "updater/gui/ProgressDisplay.h"
#include "updater/gui/WindowFunctions.h"
#include "updater/session/UpdateSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace lumora::update {

namespace {

constexpr QSize kOuterSize(333, 64);
constexpr QRect kBarPlace(8, 7, 312, 20);
constexpr int kBarRangeMin = 0;
constexpr int kBarRangeMax = 100;

} // namespace

UpdateProgressWindow::UpdateProgressWindow(UpdateSession& session,
                                           std::unique_ptr<ProgressClock> clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_session(session), m_clock(clock ? clock.release() : new TimerClock)
{
    m_clock->setParent(this);
    setObjectName(QStringLiteral("UpdateProgressWindow"));
    setWindowTitle(QCoreApplication::translate("UpdaterDesign", "更新"));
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

    // What screen readers announce; the design's names stay the object names.
    setAccessibleName(QCoreApplication::translate("UpdaterDesign", "更新"));
    进度条1->setAccessibleName(QCoreApplication::translate("UpdaterDesign", "下载进度"));
    进度条1->setAccessibleDescription(
        QCoreApplication::translate("UpdaterDesign", "更新包已下载的百分比"));

    connect(m_clock, &ProgressClock::ticked, this, &UpdateProgressWindow::onProgressTimer);
    m_clock->start();

    // The window's creation starts the download.
    m_session.start(*this);
}

UpdateProgressWindow::~UpdateProgressWindow() = default;

void UpdateProgressWindow::onProgressTimer()
{
    const SessionProgress progress = m_session.progress();
    setProgressPosition(progressPosition(progress.done, progress.total));
    setWindowTitle(speedCaption(progress.lastSecond, progress.retry));
}

void UpdateProgressWindow::setProgressPosition(long long position)
{
    const long long limited = std::clamp<long long>(position, 0, 32767);
    进度条1->setValue(
        static_cast<int>(std::clamp<long long>(limited, 进度条1->minimum(), 进度条1->maximum())));
}

void UpdateProgressWindow::sessionEnded(const SessionResult& result)
{
    // Widgets are touched on the user-interface thread only.
    QMetaObject::invokeMethod(
        this, [this, result] { finish(result); }, Qt::QueuedConnection);
}

void UpdateProgressWindow::finish(const SessionResult& result)
{
    m_result = result;
    m_ended = true;
    m_clock->stop();
    accept();
}

void UpdateProgressWindow::reject()
{
    // Once the installation has begun, it closes the window itself.
    if (m_ended || !m_session.cancel())
        return;
    m_clock->stop();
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
