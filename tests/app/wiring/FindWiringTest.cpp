// SPDX-License-Identifier: GPL-3.0-or-later
// Finding as Lumora wires it: the main window's readings, the concordance
// opened from the main and the hexagram windows, a hit opened as the primary
// hexagram with the page of its text current.
#include "app/wiring/FindWiring.h"

#include "WiringFixture.h"
#include "app/wiring/AppContext.h"
#include "concordance_window/ConcordanceWindow.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "table_window/HexagramCell.h"
#include "table_window/HexagramTableWindow.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace lumora::app {
namespace {

class FindWiringTest : public WiringFixture
{
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        wireFinding(context());
        m_window->show();
    }

    static concordance_window::ConcordanceWindow* concordance()
    {
        return topLevel<concordance_window::ConcordanceWindow>();
    }
};

TEST_F(FindWiringTest, SearchBoxReadsWhatNoNameHolds)
{
    m_window->searchBox()->writeText(QStringLiteral("qian"));
    ASSERT_EQ(m_window->suggestionList()->count(), 2);
    EXPECT_EQ(m_window->suggestionList()->item(1)->text(), QStringLiteral("谦"));
}

struct HitCase
{
    const char* query;
    int row;
    const char* title;
    int page;
};

class FindWiringHitTest : public FindWiringTest, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(FindWiringHitTest, HitOpensAsThePrimaryOnItsPage)
{
    trigger(*m_window, QStringLiteral("经文检索"));
    concordance_window::ConcordanceWindow* window = concordance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->queryBox()->setText(QString::fromUtf8(GetParam().query));
    window->chooseHit(GetParam().row);
    hexagram_windows::PrimaryWindow* primary = m_controller.primaryWindow();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->windowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(primary->高级选择夹1->currentIndex(), GetParam().page);
    EXPECT_EQ(m_window->pos(), QPoint(0, 0)); // as 确定 moves it
}

INSTANTIATE_TEST_SUITE_P(
    Hits, FindWiringHitTest,
    ::testing::Values(HitCase{"飞龙在天", 0, "本卦：乾", 2},   // 九五: the fifth line's page
                      HitCase{"飞龙在天", 1, "本卦：乾", 2},   // its small image
                      HitCase{"履霜", 0, "本卦：坤", 6},       // 初六
                      HitCase{"见群龙无首", 0, "本卦：乾", 1}, // 用九 under the top line
                      HitCase{"天行健", 0, "本卦：乾", 0},     // 大象
                      HitCase{"刚柔始交", 0, "本卦：屯", 0})); // 彖传

TEST_F(FindWiringTest, HexagramWindowsOpenTheConcordanceAndItKeepsItsQuery)
{
    trigger(*m_window, QStringLiteral("经文检索"));
    concordance()->queryBox()->setText(QStringLiteral("吉"));
    concordance()->close();
    EXPECT_FALSE(concordance()->isVisible());
    context().openAsPrimary("010111");
    trigger(*m_controller.primaryWindow(), QStringLiteral("经文检索"));
    ASSERT_TRUE(concordance()->isVisible());
    EXPECT_EQ(concordance()->queryBox()->text(), QStringLiteral("吉"));
    EXPECT_EQ(concordance()->queryBox()->selectedText(), QStringLiteral("吉"));
    // Without a study to open, no 研读 entry is offered.
    EXPECT_FALSE(concordance()->studyAction()->isVisible());
}

TEST_F(FindWiringTest, TableCellOpensAsThePrimary)
{
    trigger(*m_window, QStringLiteral("六十四卦"));
    table_window::HexagramTableWindow* table = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<table_window::HexagramTableWindow*>(w))
            table = found;
    }
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    QTest::mouseClick(table->cell(0, 7), Qt::LeftButton); // 天地否
    ASSERT_NE(m_controller.primaryWindow(), nullptr);
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), QStringLiteral("本卦：否"));
}

} // namespace
} // namespace lumora::app
