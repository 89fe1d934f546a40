// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/ChartDelegate.h"

#include "chart/ChartWords.h"
#include "chart_view/ChartCells.h"
#include "chart_view/ChartTableModel.h"

#include <QApplication>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

namespace {

constexpr int kPadding = 6;
constexpr int kGap = 8;

// The bar's size follows the text's, so that it grows with the font.
QSize barSize(const QFontMetrics& metrics)
{
    return {metrics.horizontalAdvance(u"卦"_s) * 4, std::max(4, metrics.height() / 4)};
}

// The slot of 世 and 应 as wide as the wider in the interface's words, that
// of ○ and × as a Chinese character.
int slotWidth(const QFontMetrics& metrics, int role)
{
    int width = metrics.horizontalAdvance(u"世"_s);
    if (role == ChartTableModel::WorldMarkRole) {
        for (const std::string& mark : {chart::shownWorldMark(), chart::shownResponseMark()})
            width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(mark)));
    }
    return width;
}

// The widest of the text's lines.
int linesWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

bool drawsPicture(const QModelIndex& index)
{
    return index.data(ChartTableModel::PictureYangRole).isValid();
}

} // namespace

void ChartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (!drawsPicture(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString marks = item.text;
    item.text.clear();
    // The cell's background and selection as the style draws them.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setFont(item.font);
    const QFontMetrics metrics(item.font);
    const QSize bar = barSize(metrics);
    const QRect cell = option.rect.adjusted(kPadding, 0, -kPadding, 0);
    const int top = cell.center().y() - bar.height() / 2;
    const bool yang = index.data(ChartTableModel::PictureYangRole).toBool();
    if (yang) {
        painter->fillRect(QRect(QPoint(cell.left(), top), bar), ink);
    } else {
        const int half = bar.width() * 2 / 5;
        painter->fillRect(QRect(cell.left(), top, half, bar.height()), ink);
        painter->fillRect(QRect(cell.left() + bar.width() - half, top, half, bar.height()), ink);
    }
    painter->setPen(ink);
    int x = cell.left() + bar.width() + kGap;
    if (index.column() == int(ChartColumn::Picture)) {
        // The line's own column: 世/应, then ○/×, each in its slot.
        for (const int role :
             {int(ChartTableModel::WorldMarkRole), int(ChartTableModel::MovingMarkRole)}) {
            painter->drawText(QRect(x, cell.top(), slotWidth(metrics, role), cell.height()),
                              Qt::AlignCenter, index.data(role).toString());
            x += slotWidth(metrics, role) + kGap;
        }
    } else {
        painter->drawText(QRect(x, cell.top(), cell.right() - x, cell.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(ChartTableModel::PictureMarksRole).toString());
    }
    painter->restore();
}

QSize ChartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!drawsPicture(index))
        return size;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    int width = 2 * kPadding + barSize(metrics).width() + kGap;
    if (index.column() == int(ChartColumn::Picture))
        width += slotWidth(metrics, ChartTableModel::WorldMarkRole) +
                 slotWidth(metrics, ChartTableModel::MovingMarkRole) + 2 * kGap;
    else
        width += linesWidth(metrics, index.data(ChartTableModel::PictureMarksRole).toString());
    size.setWidth(width);
    return size;
}

} // namespace lumora::chart_view
