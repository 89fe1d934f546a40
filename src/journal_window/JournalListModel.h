// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace lumora::journal_window {

// The readings as rows (date, question, 本卦 → 之卦), newest first, narrowed
// by a filter over question and notes. A cell's text is made when the view
// asks for it, so that a journal of many readings opens with the rows it
// shows; the texts searched are folded at the first filter and kept beside
// each reading, so that a keystroke's filter only compares.
class JournalListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The 本卦 → 之卦 column's text for a reading.
    using Describe = std::function<QString(const journal::JournalEntry&)>;

    explicit JournalListModel(Describe describe, QObject* parent = nullptr);

    // The column's text anew (the reader's script or language changed).
    void setDescribe(Describe describe);
    void setEntries(std::vector<journal::JournalEntry> entries);
    void setFilter(const QString& filter);
    const QString& filter() const { return m_filter; }

    // The reading shown in a row; nullptr outside the rows.
    const journal::JournalEntry* entryAt(int row) const;
    void setNotes(int row, const std::string& notes);
    void setMoment(int row, std::int64_t momentMs, const std::string& zone);
    int rowOfId(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refilter();
    QString cellText(const journal::JournalEntry& entry, int column) const;
    static QString searchedText(const journal::JournalEntry& entry);

    Describe m_describe;
    std::vector<journal::JournalEntry> m_entries;
    // Question and notes of each entry, case folded; made at the first filter.
    std::vector<QString> m_searched;
    std::vector<int> m_visible;
    QString m_filter;
};

} // namespace lumora::journal_window
