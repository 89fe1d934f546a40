// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/LineFigure.h"

#include <QPainter>

namespace lumora::study_window {

namespace {

const QColor kYangColour(0xC8, 0x06, 0x05);
const QColor kYinColour(0x08, 0x08, 0xC3);
// The gap of a yin line: 8 pixels of the picture's 60.
constexpr double kGapShare = 8.0 / 60.0;

} // namespace

QSizeF LineFigure::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    return {format.doubleProperty(QTextFormat::ImageWidth),
            format.doubleProperty(QTextFormat::ImageHeight)};
}

void LineFigure::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format)
{
    if (format.boolProperty(kYangProperty)) {
        painter->fillRect(rect, kYangColour);
        return;
    }
    const double half = rect.width() * (1.0 - kGapShare) / 2.0;
    painter->fillRect(QRectF(rect.left(), rect.top(), half, rect.height()), kYinColour);
    painter->fillRect(QRectF(rect.right() - half, rect.top(), half, rect.height()), kYinColour);
}

} // namespace lumora::study_window
