// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "concordance_window/HitListModel.h"
#include "search/Concordance.h"

#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;

namespace lumora::concordance_window {

// "经文检索": one search field, the kinds of text to search (the 经 kind by
// kind, the other wings, the two commentaries; all of them at first), a line
// that counts the hits and the list of hits, refilled on every keystroke.
// Enter or a double click on a hit asks for it to be shown; Escape closes the
// window, which keeps its query for when it is shown again.
class ConcordanceWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ConcordanceWindow(const search::Concordance& concordance, QWidget* parent = nullptr);

    QLineEdit* queryBox() const { return m_query; }
    QListView* hitList() const { return m_list; }
    QLabel* summary() const { return m_summary; }
    const HitListModel& hits() const { return *m_model; }
    // The checkbox of a kind of text (search/TextKinds.h).
    QCheckBox* scopeBox(int kind) const;

    // The 研读 entry of the context menu.
    QAction* studyAction() const { return m_studyAction; }

    // The hit of the row (-1: the current one), as if chosen.
    void chooseHit(int row = -1);

signals:
    // A hit chosen, to be shown where its text is.
    void hitChosen(const lumora::concordance_window::ChosenHit& hit);
    // 研读 on a hit: the study view where its text is.
    void studyRequested(const lumora::concordance_window::ChosenHit& hit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The title, the field's prompt, the scope's captions and the hits in the
    // interface's language and script.
    void showInterfaceTexts();

    void runQuery();
    std::uint32_t scope() const;

    const search::Concordance& m_concordance;
    QLineEdit* m_query;
    std::vector<std::pair<QCheckBox*, std::uint32_t>> m_scope; // box, kinds it stands for
    QLabel* m_summary;
    QListView* m_list;
    HitListModel* m_model;
    QAction* m_studyAction = nullptr;
};

} // namespace lumora::concordance_window
