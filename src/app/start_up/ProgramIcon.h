// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

namespace lumora::app {

// The program icon's pictures, decoded on a helper thread while the fonts
// load; the first picture read also finds Qt's image format plugins.
std::future<std::vector<QImage>> loadProgramIconPictures();

// The icon of those pictures; on the user-interface thread.
QIcon programIcon(const std::vector<QImage>& pictures);

} // namespace lumora::app
