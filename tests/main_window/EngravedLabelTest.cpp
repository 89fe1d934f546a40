// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/EngravedLabel.h"

#include <QImage>
#include <gtest/gtest.h>

namespace lumora::main_window {
namespace {

QRect boundsOf(const QImage& image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// On a grey ground both copies show: the white one one pixel up and left of
// the red one, and no background is filled.
TEST(EngravedLabelTest, DrawsAWhiteCopyUnderTheTextOnePixelUpAndLeft)
{
    QWidget ground;
    ground.resize(264, 40);
    QPalette grey = ground.palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    ground.setPalette(grey);
    ground.setAutoFillBackground(true);
    auto* label = new EngravedLabel(QStringLiteral("Lumora工具"), &ground);
    label->setGeometry(0, 0, 264, 40);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(24);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias); // exact colours to compare
    label->setFont(font);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(red);

    const QImage image = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect redBounds = boundsOf(image, QColor(255, 0, 0));
    const QRect whiteBounds = boundsOf(image, QColor(255, 255, 255));
    ASSERT_FALSE(redBounds.isEmpty());
    ASSERT_FALSE(whiteBounds.isEmpty());
    EXPECT_EQ(whiteBounds.translated(1, 1).topLeft(), redBounds.topLeft());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128));
}

} // namespace
} // namespace lumora::main_window
