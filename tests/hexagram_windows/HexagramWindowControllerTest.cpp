// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/TestFiles.h"

#include "database/HexagramDatabase.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/PrimaryWindow.h"
#include "program/FatalStop.h"
#include "support/RecordingMessageBoxes.h"
#include "ui/WindowMove.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

// Records the windows whose caption is written, in order.
class CaptionLog : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            captions.push_back(static_cast<QWidget*>(watched)->windowTitle().toStdString());
        return false;
    }
    std::vector<std::string> captions;
};

class HexagramWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_database.open(
            test::writeHexagramTexts(test::freshDirectory(LUMORA_TEST_TMP, "hexagram_windows"))
                .string()));
    }

    // The hexagram windows' part of 确定, with the code of a suggestion's item
    // value (the main window's part is the wiring's).
    void choose(int itemValue)
    {
        m_controller.openHexagram(model::HexagramCode::fromItemValue(itemValue));
    }

    PrimaryWindow& primary() { return *m_controller.primaryWindow(); }
    ChangedWindow& changed() { return *m_controller.changedWindow(); }
    HexagramWindow* window(WindowKind kind) { return m_controller.window(kind); }

    void closeWindow(WindowKind kind)
    {
        // Escape in the focused text box reaches the window and closes it.
        QTest::keyClick(window(kind)->编辑框7, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window(kind), nullptr);
    }

    void openAllFive()
    {
        primary().按钮_综卦->click();
        primary().按钮_错卦->click();
        primary().按钮_变卦->click();
        primary().按钮_变卦->click();
        changed().按钮_变综->click();
        changed().按钮_变错->click();
    }

    void markLine(int line) { primary().movingLineBox(line)->setChecked(true); }

    QPoint at(WindowKind kind) { return window(kind)->pos(); }

    database::HexagramDatabase m_database;
    HexagramSession m_session;
    HexagramWindowController m_controller{m_session, m_database};
};

TEST_F(HexagramWindows, ChoosingOpensThePrimaryWindowAtTop360)
{
    choose(1);
    EXPECT_EQ(m_session.code(WindowKind::Primary), "000001");
    EXPECT_EQ(primary().windowTitle(), q("本卦：名000001"));
    EXPECT_TRUE(m_session.isOpen(WindowKind::Primary));
    // Created centred on the screen, then moved to top 360 keeping its left.
    const QRect screen = primary().screen()->geometry();
    EXPECT_EQ(at(WindowKind::Primary), QPoint((screen.width() - 370) / 2, 360));
    for (WindowKind kind : kAllWindowKinds) {
        if (kind != WindowKind::Primary) {
            EXPECT_EQ(window(kind), nullptr);
        }
    }
}

TEST_F(HexagramWindows, ChoosingAgainRefillsInPlace)
{
    choose(111111);
    PrimaryWindow* first = &primary();
    ui::moveWindow(primary(), {.left = 20, .top = 30});
    choose(100010);
    EXPECT_EQ(&primary(), first);
    EXPECT_EQ(at(WindowKind::Primary), QPoint(20, 30));
    EXPECT_EQ(primary().windowTitle(), q("本卦：名100010"));
}

// The moving-line states of the primary window.
TEST_F(HexagramWindows, MovingLinesTwoStages)
{
    choose(100010);
    PrimaryWindow& p = primary();
    p.按钮_变卦->click();
    EXPECT_EQ(p.按钮_变卦->text(), q("确定"));
    for (int line = 1; line <= 6; ++line)
        EXPECT_TRUE(p.movingLineBox(line)->isVisible()) << line;
    EXPECT_EQ(m_controller.changedWindow(), nullptr) << "the first press opens nothing";

    // No mark: the changed hexagram is the primary one.
    p.按钮_变卦->click();
    EXPECT_EQ(changed().windowTitle(), q("变卦：名100010"));
    EXPECT_TRUE(m_session.isOpen(WindowKind::Changed));

    // The bottom box 选择框6 changes the first character only.
    p.选择框6->setChecked(true);
    p.按钮_变卦->click();
    EXPECT_EQ(m_session.code(WindowKind::Changed), "000010");
    EXPECT_EQ(changed().windowTitle(), q("变卦：名000010"));
    EXPECT_EQ(p.按钮_变卦->text(), q("确定"));
    EXPECT_TRUE(p.选择框6->isChecked());

    // Closing the changed window returns the primary window to idle.
    closeWindow(WindowKind::Changed);
    EXPECT_FALSE(m_session.isOpen(WindowKind::Changed));
    EXPECT_EQ(p.按钮_变卦->text(), q("动爻"));
    for (int line = 1; line <= 6; ++line) {
        EXPECT_FALSE(p.movingLineBox(line)->isVisible()) << line;
        EXPECT_FALSE(p.movingLineBox(line)->isChecked()) << line;
    }
    p.按钮_变卦->click();
    EXPECT_TRUE(p.选择框1->isVisible());
    EXPECT_EQ(m_controller.changedWindow(), nullptr);
}

// The stage is read from the caption, which stays the truth: a caption set
// from outside (a test, a translation) is what the next press goes by.
TEST_F(HexagramWindows, TheMovingLinesStageIsTheCaptions)
{
    choose(100010);
    PrimaryWindow& p = primary();
    EXPECT_EQ(p.movingLinesStage(), MovingLinesStage::Marking);
    p.按钮_变卦->setText(q("确定"));
    EXPECT_EQ(p.movingLinesStage(), MovingLinesStage::Confirming);
    p.按钮_变卦->click();
    EXPECT_NE(m_controller.changedWindow(), nullptr) << "a 确定 caption confirms";
    p.setMovingLinesStage(MovingLinesStage::Marking);
    EXPECT_EQ(p.按钮_变卦->text(), q("动爻"));
    p.setMovingLinesStage(MovingLinesStage::Confirming);
    EXPECT_EQ(p.按钮_变卦->text(), q("确定"));
}

TEST_F(HexagramWindows, MarksMapBoxesToLines)
{
    choose(111111);
    primary().按钮_变卦->click();
    markLine(6);
    EXPECT_TRUE(primary().选择框1->isChecked());
    primary().按钮_变卦->click();
    EXPECT_EQ(m_session.code(WindowKind::Changed), "111110");
    changed().按钮_变综->click();
    changed().按钮_变错->click();
    EXPECT_EQ(window(WindowKind::ChangedInverse)->windowTitle(), q("变卦的综卦：名011111"));
    EXPECT_EQ(window(WindowKind::ChangedComplement)->windowTitle(), q("变卦的错卦：名000001"));
}

TEST_F(HexagramWindows, PlacementOnCreation)
{
    choose(100010);
    ui::moveWindow(primary(), {.left = 500, .top = 360});
    primary().按钮_综卦->click();
    primary().按钮_错卦->click();
    primary().按钮_变卦->click();
    primary().按钮_变卦->click();
    EXPECT_EQ(at(WindowKind::Inverse), QPoint(130, 360));
    EXPECT_EQ(at(WindowKind::Complement), QPoint(870, 360));
    EXPECT_EQ(at(WindowKind::Changed), QPoint(500, 0));
    EXPECT_EQ(window(WindowKind::Inverse)->windowTitle(), q("综卦：名010001"));
    EXPECT_EQ(window(WindowKind::Complement)->windowTitle(), q("错卦：名011101"));
    changed().按钮_变综->click();
    changed().按钮_变错->click();
    EXPECT_EQ(at(WindowKind::ChangedInverse), QPoint(130, 0));
    EXPECT_EQ(at(WindowKind::ChangedComplement), QPoint(870, 0));

    // Sideways offsets may leave the screen.
    closeWindow(WindowKind::Inverse);
    ui::moveWindow(primary(), {.left = 100});
    primary().按钮_综卦->click();
    EXPECT_EQ(at(WindowKind::Inverse), QPoint(-270, 360));

    // The changed window never goes above the top of the screen.
    closeWindow(WindowKind::Changed);
    ui::moveWindow(primary(), {.top = 200});
    primary().按钮_变卦->click();
    primary().按钮_变卦->click();
    EXPECT_EQ(at(WindowKind::Changed), QPoint(100, 0));
}

TEST_F(HexagramWindows, CompanionsFollowTheirSource)
{
    choose(100010);
    ui::moveWindow(primary(), {.left = 500, .top = 360});
    openAllFive();

    ui::moveWindow(primary(), {.top = 200});
    EXPECT_EQ(at(WindowKind::Inverse), QPoint(130, 200));
    EXPECT_EQ(at(WindowKind::Complement), QPoint(870, 200));
    EXPECT_EQ(at(WindowKind::Changed), QPoint(500, 0)) << "the changed window does not follow";

    ui::moveWindow(changed(), {.left = 450, .top = 10});
    EXPECT_EQ(at(WindowKind::ChangedInverse), QPoint(80, 10));
    EXPECT_EQ(at(WindowKind::ChangedComplement), QPoint(820, 10));

    // A companion dragged away stays until its source moves next.
    ui::moveWindow(*window(WindowKind::Complement), {.left = 5, .top = 5});
    EXPECT_EQ(at(WindowKind::Complement), QPoint(5, 5));

    // A closed companion no longer follows; the others still do.
    closeWindow(WindowKind::Inverse);
    ui::moveWindow(primary(), {.left = 400});
    EXPECT_EQ(at(WindowKind::Complement), QPoint(770, 200));
    primary().按钮_综卦->click();
    EXPECT_EQ(at(WindowKind::Inverse), QPoint(30, 200));
}

TEST_F(HexagramWindows, OpenCompanionIsRefilledWithoutMoving)
{
    choose(100010);
    primary().按钮_综卦->click();
    HexagramWindow* inverse = window(WindowKind::Inverse);
    ui::moveWindow(*inverse, {.left = 7, .top = 9});
    inverse->编辑框7->setPlainText(u"typed"_s);
    primary().按钮_综卦->click();
    EXPECT_EQ(window(WindowKind::Inverse), inverse);
    EXPECT_EQ(at(WindowKind::Inverse), QPoint(7, 9));
    EXPECT_EQ(inverse->编辑框7->toPlainText(), q("卦辞：辞010001\n\n象010001"));
}

TEST_F(HexagramWindows, ChoosingRefreshesAllFiveInOrder)
{
    choose(111111);
    openAllFive();
    markLine(1);
    CaptionLog log;
    qApp->installEventFilter(&log);
    choose(100010);
    qApp->removeEventFilter(&log);
    // Inverse, complement, changed (from the current marks), then the changed
    // window's own companions.
    EXPECT_EQ(log.captions, (std::vector<std::string>{
                                "本卦：名100010", "综卦：名010001", "错卦：名011101",
                                "变卦：名000010", "变卦的综卦：名010000", "变卦的错卦：名111101"}));
}

TEST_F(HexagramWindows, ClosedChangedWindowsCompanionsStayButAreNotRefreshed)
{
    choose(111111);
    openAllFive();
    closeWindow(WindowKind::Changed);
    const QString before = window(WindowKind::ChangedInverse)->windowTitle();
    choose(100010);
    EXPECT_EQ(window(WindowKind::ChangedInverse)->windowTitle(), before);
    EXPECT_EQ(m_controller.changedWindow(), nullptr);

    // Opened again, the changed window docks and refreshes them at once.
    ui::moveWindow(primary(), {.left = 500, .top = 400});
    primary().按钮_变卦->click();
    primary().按钮_变卦->click();
    EXPECT_EQ(at(WindowKind::Changed), QPoint(500, 40));
    EXPECT_EQ(at(WindowKind::ChangedInverse), QPoint(130, 40));
    EXPECT_EQ(at(WindowKind::ChangedComplement), QPoint(870, 40));
    EXPECT_EQ(window(WindowKind::ChangedInverse)->windowTitle(), q("变卦的综卦：名010001"));
}

TEST_F(HexagramWindows, ClosingPrimaryKeepsCompanionsAndANewOneStartsIdle)
{
    choose(111111);
    primary().按钮_变卦->click();
    markLine(1);
    primary().按钮_变卦->click();
    primary().按钮_综卦->click();
    closeWindow(WindowKind::Primary);
    EXPECT_FALSE(m_session.isOpen(WindowKind::Primary));
    ASSERT_NE(window(WindowKind::Changed), nullptr);
    ASSERT_NE(window(WindowKind::Inverse), nullptr);

    choose(100010);
    // The refresh ran the first stage only: boxes shown, the changed window
    // keeps its contents until the next press.
    EXPECT_EQ(primary().按钮_变卦->text(), q("确定"));
    EXPECT_TRUE(primary().选择框6->isVisible());
    EXPECT_FALSE(primary().选择框6->isChecked());
    EXPECT_EQ(changed().windowTitle(), q("变卦：名011111"));
    EXPECT_EQ(window(WindowKind::Inverse)->windowTitle(), q("综卦：名010001"));
    primary().按钮_变卦->click();
    EXPECT_EQ(changed().windowTitle(), q("变卦：名100010"));
}

TEST_F(HexagramWindows, ClosingChangedAfterPrimaryOnlyClearsItsFlag)
{
    choose(111111);
    primary().按钮_变卦->click();
    primary().按钮_变卦->click();
    closeWindow(WindowKind::Primary);
    closeWindow(WindowKind::Changed);
    EXPECT_FALSE(m_session.isOpen(WindowKind::Changed));
    choose(111111);
    EXPECT_EQ(primary().按钮_变卦->text(), q("动爻"));
    EXPECT_EQ(m_controller.changedWindow(), nullptr);
}

TEST_F(HexagramWindows, ClearedFlagsStopTheRefresh)
{
    choose(111111);
    primary().按钮_综卦->click();
    m_session.clearOpenFlags();
    const QString before = window(WindowKind::Inverse)->windowTitle();
    choose(100010);
    EXPECT_EQ(window(WindowKind::Inverse)->windowTitle(), before);
}

TEST(HexagramWindowsDataType, FieldOfWrongTypeReachesTheHandler)
{
    database::HexagramDatabase database;
    ASSERT_TRUE(database.open(
        test::writeNumericNameTexts(test::freshDirectory(LUMORA_TEST_TMP, "data_type")).string()));
    HexagramSession session;
    HexagramWindowController controller(session, database);
    test::RecordingMessageBoxes boxes;
    std::vector<int> exitCodes;
    program::setStopHandler([&](int code) { exitCodes.push_back(code); });
    controller.openHexagram("111111");
    program::setStopHandler(nullptr);
    EXPECT_EQ(exitCodes, std::vector<int>{1});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, test::RecordingMessageBoxes::Kind::Fatal);
}

} // namespace
