#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <signal.h>

#include <clocale>
#include <cstdlib>
#include <system_error>

namespace lumora::app {

namespace {

// Qt takes a launcher's startup id out of the environment while it connects
// to the display, and fontconfig reads the environment as it loads: the two
// must not overlap, so with such an id Qt loads the configuration itself.
bool environmentChangesDuringStart()
{
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
           std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    if (environmentChangesDuringStart())
        return;
    // The locale that the application object sets first thing, set here before
    // the helper starts: fontconfig reads numbers by the locale's decimal point,
    // and it must not change under it.
    std::setlocale(LC_ALL, "");
    // The helper is born with every signal blocked: they stay with the main
    // thread, where the program handles them.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        // A failure is not ours to report: Qt tries again on its first lookup.
        m_thread = std::thread([] { FcInit(); });
        m_started = true;
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration on its first lookup, as without us.
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace lumora::app
