// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the yang and yin line pictures (60 x 10, baseline JPEG) that the
// hexagram windows embed. Run it again only to change the pictures; its output
// is kept in assets/.
//   lumora_line_pictures <output directory>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

using namespace Qt::Literals::StringLiterals;

#include <cstdio>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 10;
// Rows 0 … kShadeRows shade from the top colour to the lower one; the lower
// half keeps the lower colour.
constexpr int kShadeRows = 5;
// The white break of the yin line: columns 26 to 33.
constexpr int kGapLeft = 26;
constexpr int kGapWidth = 8;

QColor shade(const QColor& top, const QColor& lower, int row)
{
    const double t = row >= kShadeRows ? 1.0 : static_cast<double>(row) / kShadeRows;
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(top.red(), lower.red()), mix(top.green(), lower.green()),
                  mix(top.blue(), lower.blue()));
}

QImage bar(const QColor& top, const QColor& lower, bool broken)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row < kHeight; ++row)
        painter.fillRect(0, row, kWidth, 1, shade(top, lower, row));
    if (broken)
        painter.fillRect(kGapLeft, 0, kGapWidth, kHeight, Qt::white);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(false);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok =
        save(bar(QColor(217, 9, 9), QColor(176, 2, 1), false), dir + u"/yang_line.jpg"_s) &&
        save(bar(QColor(15, 15, 215), QColor(0, 0, 174), true), dir + u"/yin_line.jpg"_s);
    return ok ? 0 : 1;
}
