// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/Concordance.h"

#include <QAbstractListModel>
#include <QMetaType>

#include <vector>

namespace lumora::concordance_window {

// A hit as the reader chose it: its text, and where its matches lie in that
// text (code points of the whole text, all its paragraphs).
struct ChosenHit
{
    const search::ConcordanceText* text = nullptr;
    std::vector<search::ConcordanceMatch> matches;
};

// The hits of one query. Rows are made when the view asks for them, so a
// keystroke costs the search and one reset, whatever the number of hits.
class HitListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    // The hit as rich text, its match emphasised.
    static constexpr int kMarkedRole = Qt::UserRole + 1;

    explicit HitListModel(const search::Concordance& concordance, QObject* parent = nullptr);

    // The hits of the query in the kinds of text (search::TextKinds.h), found
    // into the model's own result, which keeps its storage from one query to
    // the next.
    void runQuery(std::string_view query, std::uint32_t kinds);
    const search::ConcordanceResult& result() const { return m_result; }
    // Null outside the list.
    const search::ConcordanceText* textAt(int row) const;
    // A text of null outside the list.
    ChosenHit hitAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const search::Concordance& m_concordance;
    search::ConcordanceResult m_result;
};

// Where a text lies: "卦辞", "彖传", "大象", "九二", "九二 小象", "用九", "文言" …;
// a note's passage and its commentator, "九二 · 王弼注"; a book's paragraph,
// "系辞下传 第2章".
QString placeOf(const search::ConcordanceText& text);

} // namespace lumora::concordance_window

Q_DECLARE_METATYPE(lumora::concordance_window::ChosenHit)
