// SPDX-License-Identifier: GPL-3.0-or-later
// 确定 as the wiring runs it: the list's item value read back as a code once,
// the main window's part (the list hides, the window goes to the top left
// corner) and the hexagram windows' part.
#include "WiringFixture.h"
#include "app/wiring/AppContext.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "main_window/MainWindow.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/WindowMove.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

class ChosenHexagramTest : public WiringFixture
{
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        m_window->show();
        ui::moveWindow(*m_window, {.left = 200, .top = 150});
    }

    void type(const char* text) { m_window->searchBox()->writeText(QString::fromUtf8(text)); }
};

struct ChosenCase
{
    const char* typed;
    const char* code;  // the item value's digits with the zeros it lost put back
    const char* title; // of the primary window
};

class ChosenHexagramCases : public ChosenHexagramTest,
                            public ::testing::WithParamInterface<ChosenCase>
{
};

TEST_P(ChosenHexagramCases, OpensThePrimaryAndMovesTheMainWindow)
{
    const QSize size = m_window->size();
    type(GetParam().typed);
    ASSERT_TRUE(m_window->suggestionList()->isVisible());
    ASSERT_EQ(context().chosenHexagram(), model::HexagramCode(GetParam().code));
    context().openChosen();
    EXPECT_FALSE(m_window->suggestionList()->isVisible());
    EXPECT_EQ(m_window->pos(), QPoint(0, 0));
    EXPECT_EQ(m_window->size(), size);
    ASSERT_NE(m_controller.primaryWindow(), nullptr);
    EXPECT_EQ(m_controller.primaryWindow()->windowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(m_controller.code(hexagram_windows::WindowKind::Primary), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Names, ChosenHexagramCases,
                         ::testing::Values(ChosenCase{"乾", "111111", "本卦：乾"},
                                           ChosenCase{"屯", "100010", "本卦：屯"},
                                           ChosenCase{"否", "000111", "本卦：否"},
                                           ChosenCase{"坤", "000000", "本卦：坤"}));

TEST_F(ChosenHexagramTest, NothingSelectedDoesNothing)
{
    type("无此卦");
    ASSERT_EQ(m_window->selectedItemValue(), -1);
    EXPECT_EQ(context().chosenHexagram(), std::nullopt);
    const bool listShown = m_window->suggestionList()->isVisible();
    context().openChosen();
    EXPECT_EQ(m_window->suggestionList()->isVisible(), listShown);
    EXPECT_EQ(m_window->pos(), QPoint(200, 150));
    EXPECT_EQ(m_controller.primaryWindow(), nullptr);
    EXPECT_TRUE(m_controller.code(hexagram_windows::WindowKind::Primary).empty());
}

TEST_F(ChosenHexagramTest, ChoosingAgainRefillsAndMovesTheMainWindowAgain)
{
    type("乾");
    context().openChosen();
    hexagram_windows::PrimaryWindow* first = m_controller.primaryWindow();
    ui::moveWindow(*m_window, {.left = 50, .top = 60});
    type("屯");
    context().openChosen();
    EXPECT_EQ(m_controller.primaryWindow(), first);
    EXPECT_EQ(m_window->pos(), QPoint(0, 0));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("本卦：屯"));
}

} // namespace
} // namespace lumora::app
