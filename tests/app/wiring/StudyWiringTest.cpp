// SPDX-License-Identifier: GPL-3.0-or-later
// The study view as Lumora wires it: opened from the hexagram windows, the
// main window and the concordance's hook; its entry back to the hexagram
// windows; the main window's two text settings, the script refilling the
// open hexagram windows.
#include "app/wiring/StudyWiring.h"

#include "WiringFixture.h"
#include "app/wiring/AppContext.h"
#include "app/wiring/FindWiring.h"
#include "concordance_window/ConcordanceWindow.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyPlace.h"
#include "study_window/StudyWindow.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {
namespace {

class StudyWiringTest : public WiringFixture
{
protected:
    void TearDown() override
    {
        delete study();
        WiringFixture::TearDown();
    }

    void wire()
    {
        wireStudy(context(), m_finding);
        m_window->show();
    }

    static study_window::StudyWindow* study() { return topLevel<study_window::StudyWindow>(); }
    hexagram_windows::PrimaryWindow* openPrimary(const char* code)
    {
        context().openAsPrimary(code);
        return m_controller.primaryWindow();
    }

    FindingHooks m_finding;
};

TEST_F(StudyWiringTest, EveryWayInOpensTheOneStudyView)
{
    wire();
    hexagram_windows::PrimaryWindow* primary = openPrimary("111111");
    ASSERT_NE(primary, nullptr);
    QAction* study = entry(*primary, u"研读"_s);
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->shortcut(), QKeySequence(u"Ctrl+R"_s));
    study->trigger();
    ASSERT_NE(StudyWiringTest::study(), nullptr);
    EXPECT_EQ(StudyWiringTest::study()->windowTitle(), u"研读：乾"_s);

    // The complement's window studies its own hexagram, in the same view.
    m_controller.openComplementHexagram();
    trigger(*m_controller.window(hexagram_windows::WindowKind::Complement), u"研读"_s);
    EXPECT_EQ(StudyWiringTest::study()->windowTitle(), u"研读：坤"_s);
    int views = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        views += qobject_cast<study_window::StudyWindow*>(w) != nullptr;
    EXPECT_EQ(views, 1);

    // The main window: the hexagram chosen in its list.
    m_window->searchBox()->writeText(u"屯"_s);
    trigger(*m_window, u"研读"_s);
    EXPECT_EQ(StudyWiringTest::study()->windowTitle(), u"研读：屯"_s);
    // A concordance hit, by King Wen number; a number out of range does nothing.
    ASSERT_TRUE(m_finding.openStudy);
    m_finding.openStudy(4);
    EXPECT_EQ(StudyWiringTest::study()->windowTitle(), u"研读：蒙"_s);
    m_finding.openStudy(65);
    EXPECT_EQ(StudyWiringTest::study()->windowTitle(), u"研读：蒙"_s);
    // Back to the hexagram windows: 蒙 as the primary hexagram.
    StudyWiringTest::study()->action(u"openInWindows"_s)->trigger();
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), u"本卦：蒙"_s);
}

TEST_F(StudyWiringTest, ScriptRefillsTheOpenHexagramWindows)
{
    wire();
    hexagram_windows::PrimaryWindow* primary = openPrimary("011110");
    m_controller.openInverseHexagram();
    const QString simplified = primary->编辑框7->toPlainText();
    QAction* traditional = entry(*m_window, u"繁體/简体"_s);
    QAction* english = entry(*m_window, u"English (Legge)"_s);
    ASSERT_TRUE(traditional && english);
    EXPECT_FALSE(traditional->isChecked());

    traditional->trigger();
    EXPECT_TRUE(m_settings.traditionalScript());
    EXPECT_TRUE(traditional->isChecked());
    EXPECT_EQ(primary->windowTitle(), u"本卦：大過"_s);
    EXPECT_TRUE(primary->编辑框7->toPlainText().startsWith(u"卦辭：棟橈"_s));
    EXPECT_EQ(m_controller.window(hexagram_windows::WindowKind::Inverse)->windowTitle(),
              u"綜卦：大過"_s);
    // A window opened later follows the script too.
    m_controller.openComplementHexagram();
    EXPECT_EQ(m_controller.window(hexagram_windows::WindowKind::Complement)->windowTitle(),
              u"錯卦：頤"_s);

    // Changed from the study view: the main window's entry follows.
    trigger(*primary, u"研读"_s);
    study()->action(u"traditional"_s)->trigger();
    EXPECT_FALSE(traditional->isChecked());
    EXPECT_EQ(primary->编辑框7->toPlainText(), simplified);

    english->trigger();
    EXPECT_TRUE(m_settings.englishShown());
    EXPECT_TRUE(study()->action(u"english"_s)->isChecked());
}

TEST_F(StudyWiringTest, TraditionalFromTheStart)
{
    m_settings.setTraditionalScript(true);
    wire();
    EXPECT_TRUE(entry(*m_window, u"繁體/简体"_s)->isChecked());
    EXPECT_EQ(openPrimary("100010")->编辑框1->toPlainText(),
              u"爻辭：磐桓，利居貞，利建侯。\n象曰：雖磐桓，志行正也。以貴下賤，大得民也。"_s);
}

struct StudiedHit
{
    const char* query;
    const char* title;   // of the study view
    const char* marked;  // the text marked on its page
    const char* passage; // the anchor it opens at
    bool zhuXi = false;  // the note's switch turned on
};

class StudyWiringHitTest : public StudyWiringTest, public ::testing::WithParamInterface<StudiedHit>
{
};

// A hit of a text that the hexagram windows do not show opens the study view
// at it, its matches marked and in view; the script is the reader's.
TEST_P(StudyWiringHitTest, OpensTheStudyViewAtTheHit)
{
    FindingHooks& finding = wireFinding(context());
    wireStudy(context(), finding);
    m_window->show();
    trigger(*m_window, u"经文检索"_s);
    auto* concordance = topLevel<concordance_window::ConcordanceWindow>();
    ASSERT_NE(concordance, nullptr);
    concordance->queryBox()->setText(QString::fromUtf8(GetParam().query));
    concordance->chooseHit(0);
    study_window::StudyWindow* view = study();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(m_controller.primaryWindow(), nullptr) << "no hexagram window for it";
    EXPECT_EQ(view->currentPlace().anchor, QString::fromUtf8(GetParam().passage));
    EXPECT_EQ(m_settings.zhuXiNotesShown(), GetParam().zhuXi);
    // The marked text, from the cursor on.
    QTextCursor cursor = view->page()->textCursor();
    const QString marked = QString::fromUtf8(GetParam().marked);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, int(marked.size()));
    EXPECT_EQ(cursor.selectedText(), marked);
    EXPECT_TRUE(view->page()->viewport()->rect().contains(view->page()->cursorRect().center()));
    delete concordance;
}

INSTANTIATE_TEST_SUITE_P(Hits, StudyWiringHitTest,
                         ::testing::Values(StudiedHit{"刚柔始交", "研读：屯", "刚柔始交", "tuan"},
                                           StudiedHit{"与时偕极", "研读：乾", "与时偕极", "wenyan"},
                                           StudiedHit{"盖取诸离", "研读：系辞下传", "盖取诸离",
                                                      "p7"},
                                           StudiedHit{"饮食之道", "研读：序卦传", "饮食之道", "p1"},
                                           StudiedHit{"六画者伏羲所画", "研读：乾",
                                                      "六画者伏羲所画", "judgement", true}));

// The texts that the hexagram windows show open there as before; 研读 on any
// hit opens the study view at it; the main window's 十翼 the contents.
TEST_F(StudyWiringTest, ShownTextsStayWithTheHexagramWindows)
{
    FindingHooks& finding = wireFinding(context());
    wireStudy(context(), finding);
    m_window->show();
    trigger(*m_window, u"经文检索"_s);
    auto* concordance = topLevel<concordance_window::ConcordanceWindow>();
    ASSERT_NE(concordance, nullptr);
    concordance->queryBox()->setText(u"见群龙无首"_s);
    concordance->chooseHit(0);
    ASSERT_NE(m_controller.primaryWindow(), nullptr);
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), u"本卦：乾"_s);
    EXPECT_EQ(m_controller.primaryWindow()->高级选择夹1->currentIndex(), 1);
    EXPECT_EQ(study(), nullptr);
    EXPECT_TRUE(concordance->studyAction()->isVisible());
    concordance->studyAction()->trigger();
    ASSERT_NE(study(), nullptr);
    EXPECT_EQ(study()->currentPlace().anchor, u"use"_s);
    delete concordance;

    QAction* books = entry(*m_window, u"十翼"_s);
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(books->shortcut(), QKeySequence(u"Ctrl+B"_s));
    books->trigger();
    EXPECT_EQ(study()->windowTitle(), u"研读：十翼"_s);
}

// 界面语言 switches every open window in place, and back: the hexagram
// windows' captions, names and texts (Legge's English under the Chinese), the
// menus and the search box's prompt.
TEST_F(StudyWiringTest, TheLanguageSwitchesTheOpenWindowsInPlace)
{
    wire();
    m_window->create();
    m_window->runFirstSearch(); // as start-up does once the window is painted
    hexagram_windows::PrimaryWindow* primary = openPrimary("010111"); // 讼
    const QString chinese = primary->编辑框7->toPlainText();
    QAction* english = nullptr;
    for (QAction* entry : m_window->actions()) {
        if (entry->menu() && entry->text() == u"界面语言"_s)
            english = entry->menu()->actions().value(1);
    }
    ASSERT_NE(english, nullptr);
    english->trigger();
    EXPECT_EQ(m_settings.interfaceLanguage(), InterfaceLanguage::English);
    EXPECT_EQ(primary->windowTitle(), u"Primary: 讼 sòng · Sung"_s);
    EXPECT_EQ(primary->高级选择夹1->tabText(0), u"Judgement"_s);
    EXPECT_EQ(primary->按钮_变卦->text(), u"Moving"_s);
    EXPECT_TRUE(primary->编辑框7->toPlainText().startsWith(u"Judgement: 有孚，窒惕"_s));
    EXPECT_TRUE(primary->编辑框7->toPlainText().contains(u"\nSung intimates"_s));
    EXPECT_TRUE(english->isChecked());
    EXPECT_NE(entry(*m_window, u"Study"_s), nullptr);
    EXPECT_TRUE(m_window->searchBox()->text().startsWith(u"Type a hexagram"_s));

    m_settings.setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(primary->windowTitle(), u"本卦：讼"_s);
    EXPECT_EQ(primary->高级选择夹1->tabText(0), u"卦辞"_s);
    EXPECT_EQ(primary->按钮_变卦->text(), u"动爻"_s);
    EXPECT_EQ(primary->编辑框7->toPlainText(), chinese);
    EXPECT_EQ(m_window->searchBox()->text(), u"请输入卦名，例：\"乾\"或是\"乾卦\""_s);
}

} // namespace
} // namespace lumora::app
