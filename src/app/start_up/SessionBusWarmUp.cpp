// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/SessionBusWarmUp.h"

#include <QDBusConnection>

#include <pthread.h>
#include <signal.h>

#include <system_error>

namespace lumora::app {

SessionBusWarmUp::SessionBusWarmUp(const QString& platformName)
{
    if (platformName != QLatin1String("xcb") && platformName != QLatin1String("wayland"))
        return;
    // Born with every signal blocked: they stay with the main thread.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        // The connection is the program's shared one; a bus that cannot be
        // reached is the bridge's to find, as without us.
        m_thread = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread: the bridge connects when it first asks.
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace lumora::app
