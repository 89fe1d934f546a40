// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform says for every window raised or sized that it cannot
// do so; in a benchmark those lines bury the figures (and cost their writes).
#pragma once

#include <QtGlobal>

namespace lumora::bench {

inline void quietPlatformNotices()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

} // namespace lumora::bench
