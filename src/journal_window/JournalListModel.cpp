// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/JournalListModel.h"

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

void JournalListModel::setEntries(std::vector<journal::JournalEntry> entries)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(entries.size());
    for (journal::JournalEntry& entry : entries) {
        Row row;
        // "2024-02-10T12:00:00+08:00" shows as "2024-02-10 12:00".
        row.when = QString::fromStdString(entry.castAt.substr(0, 16)).replace(u'T', u' ');
        row.question = QString::fromStdString(entry.question).replace(u'\n', u' ');
        row.hexagrams = m_describe(entry);
        row.searched = searchedText(entry);
        row.entry = std::move(entry);
        m_rows.push_back(std::move(row));
    }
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
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (folded.isEmpty() || m_rows[static_cast<std::size_t>(i)].searched.contains(folded))
            m_visible.push_back(i);
    }
}

const journal::JournalEntry* JournalListModel::entryAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_visible.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)])].entry;
}

void JournalListModel::setNotes(int row, const std::string& notes)
{
    if (!entryAt(row))
        return;
    Row& kept = m_rows[static_cast<std::size_t>(m_visible[static_cast<std::size_t>(row)])];
    kept.entry.notes = notes;
    kept.searched = searchedText(kept.entry);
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
    const Row& row =
        m_rows[static_cast<std::size_t>(m_visible[static_cast<std::size_t>(index.row())])];
    switch (index.column()) {
    case 0:
        return row.when;
    case 1:
        return row.question;
    default:
        return row.hexagrams;
    }
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return u"时间"_s;
    case 1:
        return u"所问"_s;
    default:
        return u"本卦 → 之卦"_s;
    }
}

} // namespace lumora::journal_window
