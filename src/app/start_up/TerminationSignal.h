// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace lumora::app {

// Turns SIGTERM into a call on the user-interface thread, so that a request to
// close (the updater sends one before it starts the new version) ends the
// program the way closing its main window does. One per process.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(std::function<void()> onTerminate, QObject* parent = nullptr);
    ~TerminationSignal() override;

private:
    void deliver();

    std::function<void()> m_onTerminate;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumora::app
