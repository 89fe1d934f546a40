// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/StallProbe.h"

#include <QEvent>
#include <QFile>
#include <QWidget>

namespace lumora::app {
namespace {

constexpr qint64 kTickNs = 1000000;

} // namespace

void StallProbe::watchIfAsked(QWidget& window)
{
    const QString log = qEnvironmentVariable("LUMORA_STALL_LOG");
    if (!log.isEmpty())
        new StallProbe(window, log);
}

StallProbe::StallProbe(QWidget& window, QString log) : QObject(&window), m_log(std::move(log))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::tick);
    window.installEventFilter(this);
    write();
}

bool StallProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_timer.isActive()) {
        m_clock.start();
        m_firstPaintMs = m_clock.msecsSinceReference();
        write();
        m_lastTickNs = 0;
        m_timer.start();
    } else if (event->type() == QEvent::WinIdChange && m_timer.isActive() &&
               static_cast<QWidget*>(watched)->internalWinId() != 0) {
        // A new native window; losing it at the end of the run is no change.
        ++m_windowChanges;
        write();
    }
    return QObject::eventFilter(watched, event);
}

void StallProbe::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 blocked = now - m_lastTickNs - kTickNs;
    m_lastTickNs = now;
    if (blocked > m_longestNs) {
        m_longestNs = blocked;
        m_longestEndNs = now;
        write();
    }
}

void StallProbe::write() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return; // a measuring aid: nothing to tell anyone
    file.write(QStringLiteral("longest-block-ms %1\nlongest-block-end-ms %2\nwindow-changes %3\n"
                              "first-paint-monotonic-ms %4\n")
                   .arg(double(m_longestNs) / 1e6, 0, 'f', 2)
                   .arg(double(m_longestEndNs) / 1e6, 0, 'f', 1)
                   .arg(m_windowChanges)
                   .arg(m_firstPaintMs)
                   .toUtf8());
}

} // namespace lumora::app
