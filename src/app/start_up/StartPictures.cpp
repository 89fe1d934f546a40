// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/StartPictures.h"

#include "main_window/MainWindow.h"

#include <QPixmap>

namespace lumora::app {

std::future<StartPictures> loadStartPictures()
{
    return std::async(std::launch::async, [] {
        StartPictures pictures;
        for (int size : {16, 32, 48})
            pictures.icon.emplace_back(QStringLiteral(":/icons/lumora-%1.png").arg(size));
        pictures.logo = main_window::MainWindow::decodeLogo();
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
