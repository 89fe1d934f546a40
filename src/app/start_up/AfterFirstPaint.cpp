// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace lumora::app {

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> action)
    : QObject(&window), m_action(std::move(action))
{
    window.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // After the paint that is under way has been flushed.
        QTimer::singleShot(0, watched, m_action);
        deleteLater();
    }
    return false;
}

} // namespace lumora::app
