// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

namespace lumora::app {

// The pictures the main window shows from the start: the program icon's and
// the logo.
struct StartPictures
{
    std::vector<QImage> icon;
    QImage logo;
};

// Decoded on a helper thread while the main window is made; the first picture
// read also finds Qt's image format plugins, and the logo loads the JPEG one.
std::future<StartPictures> loadStartPictures();

// The icon of those pictures; on the user-interface thread.
QIcon programIcon(const std::vector<QImage>& pictures);

} // namespace lumora::app
