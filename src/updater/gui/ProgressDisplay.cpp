// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/ProgressDisplay.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lumora::update {

long long progressPosition(std::int64_t done, std::int64_t total)
{
    if (total == 0)
        return 0;
    const double percent = static_cast<double>(done) / static_cast<double>(total) * 100.0;
    // Bounded first: a bogus total must not overflow the conversion.
    return std::llround(std::clamp(percent, -1e9, 1e9));
}

QString speedCaption(std::int64_t bytesLastSecond, int retry)
{
    QString caption = QCoreApplication::translate("UpdaterDesign", "下载速度：%1KB/秒 ")
                          .arg(bytesLastSecond / 1024);
    // A server gone away shows at once, not after the retries run out.
    if (retry > 0)
        caption += QCoreApplication::translate("UpdaterDesign", "（重试第%1次）").arg(retry);
    return caption;
}

} // namespace lumora::update
