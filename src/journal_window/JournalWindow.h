// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"
#include "model/HexagramCode.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QTextBrowser;

namespace lumora::chart_view {
class ChartPage;
} // namespace lumora::chart_view
namespace lumora::journal {
class Journal;
} // namespace lumora::journal
namespace lumora::settings {
class UserSettings;
} // namespace lumora::settings

namespace lumora::journal_window {

class JournalListModel;

struct JournalWindowServices
{
    journal::Journal& journal;
    journal::EntryNames names;
    // The texts a reading reads by the rule, as plain text.
    std::function<std::string(const journal::JournalEntry&)> readingTexts;
    // The conventions the charts are drawn by.
    settings::UserSettings& settings;
    // The zone a moment given for a reading is read in, and the moment the
    // date field starts from.
    std::string timeZone;
    std::function<std::int64_t()> now;
    // The names in the reader's script and language as they now stand; unset,
    // the names above stay.
    std::function<journal::EntryNames()> currentNames = {};
};

// "占卜记录": the readings newest first, a filter over question and notes that
// follows each keystroke, the notes of the chosen reading edited in place and
// saved as typed, the chosen reading's texts and its chart ("排盘", drawn
// again at its moment; a reading without one asks for it and keeps it),
// opening a reading's windows again, deletion after asking, the exports and
// the import, a reading as a picture or as text.
class JournalWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JournalWindow(JournalWindowServices services, QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the journal again, keeping the filter.
    void reload();

    // The file dialogs' work, without the dialogs. Each says how it went in
    // the window's status line or a message box.
    bool exportTo(const QString& file, bool selectedOnly);
    bool importFrom(const QString& file);
    bool saveCard(const QString& file);
    void copySelected();
    void deleteSelected();
    void openSelected();

    JournalListModel* listModel() const { return m_model; }
    QLineEdit* filterEdit() const { return m_filter; }
    QTableView* list() const { return m_list; }
    QPlainTextEdit* notesEdit() const { return m_notes; }
    QLabel* statusLabel() const { return m_status; }
    QTabWidget* readingTabs() const { return m_readingTabs; }
    chart_view::ChartPage* chartPage() const { return m_chartPage; }

signals:
    // Open the reading's windows: its primary hexagram with its moving lines.
    void openRequested(const model::HexagramCode& primaryCode, const model::MovingLines& marks);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The captions, prompts and names in the interface's language and script.
    void showInterfaceTexts();
    std::function<QString(const journal::JournalEntry&)> describer() const;
    void showCurrent();
    void showChart(const journal::JournalEntry& entry);
    void giveMoment(std::int64_t moment);
    // The names with the conventions as they are set now.
    journal::EntryNames names() const;
    void saveNotes();
    void report(const QString& text, bool fault);
    // Narrows the list, keeping the chosen readings that stay in it.
    void applyFilter(const QString& typed);
    // The reading in words a person recognises it by: question, hexagrams, date.
    QString describe(const journal::JournalEntry& entry) const;
    std::vector<journal::JournalEntry> selectedEntries() const;
    const journal::JournalEntry* currentEntry() const;
    void askExport(bool selectedOnly);
    void askImport();
    void askCard();

    std::vector<std::pair<QPushButton*, const char*>> m_buttons;
    JournalWindowServices m_services;
    JournalListModel* m_model = nullptr;
    QLineEdit* m_filter = nullptr;
    QTableView* m_list = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QTabWidget* m_readingTabs = nullptr;
    QTextBrowser* m_reading = nullptr;
    chart_view::ChartPage* m_chartPage = nullptr;
    QLabel* m_status = nullptr;
    bool m_showing = false;
};

} // namespace lumora::journal_window
