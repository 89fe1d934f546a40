// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <thread>

namespace lumora::app {

// Connects to the session bus on a helper thread while the main window is
// made. The accessibility bridge asks for that connection when the first
// control names itself, and would otherwise wait for the connection, the
// authentication and the bus's greeting on the user-interface thread; it then
// finds the connection made. Only on the platforms whose bridge speaks over
// the session bus (xcb, wayland): elsewhere nothing asks for it. Make it once
// the application object exists; it ends before that does.
class SessionBusWarmUp
{
public:
    explicit SessionBusWarmUp(const QString& platformName);
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

    // Whether a helper thread was started.
    bool started() const { return m_thread.joinable(); }

private:
    std::thread m_thread;
};

} // namespace lumora::app
