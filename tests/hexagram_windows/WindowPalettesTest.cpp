// SPDX-License-Identifier: GPL-3.0-or-later
// The hexagram windows share their palettes: the style's cached pictures of
// one window serve every other, and closing windows leaves nothing behind.
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "hexagram_windows/StatementBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <set>

using namespace lumora::hexagram_windows;

namespace {

// Puts the application's palette back, which also drops the palettes of
// classes a test gave.
class WindowPalettesTest : public ::testing::Test
{
protected:
    void TearDown() override { QApplication::setPalette(m_before); }

    QPalette m_before = QApplication::palette();
};

void expectDesignColours(HexagramWindow& window)
{
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.高级选择夹1->tabBar()->palette().color(QPalette::Window), QColor(Qt::white));
    for (int line = 1; line <= 6; ++line) {
        const QPalette box = window.statementBox(line)->palette();
        EXPECT_EQ(box.color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(box.color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(box.color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::white));
        EXPECT_EQ(box.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::black));
    }
}

TEST_F(WindowPalettesTest, EveryWindowAndItsControlsShareTwoPalettes)
{
    PrimaryWindow primary;
    ChangedWindow changed;
    primary.show();
    changed.show();
    QApplication::processEvents();
    std::set<quint64> shared;
    for (HexagramWindow* window :
         {static_cast<HexagramWindow*>(&primary), static_cast<HexagramWindow*>(&changed)}) {
        expectDesignColours(*window);
        shared.insert(window->palette().cacheKey());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // The labels and line pictures keep colours of their own.
            if (!control->testAttribute(Qt::WA_SetPalette))
                shared.insert(control->palette().cacheKey());
        }
        // The scroll bars of the statement boxes, the tabs and the buttons
        // are among them.
        EXPECT_FALSE(
            window->statementBox(1)->verticalScrollBar()->testAttribute(Qt::WA_SetPalette));
    }
    EXPECT_EQ(shared.size(), 2u) << "the windows' palette and the statement boxes'";
}

// A new palette of the application (a desktop switching its colours) is
// followed where the design leaves the colours to it.
TEST_F(WindowPalettesTest, TheDesignHoldsWhenTheApplicationsPaletteChanges)
{
    PrimaryWindow before;
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Button, QColor(0x80, 0x10, 0x10));
    QApplication::setPalette(dark);
    QApplication::processEvents(); // windows hear of it from the event loop
    PrimaryWindow after;
    for (HexagramWindow* window :
         {static_cast<HexagramWindow*>(&before), static_cast<HexagramWindow*>(&after)}) {
        expectDesignColours(*window);
        EXPECT_EQ(window->palette().color(QPalette::Button), QColor(0x80, 0x10, 0x10));
        EXPECT_EQ(window->palette().cacheKey(), after.palette().cacheKey());
    }
}

// Some platform themes give labels, buttons, tab bars and check boxes
// palettes of their class; those controls still stand on the window's white.
TEST_F(WindowPalettesTest, ControlsWithAThemesPaletteStillTakeTheWindowsWhite)
{
    QPalette themed = QApplication::palette();
    themed.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    for (const char* name : {"QTabBar", "QAbstractButton"})
        QApplication::setPalette(themed, name);
    PrimaryWindow window;
    window.show();
    QApplication::processEvents();
    expectDesignColours(window);
    EXPECT_EQ(window.按钮_综卦->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.movingLineBox(1)->palette().color(QPalette::Window), QColor(Qt::white));
}

} // namespace
