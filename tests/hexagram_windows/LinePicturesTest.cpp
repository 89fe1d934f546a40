// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/LinePictures.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;

namespace {

bool isWhite(QColor c)
{
    return c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

// The colour's edge beside the gap comes out a little darker after decoding.
bool isBlue(QColor c)
{
    return c.blue() > 120 && c.red() < 60 && c.green() < 60;
}

bool isRed(QColor c)
{
    return c.red() > 150 && c.green() < 40 && c.blue() < 40;
}

TEST(LinePictures, EmbeddedAsBaselineColourJpegs)
{
    for (const QString& path : {u":/lines/yang_line.jpg"_s, u":/lines/yin_line.jpg"_s}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray data = file.readAll();
        ASSERT_GT(data.size(), 20);
        EXPECT_TRUE(data.startsWith("\xFF\xD8")) << "no JPEG start";
        EXPECT_EQ(data.mid(6, 5), QByteArray("JFIF", 5)) << "no JFIF header";
        // Baseline frame header: 8-bit samples, 10 rows, 60 columns, 3 components.
        const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
        ASSERT_GE(sof, 0) << "not a baseline JPEG";
        EXPECT_EQ(data.mid(sof + 4, 6), QByteArray("\x08\x00\x0A\x00\x3C\x03", 6));
        EXPECT_LT(data.indexOf(QByteArray("\xFF\xC2", 2)), 0) << "progressive JPEG";
    }
}

TEST(LinePictures, YangIsAnUnbrokenRedBar)
{
    const QImage image = yangLinePicture().toImage();
    ASSERT_EQ(image.size(), QSize(60, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 60; ++x)
            ASSERT_TRUE(isRed(image.pixelColor(x, y))) << x << "," << y;
    }
    // Shaded from light red at the top to dark red below.
    EXPECT_GT(image.pixelColor(30, 0).red(), image.pixelColor(30, 8).red() + 20);
}

TEST(LinePictures, YinIsABlueBarWithAWhiteGapInColumns26To33)
{
    const QImage image = yinLinePicture().toImage();
    ASSERT_EQ(image.size(), QSize(60, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (x >= 26 && x <= 33)
                ASSERT_TRUE(isWhite(c)) << "gap at " << x << "," << y;
            else
                ASSERT_TRUE(isBlue(c)) << "bar at " << x << "," << y;
        }
    }
    EXPECT_GT(image.pixelColor(10, 0).blue(), image.pixelColor(10, 8).blue() + 20);
}

} // namespace
