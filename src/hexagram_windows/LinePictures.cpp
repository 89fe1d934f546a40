// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/LinePictures.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

// Decoded once; every picture box shares the pixmap data.
const QPixmap& yangLinePicture()
{
    static const QPixmap picture(u":/lines/yang_line.jpg"_s, "JPEG");
    return picture;
}

const QPixmap& yinLinePicture()
{
    static const QPixmap picture(u":/lines/yin_line.jpg"_s, "JPEG");
    return picture;
}

} // namespace lumora::hexagram_windows
