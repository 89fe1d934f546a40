// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace lumora::app {

// A measuring aid for the start-up benchmark, off unless LUMORA_STALL_LOG
// names a file: from the window's first paint on, a 1 ms timer notes the
// longest time the user-interface thread kept it waiting, and the window's
// native window is watched for being made anew. The file then holds
//     longest-block-ms <ms>
//     longest-block-end-ms <ms after the first paint>
//     window-changes <count>
//     first-paint-monotonic-ms <the monotonic clock at the first paint, in ms>
// rewritten whenever either grows.
class StallProbe final : public QObject
{
public:
    // Watches window when the environment asks for it; owned by the window.
    static void watchIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StallProbe(QWidget& window, QString log);
    void tick();
    void write() const;

    QString m_log;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestEndNs = 0;
    int m_windowChanges = 0;
    qint64 m_firstPaintMs = 0;
};

} // namespace lumora::app
