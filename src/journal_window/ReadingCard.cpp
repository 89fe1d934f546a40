// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/ReadingCard.h"

#include "chart_view/ChartCells.h"
#include "ui/DesignFont.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace lumora::journal_window {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 560;
constexpr int kLineWidth = 180;
constexpr int kLineHeight = 22;
constexpr int kLineStep = 40;
constexpr int kChartTop = 500;
constexpr int kChartRowHeight = 28;
constexpr int kChartHeight = 4 * 24 + 7 * kChartRowHeight + 24;
const QColor kInk(0x30, 0x20, 0x10);
const QColor kMoving(0xb0, 0x20, 0x10);

// Six lines from the top down at (left, top); marks beside the moving ones.
void drawHexagram(QPainter& painter, int left, int top, const model::HexagramCode& code,
                  const journal::JournalEntry* movingFrom)
{
    for (int position = 6; position >= 1; --position) {
        const auto index = static_cast<std::size_t>(position - 1);
        const int y = top + (6 - position) * kLineStep;
        const bool yang = code.isYang(position);
        const int value = movingFrom ? movingFrom->lines[index].value : 0;
        const bool moving = model::isMovingValue(value);
        painter.setPen(Qt::NoPen);
        painter.setBrush(moving ? kMoving : kInk);
        if (yang) {
            painter.drawRect(left, y, kLineWidth, kLineHeight);
        } else {
            const int half = kLineWidth * 2 / 5;
            painter.drawRect(left, y, half, kLineHeight);
            painter.drawRect(left + kLineWidth - half, y, half, kLineHeight);
        }
        if (moving) {
            painter.setPen(QPen(kMoving, 3));
            painter.setBrush(Qt::NoBrush);
            const QRect mark(left + kLineWidth + 14, y, kLineHeight, kLineHeight);
            if (value == 9) {
                painter.drawEllipse(mark);
            } else {
                painter.drawLine(mark.topLeft(), mark.bottomRight());
                painter.drawLine(mark.topRight(), mark.bottomLeft());
            }
        }
    }
}

using ChartWidths = std::array<int, chart_view::kChartColumns + 1>;

QFont chartFont()
{
    return ui::songFont(14);
}

// The chart's columns, each as wide as its widest cell.
ChartWidths chartWidths(const chart::NajiaChart& chart, const chart::HexagramNamer& name)
{
    using chart_view::ChartColumn;
    const QFontMetrics metrics(chartFont());
    constexpr int kPadding = 14;
    ChartWidths widths{};
    for (int row = -1; row < chart_view::kChartRows; ++row) {
        widths[0] = std::max(
            widths[0], row < 0 ? 0 : metrics.horizontalAdvance(chart_view::rowTitle(chart, row)));
        for (int column = 0; column < chart_view::kChartColumns; ++column) {
            const QString cell = row < 0 ? chart_view::columnTitle(chart, ChartColumn(column), name)
                                         : chart_view::cellText(chart, row, ChartColumn(column));
            widths[std::size_t(column) + 1] =
                std::max(widths[std::size_t(column) + 1], metrics.horizontalAdvance(cell));
        }
    }
    for (int& width : widths)
        width += kPadding;
    return widths;
}

// As wide as the card's design, or as the chart's table and its summary
// where their words are longer (English).
int cardWidth(const chart::NajiaChart* chart, const chart::HexagramNamer& name)
{
    if (!chart)
        return kWidth;
    const ChartWidths widths = chartWidths(*chart, name);
    int needed = 20;
    for (const int width : widths)
        needed += width;
    const QFontMetrics metrics(chartFont());
    for (const QString& line : chart_view::summaryLines(*chart, name))
        needed = std::max(needed, metrics.horizontalAdvance(line) + 60);
    return std::max(kWidth, needed);
}

// The chart under its summary, its columns as wide as their widest cell.
void drawChart(QPainter& painter, const chart::NajiaChart& chart, const chart::HexagramNamer& name,
               int cardWidth)
{
    using chart_view::ChartColumn;
    painter.setPen(kInk);
    painter.setFont(chartFont());
    int y = kChartTop;
    for (const QString& line : chart_view::summaryLines(chart, name)) {
        painter.drawText(QRect(30, y, cardWidth - 60, 24), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 24;
    }
    y += 8;
    const ChartWidths widths = chartWidths(chart, name);
    int total = 0;
    for (const int width : widths)
        total += width;
    const int left = std::max(10, (cardWidth - total) / 2);
    for (int row = -1; row < chart_view::kChartRows; ++row) {
        const bool moving =
            row >= 0 && chart.lines[std::size_t(chart_view::positionOfRow(row) - 1)].moving;
        painter.setPen(moving ? kMoving : kInk);
        int x = left;
        for (int column = -1; column < chart_view::kChartColumns; ++column) {
            QString cell;
            if (column < 0)
                cell = row < 0 ? QString() : chart_view::rowTitle(chart, row);
            else
                cell = row < 0 ? chart_view::columnTitle(chart, ChartColumn(column), name)
                               : chart_view::cellText(chart, row, ChartColumn(column));
            const int width = widths[std::size_t(column + 1)];
            painter.drawText(QRect(x, y, width, kChartRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             cell);
            x += width;
        }
        y += kChartRowHeight;
    }
}

} // namespace

QImage readingCard(const journal::JournalEntry& entry, const CardTexts& texts,
                   const journal::ReadingChart* chart)
{
    const int height = kHeight + (chart ? kChartHeight : 0);
    const int width = cardWidth(chart ? &chart->chart : nullptr, texts.chartNames);
    // What is drawn for the card's design width stands in its middle.
    const int shift = (width - kWidth) / 2;
    QImage card(width, height, QImage::Format_RGB32);
    card.fill(QColor(0xfb, 0xf6, 0xea));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kInk);
    painter.setFont(ui::songFont(30, QFont::Bold));
    painter.drawText(QRect(0, 24, width, 44), Qt::AlignHCenter,
                     QCoreApplication::translate("CardText", "占卜记录"));
    painter.setFont(ui::songFont(20));
    // The reader's question as written; the card's own words follow the
    // interface's language and script.
    const QString question = texts.question.isEmpty()
                                 ? QCoreApplication::translate("CardText", "（未写所问）")
                                 : texts.question;
    painter.drawText(QRect(40, 80, width - 80, 60), Qt::AlignHCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("CardText", "所问：%1").arg(question));
    painter.drawText(QRect(0, 140, width, 30), Qt::AlignHCenter, texts.when);

    const int top = 196;
    const int namesTop = top + 6 * kLineStep + 16;
    painter.setFont(ui::songFont(22, QFont::Bold));
    if (texts.changedTitle.isEmpty()) {
        // 静卦: the one hexagram in the middle, nothing moves.
        drawHexagram(painter, (width - kLineWidth) / 2, top, entry.primaryCode, &entry);
        painter.setPen(kInk);
        painter.drawText(QRect(0, namesTop, width, 34), Qt::AlignHCenter, texts.primaryTitle);
        if (chart)
            drawChart(painter, chart->chart, texts.chartNames, width);
        return card;
    }
    drawHexagram(painter, shift + 110, top, entry.primaryCode, &entry);
    drawHexagram(painter, shift + kWidth - 110 - kLineWidth, top, entry.changedCode, nullptr);
    painter.setPen(kInk);
    // Each name centred under its hexagram, with room for longer words than
    // the designs' (English names with their pinyin).
    const QFontMetrics names(painter.font());
    const int shownWidth =
        std::min(std::max({kLineWidth + 100, names.horizontalAdvance(texts.primaryTitle),
                           names.horizontalAdvance(texts.changedTitle)}),
                 width / 2 - 10);
    for (const auto& [centre, title] :
         {std::pair{shift + 110 + kLineWidth / 2, texts.primaryTitle},
          std::pair{shift + kWidth - 110 - kLineWidth / 2, texts.changedTitle}})
        painter.drawText(QRect(centre - shownWidth / 2, namesTop, shownWidth, 34), Qt::AlignHCenter,
                         title);
    painter.setFont(ui::songFont(40));
    painter.drawText(QRect(0, top + 90, width, 60), Qt::AlignHCenter, u"→"_s);
    painter.setFont(ui::songFont(16));
    painter.setPen(kMoving);
    painter.drawText(QRect(0, height - 40, width, 24), Qt::AlignHCenter,
                     QCoreApplication::translate("CardText", "○ 老阳　× 老阴：动爻"));
    if (chart)
        drawChart(painter, chart->chart, texts.chartNames, width);
    return card;
}

} // namespace lumora::journal_window
