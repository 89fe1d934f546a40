#pragma once

#include <QFont>

namespace lumora::ui {

// "宋体" at a character height in pixels, with fallbacks found on Linux
// desktops so that Chinese text always renders.
QFont songFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

} // namespace lumora::ui
