// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/JournalListModel.h"

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace lumora::journal_window {

JournalListModel::JournalListModel(Describe describe, QObject* parent)
    : QAbstractTableModel(parent), m_describe(std::move(describe))
{
}

QString JournalListModel::searchedText(const journal::JournalEntry& entry)
{
    return (QString::fromStdString(entry.question) + u'\n' + QString::fromStdString(entry.notes))
        .toCaseFolded();
}

void JournalListModel::setDescribe(Describe describe)
{
    m_describe = std::move(describe);
    if (!m_entries.empty())
        emit dataChanged(index(0, 2), index(rowCount() - 1, 2));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void JournalListModel::setEntries(std::vector<journal::JournalEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_searched.clear();
    refilter();
    endResetModel();
}

void JournalListModel::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    refilter();
    endResetModel();
}

void JournalListModel::refilter()
{
    m_visible.clear();
    const QString folded = m_filter.trimmed().toCaseFolded();
    if (folded.isEmpty()) {
        m_visible.resize(m_entries.size());
        std::iota(m_visible.begin(), m_visible.end(), 0);
        return;
    }
    if (m_searched.size() != m_entries.size()) {
        m_searched.clear();
        m_searched.reserve(m_entries.size());
        for (const journal::JournalEntry& entry : m_entries)
            m_searched.push_back(searchedText(entry));
    }
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        if (m_searched[static_cast<std::size_t>(i)].contains(folded))
            m_visible.push_back(i);
    }
}

const journal::JournalEntry* JournalListModel::entryAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_visible.size()))
        return nullptr;
    return &m_entries[static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)])];
}

void JournalListModel::setNotes(int row, const std::string& notes)
{
    if (!entryAt(row))
        return;
    const auto kept = static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)]);
    m_entries[kept].notes = notes;
    if (m_searched.size() == m_entries.size())
        m_searched[kept] = searchedText(m_entries[kept]);
}

void JournalListModel::setMoment(int row, std::int64_t momentMs, const std::string& zone)
{
    if (!entryAt(row))
        return;
    const auto kept = static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)]);
    m_entries[kept].momentMs = momentMs;
    m_entries[kept].momentZone = zone;
}

int JournalListModel::rowOfId(std::int64_t id) const
{
    for (int row = 0; row < static_cast<int>(m_visible.size()); ++row) {
        if (entryAt(row)->id == id)
            return row;
    }
    return -1;
}

int JournalListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

int JournalListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant JournalListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !entryAt(index.row()))
        return {};
    return cellText(*entryAt(index.row()), index.column());
}

QString JournalListModel::cellText(const journal::JournalEntry& entry, int column) const
{
    switch (column) {
    case 0:
        // "2024-02-10T12:00:00+08:00" shows as "2024-02-10 12:00".
        return QString::fromStdString(entry.castAt.substr(0, 16)).replace(u'T', u' ');
    case 1:
        return QString::fromStdString(entry.question).replace(u'\n', u' ');
    default:
        return m_describe(entry);
    }
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("时间");
    case 1:
        return tr("所问");
    default:
        return tr("本卦 → 之卦");
    }
}

} // namespace lumora::journal_window
