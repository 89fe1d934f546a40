// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/ChartTableModel.h"

#include "chart/ChartWords.h"
#include "chart_view/ChartCells.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

ChartTableModel::ChartTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChartTableModel::setChart(std::optional<chart::NajiaChart> chart, chart::HexagramNamer name)
{
    beginResetModel();
    m_chart = std::move(chart);
    m_name = std::move(name);
    endResetModel();
}

int ChartTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_chart ? 0 : kChartRows;
}

int ChartTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kChartColumns;
}

QVariant ChartTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_chart || !index.isValid())
        return {};
    const auto column = static_cast<ChartColumn>(index.column());
    const chart::ChartLine& line =
        m_chart->lines[static_cast<std::size_t>(positionOfRow(index.row()) - 1)];
    const bool picture = column == ChartColumn::Picture ||
                         (column == ChartColumn::Changed && line.changesTo.has_value());
    switch (role) {
    case PictureYangRole:
        if (!picture)
            return {};
        return column == ChartColumn::Picture ? line.yang : !line.yang;
    case PictureMarksRole:
        // What follows the picture in the cell's text.
        return picture ? narrowed(cellText(*m_chart, index.row(), column).mid(6)) : QVariant();
    case WorldMarkRole:
        if (column != ChartColumn::Picture)
            return {};
        return line.world      ? QString::fromStdString(chart::shownWorldMark())
               : line.response ? QString::fromStdString(chart::shownResponseMark())
                               : QString();
    case MovingMarkRole:
        if (column != ChartColumn::Picture || !line.moving)
            return {};
        return line.yang ? u"○"_s : u"×"_s;
    case Qt::DisplayRole:
        return narrowed(cellText(*m_chart, index.row(), column));
    case Qt::AccessibleTextRole:
        return cellSpeech(*m_chart, index.row(), column, m_name);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: {
        if (!line.moving)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_chart)
        return {};
    if (orientation == Qt::Horizontal)
        return narrowed(columnTitle(*m_chart, static_cast<ChartColumn>(section), m_name));
    return rowTitle(*m_chart, section);
}

} // namespace lumora::chart_view
