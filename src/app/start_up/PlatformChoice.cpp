// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/PlatformChoice.h"

#include "base/Translation.h"

#include <cstdlib>
#include <cstring>

namespace lumora::app {

namespace {

constexpr const char* kX11First = "xcb;wayland";

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

void preferX11OnWayland()
{
    if (isSet("QT_QPA_PLATFORM"))
        return;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if ((session != nullptr && std::strcmp(session, "wayland") == 0) || isSet("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", kX11First, 1);
}

std::string platformFallbackNote(const std::string& platformUsed)
{
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    if (asked == nullptr || std::strcmp(asked, kX11First) != 0 || platformUsed == "xcb")
        return {};
    return "Lumora: " +
           fillIn(translate("Start", "没有 XWayland，改用 %1；停靠的卦窗口可能无法贴在原窗口旁。"),
                  {platformUsed});
}

} // namespace lumora::app
