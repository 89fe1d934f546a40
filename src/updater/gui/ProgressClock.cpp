// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/ProgressClock.h"

#include <QTimer>

namespace lumora::update {

TimerClock::TimerClock(QObject* parent) : ProgressClock(parent), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("时钟"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ProgressClock::ticked);
}

void TimerClock::start()
{
    m_timer->start();
}

void TimerClock::stop()
{
    m_timer->stop();
}

} // namespace lumora::update
