// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"
#include "study_window/StudyHistory.h"
#include "study_window/StudyPage.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPrinter;
class QTextDocument;
class QToolBar;

namespace lumora::database {
class HexagramDatabase;
struct HexagramLibrary;
} // namespace lumora::database
namespace lumora::settings {
class UserSettings;
} // namespace lumora::settings

namespace lumora::study_window {

class StudyBrowser;

// The study view "研读": the whole of one hexagram on one scrollable page, or
// a book of the wings (系辞, 说卦, 序卦, 杂卦) with their contents. Its links
// show another page here, with back and forward as in a browser; the script,
// Legge's English, the two commentaries and the zoom are the user's settings
// and follow them wherever they are changed. Escape closes it (or the search
// bar first).
class StudyWindow final : public QWidget
{
    Q_OBJECT

public:
    StudyWindow(const database::HexagramLibrary& library, database::HexagramDatabase& database,
                settings::UserSettings& settings, QWidget* parent = nullptr);
    ~StudyWindow() override;

    // Shows code after the one shown, as following a link does.
    void showHexagram(const model::HexagramCode& code);
    // The books' contents (0) or a book (1 系辞上传 … 5 杂卦传), at an anchor.
    void showBook(int book, const QString& anchor = {});
    // A page, opened at its anchor or at its mark, whose first match is then
    // in view with the cursor before it. A note marked is shown: its
    // commentator's switch is turned on.
    void showPlace(const StudyPlace& place);
    void goBack();
    void goForward();
    // The hexagram shown; empty on a book's page.
    const model::HexagramCode& currentCode() const { return m_history.current().code; }
    const StudyPlace& currentPlace() const { return m_history.current(); }

    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The selection, or the whole page when nothing is selected, as plain text.
    void copy();
    // Prints the page; false, after a message, when the printer failed.
    bool printPage(QPrinter& printer);
    bool exportPdf(const QString& fileName);
    // Finds text on the page after (or before) the cursor, from the other end
    // once the end is reached; the match is selected.
    bool findText(const QString& text, bool backward = false);
    void showFindBar();

    StudyBrowser* page() const { return m_page; }
    QLineEdit* findField() const { return m_findField; }
    QLabel* findStatus() const { return m_findStatus; }
    // The entries of its context menu and tool bar, by their text.
    QAction* action(const QString& text) const;

signals:
    // "在卦窗中打开": show code in the hexagram windows.
    void openInWindowsRequested(const model::HexagramCode& code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A new palette (the desktop turned dark) writes the page in its colours.
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void followLink(const QUrl& url);
    // Writes the current page with the settings as they are: at the place's
    // anchor or mark after a visit, else the same page keeps its place.
    void render();
    StudyOptions currentOptions() const;
    void scrollToPlace(const StudyPlace& place);
    void settingsChanged();
    void showPrintDialog();
    void showPdfDialog();
    void setZoom(int percent);
    // The page as it goes on paper, and the name it goes by there.
    std::unique_ptr<QTextDocument> printedPage() const;
    QString printedName() const;
    // Every page the view shows, on screen and on paper, is built here.
    StudyPage buildPage(const StudyPlace& place, const StudyOptions& options) const;

    const database::HexagramLibrary& m_library;
    database::HexagramDatabase& m_database;
    settings::UserSettings& m_settings;
    StudyHistory m_history;
    StudyOptions m_shown;
    StudyPlace m_shownPlace;
    // The next render goes to the place's anchor or mark.
    bool m_toPlace = false;

    QToolBar* m_toolBar = nullptr;
    StudyBrowser* m_page = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findField = nullptr;
    QLabel* m_findLabel = nullptr;
    QLabel* m_findStatus = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_traditional = nullptr;
    QAction* m_english = nullptr;
    QAction* m_wangBi = nullptr;
    QAction* m_zhuXi = nullptr;
};

} // namespace lumora::study_window
