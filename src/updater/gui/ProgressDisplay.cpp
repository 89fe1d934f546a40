#include "updater/gui/ProgressDisplay.h"

#include <algorithm>
#include <cmath>

namespace lumora::update {

long long progressPosition(std::int64_t done, double total)
{
    if (total == 0.0)
        return 0;
    const double percent = static_cast<double>(done) / total * 100.0;
    // Bounded first: a bogus total must not overflow the conversion.
    return std::llround(std::clamp(percent, -1e9, 1e9));
}

QString speedCaption(std::int64_t bytesLastSecond)
{
    return QStringLiteral("下载速度：") + QString::number(bytesLastSecond / 1024) +
           QStringLiteral("KB/秒 ");
}

} // namespace lumora::update
