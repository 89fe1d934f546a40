// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace lumora::chart_view {

// Draws the line pictures of the chart as bars (yang whole, yin broken) in
// the text's colour, with 世/应 and ○/× in slots of their own so that they
// stand in one column down the six lines; every other cell as text.
class ChartDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace lumora::chart_view
