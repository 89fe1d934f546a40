// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/Banner.h"
#include "database/HexagramDatabase.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace lumora::search {
class HexagramFinder;
} // namespace lumora::search
namespace lumora::ui {
class ListBox;
class PictureButton;
class TextBox;
} // namespace lumora::ui

namespace lumora::main_window {

class EngravedLabel;
class MainWindow;

// The search window: logo, title, search box, OK button, suggestion list and
// the frame that holds the banner. What the program does around its creation
// and its end is the program's: the window says when (creating, made, closed).
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The search box's prompt in the interface's language.
    static QString startPrompt();
    // The outer size of the window, frame and title bar included.
    static constexpr QSize kOuterSize{480, 360};

    // The database is the program's: the window searches it and closes it when
    // it is closed. makeBanner makes the banner inside 外形框1 while the
    // controls are made; empty: no banner.
    MainWindow(std::filesystem::path runDir, database::HexagramDatabase& database,
               banner::BannerFactory makeBanner = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's creation handler: says creating, prepares the search box
    // (hidden list, the start prompt written, focused and selected), then says
    // made. The first search, which opens the database, is runFirstSearch():
    // start-up runs it once the window is painted.
    void create();
    // Runs the search of what the box holds, unless a search has run.
    void runFirstSearch();

    // The logo's picture from the window's resources; on any thread.
    static QImage decodeLogo();
    // Shows this logo, decoded elsewhere; a window shown without one decodes
    // its own.
    void setLogo(const QImage& logo);

    // The value of the selected suggestion (its code read as a number); -1
    // when nothing is selected.
    int selectedItemValue() const;
    // Refills the suggestion list from the search box's text (its text-changed
    // handler).
    void runSearch();
    // Answers a text that no name contains by its other readings (pinyin,
    // number, symbol …); null: such a text lists nothing.
    void setHexagramFinder(const search::HexagramFinder* finder) { m_finder = finder; }
    // How the list names a hexagram in the reader's script and language;
    // unset, by the name the database gives.
    using ShownName = std::function<QString(const model::HexagramCode& code, const QString& name)>;
    void setShownName(ShownName shown) { m_shownName = std::move(shown); }
    // The about box (a press on the logo, F1).
    void showAboutBox();
    // Replaces the build's about text; notes() gives what stands under it in
    // the interface's language.
    void setAboutText(const QString& text);
    void setAboutNotes(std::function<QString()> notes);

    const std::filesystem::path& runDir() const { return m_runDir; }
    database::HexagramDatabase& database() { return m_database; }
    ui::TextBox* searchBox() const { return 编辑框1; }
    ui::ListBox* suggestionList() const { return 列表框1; }
    QFrame* bannerFrame() const { return 外形框1; }
    // The banner in 外形框1; nullptr without one.
    banner::Banner* banner() const { return m_banner.get(); }

signals:
    // The creation handler begins: the search box is still empty and the
    // database closed.
    void creating();
    // The creation handler is done: the search box holds the start prompt.
    void made();
    // The window's own closing steps are done (the database closed, the
    // leftover file deleted): the program ends now.
    void closed();
    // The OK button or a double click on a suggestion.
    void openChosenHexagramRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControls();
    // The designed texts in the interface's language; the prompt, when the
    // box shows it, too.
    void showInterfaceTexts();
    void prepareSearchBox();
    void copySelectedItemToSearchBox(int index);
    void fitFrameToOuterSize();

    std::filesystem::path m_runDir;
    banner::BannerFactory m_makeBanner;
    bool m_closed = false;
    QMargins m_fittedMargins;
    QString m_aboutText;
    std::function<QString()> m_aboutNotes;
    QString m_shownPrompt;
    bool m_searched = false;

    ui::PictureButton* 图片框1 = nullptr;
    EngravedLabel* 透明标签1 = nullptr;
    ui::TextBox* 编辑框1 = nullptr;
    QPushButton* 按钮_确定 = nullptr;
    ui::ListBox* 列表框1 = nullptr;
    QFrame* 外形框1 = nullptr;
    std::unique_ptr<banner::Banner> m_banner;
    database::HexagramDatabase& m_database;
    const search::HexagramFinder* m_finder = nullptr;
    ShownName m_shownName;
};

} // namespace lumora::main_window
