// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartText.h"
#include "chart/NajiaChart.h"

#include <QAbstractTableModel>

#include <optional>

namespace lumora::chart_view {

// The chart as a table, top line first, one column per part of the classical
// layout (ChartCells.h). Every cell has a name for screen readers that says
// its line, its column and what it holds; a moving line is set in bold.
class ChartTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The line picture of the line and changed columns, for the delegate
    // that draws it: whether the line drawn is yang, and the words after it
    // (the 世/应 and ○/× of the line; what the changed line is).
    enum Role
    {
        PictureYangRole = Qt::UserRole + 1,
        PictureMarksRole,
        // The line and changed columns: their words in fixed slots, "世", "○".
        WorldMarkRole,
        MovingMarkRole,
    };

    explicit ChartTableModel(QObject* parent = nullptr);

    // Nothing shows six empty rows. The hexagrams are named by name (unset,
    // by their full names).
    void setChart(std::optional<chart::NajiaChart> chart, chart::HexagramNamer name = {});
    const std::optional<chart::NajiaChart>& chart() const { return m_chart; }
    const chart::HexagramNamer& hexagramNamer() const { return m_name; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::optional<chart::NajiaChart> m_chart;
    chart::HexagramNamer m_name;
};

} // namespace lumora::chart_view
