// SPDX-License-Identifier: GPL-3.0-or-later
// The study view as Lumora wires it: opened from the hexagram windows, the
// main window and the concordance's hook; its entry back to the hexagram
// windows; the main window's two text settings, the script refilling the
// open hexagram windows.
#include "app/wiring/StudyWiring.h"

#include "WiringFixture.h"
#include "app/wiring/AppContext.h"
#include "app/wiring/FindWiring.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "study_window/StudyWindow.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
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

} // namespace
} // namespace lumora::app
