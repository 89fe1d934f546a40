// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window's logo (assets/logo.jpg, 360 x 360) and the program
// icon (assets/icons/lumora-{48,32,16}.png, 256 colours):
//   lumora-main-window-images ASSETS_DIR  (target main-window-pictures)
// The output is kept in the repository; run this again only to change them.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

struct Trigram
{
    const char* name;
    const char* lines; // bottom line first, "1" = yang
    const char* direction;
    const char* element;
};

// The earlier-heaven ring, clockwise from the top: 乾 above, 坤 below.
const Trigram kRing[8] = {
    {"乾", "111", "南", "金"},   {"巽", "011", "西南", "木"}, {"坎", "010", "西", "水"},
    {"艮", "001", "西北", "土"}, {"坤", "000", "北", "土"},   {"震", "100", "东北", "木"},
    {"离", "101", "东", "火"},   {"兑", "110", "东南", "金"},
};

QFont cjkFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A taiji disc of the radius around the origin, shaded like a sphere lit from
// the upper left.
void drawTaiji(QPainter& p, double r, bool greyShading)
{
    const QColor dark = greyShading ? QColor(30, 30, 30) : Qt::black;
    const QColor light = greyShading ? QColor(235, 235, 235) : Qt::white;
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), r, r);

    // Dark half: the right half plus the lower small disc, minus the upper one.
    QPainterPath darkHalf;
    darkHalf.moveTo(0, -r);
    darkHalf.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, -180);
    darkHalf.arcTo(QRectF(-r / 2, 0, r, r), 270, -180);
    darkHalf.arcTo(QRectF(-r / 2, -r, r, r), 270, 180);
    darkHalf.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(disc);
    p.setBrush(dark);
    p.drawPath(darkHalf);
    p.setBrush(dark);
    p.drawEllipse(QPointF(0, -r / 2), r / 7, r / 7);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, r / 2), r / 7, r / 7);

    QRadialGradient highlight(QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    highlight.setColorAt(0.0, QColor(255, 255, 255, 120));
    highlight.setColorAt(0.45, QColor(255, 255, 255, 0));
    highlight.setColorAt(0.8, QColor(0, 0, 0, 40));
    highlight.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.setBrush(highlight);
    p.drawPath(disc);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, r / 40)));
    p.drawPath(disc);
}

QImage drawLogo()
{
    QImage image(360, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(180, 180);
    drawTaiji(p, 60, false);

    const double inner = 78; // the bottom line lies nearest the disc
    const double step = 11;
    const double barWidth = 46;
    const double barHeight = 6;
    const double gap = 8;
    for (int i = 0; i < 8; ++i) {
        const Trigram& t = kRing[i];
        p.save();
        p.rotate(45.0 * i);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int k = 0; k < 3; ++k) {
            const double y = -inner - k * step - barHeight;
            if (t.lines[k] == '1') {
                p.drawRect(QRectF(-barWidth / 2, y, barWidth, barHeight));
            } else {
                const double half = (barWidth - gap) / 2;
                p.drawRect(QRectF(-barWidth / 2, y, half, barHeight));
                p.drawRect(QRectF(gap / 2, y, half, barHeight));
            }
        }
        p.restore();

        // Name, direction and element, upright, outside the bars.
        const double angle = M_PI / 4 * i;
        const double radius = 142;
        const QPointF centre(radius * std::sin(angle), -radius * std::cos(angle));
        p.setPen(Qt::black);
        p.setFont(cjkFont(20, true));
        p.drawText(QRectF(centre.x() - 30, centre.y() - 22, 60, 24), Qt::AlignCenter,
                   QString::fromUtf8(t.name));
        p.setFont(cjkFont(12, false));
        p.drawText(QRectF(centre.x() - 30, centre.y() + 2, 60, 16), Qt::AlignCenter,
                   QString::fromUtf8(t.direction) + QStringLiteral("·") +
                       QString::fromUtf8(t.element));
    }
    return image;
}

// 256 colours: 16 grey levels by 16 alpha levels, enough for a grey disc with
// soft edges.
QImage toPalette(const QImage& argb)
{
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int g = 0; g < 16; ++g)
        for (int a = 0; a < 16; ++a)
            table.append(qRgba(g * 17, g * 17, g * 17, a * 17));
    indexed.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = qUnpremultiply(argb.pixel(x, y));
            const int grey = qGray(c);
            const int alpha = qAlpha(c);
            indexed.setPixel(x, y, uint((grey * 15 + 127) / 255 * 16 + (alpha * 15 + 127) / 255));
        }
    }
    return indexed;
}

QImage drawIcon(int size)
{
    const int scale = 8; // drawn large, then scaled down for smooth edges
    QImage large(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        QPainter p(&large);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(large.width() / 2.0, large.height() / 2.0);
        drawTaiji(p, large.width() / 2.0 - scale, true);
    }
    return toPalette(large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    assets.mkpath(QStringLiteral("icons"));
    bool ok = drawLogo().save(assets.filePath(QStringLiteral("logo.jpg")), "JPG", 92);
    for (int size : {48, 32, 16})
        ok = drawIcon(size).save(assets.filePath(QStringLiteral("icons/lumora-%1.png").arg(size)),
                                 "PNG") &&
             ok;
    if (!ok) {
        std::fprintf(stderr, "%s: could not write the images\n", argv[0]);
        return 1;
    }
    return 0;
}
