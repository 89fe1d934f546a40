// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/WebEngineEnvironment.h"

#include <QByteArray>
#include <string>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace lumora::banner {
namespace {

constexpr const char* kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

bool runningAsRoot()
{
#if defined(__unix__)
    return geteuid() == 0;
#else
    return false;
#endif
}

void appendFlag(std::string& flags, const char* flag)
{
    // A flag already given (by the user or an earlier call) is not repeated.
    if ((" " + flags + " ").find(std::string(" ") + flag + " ") != std::string::npos)
        return;
    if (!flags.empty())
        flags += ' ';
    flags += flag;
}

} // namespace

void prepareWebEngineEnvironment()
{
    std::string flags = qgetenv(kFlagsVariable).toStdString();
    for (const char* flag : {"--disable-background-networking", "--disable-component-update",
                             "--disable-domain-reliability", "--no-pings", "--disable-gpu"})
        appendFlag(flags, flag);
    if (runningAsRoot()) {
        appendFlag(flags, "--no-sandbox");
        // The zygote processes exist to set up the sandbox; without it they
        // cost only memory.
        appendFlag(flags, "--no-zygote");
    }
    qputenv(kFlagsVariable, QByteArray::fromStdString(flags));
}

} // namespace lumora::banner
