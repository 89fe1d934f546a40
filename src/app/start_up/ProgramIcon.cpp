// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/ProgramIcon.h"

#include <QPixmap>

namespace lumora::app {

std::future<std::vector<QImage>> loadProgramIconPictures()
{
    return std::async(std::launch::async | std::launch::deferred, [] {
        std::vector<QImage> pictures;
        for (int size : {16, 32, 48})
            pictures.emplace_back(QStringLiteral(":/icons/lumora-%1.png").arg(size));
        return pictures;
    });
}

QIcon programIcon(const std::vector<QImage>& pictures)
{
    QIcon icon;
    for (const QImage& picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace lumora::app
