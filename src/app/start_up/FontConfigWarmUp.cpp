// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <signal.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

namespace lumora::app {

namespace {

// Qt takes a launcher's startup id out of the environment while it connects
// to the display, and fontconfig reads the environment as it loads: the two
// must not overlap, so with such an id the configuration loads after it.
bool environmentChangesDuringStart()
{
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
           std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

std::string xmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

bool loadFontConfiguration(const std::filesystem::path& fontsDir)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // A folder of the configuration, not an application font: Qt clears
    // fontconfig's application fonts whenever its own change.
    const std::string folder = "<?xml version=\"1.0\"?><fontconfig><dir>" +
                               xmlText(fontsDir.string()) + "</dir></fontconfig>";
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) &&
                        (fontsDir.empty() ||
                         FcConfigParseAndLoadFromMemory(
                             config, reinterpret_cast<const FcChar8*>(folder.c_str()), FcTrue)) &&
                        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return loaded;
}

FontConfigWarmUp::FontConfigWarmUp(std::filesystem::path fontsDir, std::function<void()> then)
    : m_fontsDir(std::move(fontsDir)), m_then(std::move(then))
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
        // A failure is not ours to report: Qt loads the system's configuration
        // on its first lookup.
        m_thread = std::thread([this] { load(); });
        m_started = true;
    } catch (const std::system_error&) {
        // No thread: wait() loads it.
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    else if (!m_started && !m_loaded)
        load();
    m_loaded = true;
}

void FontConfigWarmUp::load()
{
    if (loadFontConfiguration(m_fontsDir) && m_then)
        m_then();
}

} // namespace lumora::app
