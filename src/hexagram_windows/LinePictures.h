// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace lumora::hexagram_windows {

// The two 60 x 10 line pictures embedded in the program: an unbroken red bar
// for a yang line, a blue bar with a white break for a yin line.
const QPixmap& yangLinePicture();
const QPixmap& yinLinePicture();

} // namespace lumora::hexagram_windows
