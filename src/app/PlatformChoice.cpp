#include "app/PlatformChoice.h"

#include <cstdlib>
#include <cstring>

namespace lumora::app {

namespace {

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
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace lumora::app
