// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTimer;

namespace lumora::update {

// The progress window's tick. The window's own is the timer 时钟 of the
// design (every 1000 ms, first a second after it starts); tests hand the
// window one they tick themselves.
class ProgressClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void ticked();
};

// The design's timer 时钟.
class TimerClock final : public ProgressClock
{
    Q_OBJECT

public:
    explicit TimerClock(QObject* parent = nullptr);

    void start() override;
    void stop() override;

private:
    QTimer* m_timer;
};

} // namespace lumora::update
