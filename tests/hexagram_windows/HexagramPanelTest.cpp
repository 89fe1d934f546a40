// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/TestFiles.h"

#include "database/HexagramDatabase.h"
#include "hexagram_windows/ChangedWindow.h"
#include "hexagram_windows/HexagramPanelFill.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/LinePictures.h"
#include "hexagram_windows/PrimaryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace lumora;
using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

bool showsPicture(const QLabel* box, const QPixmap& picture)
{
    return box->pixmap().cacheKey() == picture.cacheKey();
}

TEST(HexagramWindowDesign, EveryWindowStartsFromItsDesign)
{
    for (WindowKind kind : kAllWindowKinds) {
        std::unique_ptr<HexagramWindow> w;
        if (kind == WindowKind::Primary)
            w = std::make_unique<PrimaryWindow>();
        else if (kind == WindowKind::Changed)
            w = std::make_unique<ChangedWindow>();
        else
            w = std::make_unique<HexagramWindow>(kind);
        SCOPED_TRACE(windowName(kind).toStdString());
        EXPECT_EQ(w->objectName(), windowName(kind));
        EXPECT_TRUE(w->windowTitle().startsWith(u' '));
        EXPECT_EQ(w->frameGeometry().size(), QSize(370, 360));
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "resizable";
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

        // Controls carry their design names.
        for (int i = 1; i <= 10; ++i)
            EXPECT_TRUE(w->findChild<QLabel*>(u"透明标签%1"_s.arg(i))) << i;
        EXPECT_EQ(w->透明标签4->geometry(), QRect(51, 60, 30, 16));
        EXPECT_EQ(w->透明标签1->text(), q("标签"));
        EXPECT_EQ(w->透明标签7->text(), q("透"));
        EXPECT_EQ(w->透明标签8->text(), u"{"_s);
        EXPECT_EQ(w->透明标签7->font().pixelSize(), 19);
        EXPECT_EQ(w->透明标签7->font().weight(), QFont::Bold);
        EXPECT_EQ(w->透明标签10->font().pixelSize(), 40);

        // The inverse window's lines sit one pixel right and one higher.
        const QPoint shift = kind == WindowKind::Inverse ? QPoint(1, -1) : QPoint(0, 0);
        for (int i = 1; i <= 6; ++i) {
            const QLabel* box = w->findChild<QLabel*>(u"图片框%1"_s.arg(i));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->geometry(), QRect(QPoint(127, 16 * i) + shift, QSize(60, 10))) << i;
            EXPECT_TRUE(box->pixmap().isNull());
        }

        QTabWidget* tabs = w->高级选择夹1;
        EXPECT_EQ(tabs->objectName(), u"高级选择夹1"_s);
        EXPECT_EQ(tabs->geometry(), QRect(6, 125, 352, 200));
        ASSERT_EQ(tabs->count(), 7);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->tabText(0), q("卦辞"));
        for (int t = 1; t <= 6; ++t) {
            EXPECT_TRUE(tabs->tabText(t).isEmpty()) << t;
            // Page t holds 编辑框(7 - t).
            const auto* box = tabs->widget(t)->findChild<QPlainTextEdit*>();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->objectName(), u"编辑框%1"_s.arg(7 - t));
        }
        EXPECT_EQ(tabs->widget(0)->findChild<QPlainTextEdit*>(), w->编辑框7);
        EXPECT_FALSE(w->编辑框7->isReadOnly());
        EXPECT_TRUE(w->编辑框7->toPlainText().isEmpty());
    }
}

TEST(HexagramWindowDesign, EditBoxesSitAtTheirPlaceInTheTabControl)
{
    HexagramWindow w(WindowKind::Complement);
    w.show();
    for (int t = 0; t < 7; ++t) {
        w.高级选择夹1->setCurrentIndex(t);
        const QWidget* box = w.高级选择夹1->widget(t)->findChild<QPlainTextEdit*>();
        EXPECT_EQ(QRect(box->mapTo(w.高级选择夹1, QPoint(0, 0)), box->size()),
                  QRect(11, 32, 332, 160))
            << t;
    }
}

TEST(HexagramWindowDesign, PrimaryAndChangedExtras)
{
    PrimaryWindow primary;
    primary.show();
    for (int line = 1; line <= 6; ++line) {
        QCheckBox* box = primary.movingLineBox(line);
        EXPECT_EQ(box->objectName(), u"选择框%1"_s.arg(7 - line));
        EXPECT_EQ(box->geometry(), QRect(192, 13 + 16 * (6 - line), 16, 16));
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(primary.按钮_变卦->text(), q("动爻"));
    EXPECT_EQ(primary.按钮_综卦->text(), q("综卦"));
    EXPECT_EQ(primary.按钮_错卦->text(), q("错卦"));
    EXPECT_EQ(primary.按钮_错卦->geometry(), QRect(232, 80, 50, 24));

    ChangedWindow changed;
    EXPECT_EQ(changed.按钮_变综->text(), q("综卦"));
    EXPECT_EQ(changed.按钮_变错->geometry(), QRect(232, 64, 50, 24));
    for (const QPushButton* b : {primary.按钮_变卦, primary.按钮_综卦, primary.按钮_错卦,
                                 changed.按钮_变综, changed.按钮_变错}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
}

TEST(HexagramWindowDesign, EnterNeitherPressesAButtonNorMovesTheFocus)
{
    PrimaryWindow primary;
    primary.show();
    primary.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&primary));
    int clicks = 0;
    QObject::connect(primary.按钮_综卦, &QPushButton::clicked, &primary, [&] { ++clicks; });
    for (QWidget* focus : {static_cast<QWidget*>(primary.按钮_综卦),
                           static_cast<QWidget*>(primary.高级选择夹1->tabBar())}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(primary.isVisible());
}

TEST(SetTabCaption, OutsideTheTabsChangesNothing)
{
    HexagramWindow w(WindowKind::Primary);
    EXPECT_TRUE(setTabCaption(*w.高级选择夹1, 6, u"x"_s));
    EXPECT_EQ(w.高级选择夹1->tabText(6), u"x"_s);
    EXPECT_FALSE(setTabCaption(*w.高级选择夹1, 7, u"y"_s));
    EXPECT_FALSE(setTabCaption(*w.高级选择夹1, -1, u"y"_s));
    EXPECT_EQ(w.高级选择夹1->count(), 7);
}

class PanelFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_database.open(
            test::writeHexagramTexts(test::freshDirectory(LUMORA_TEST_TMP, "panel_fill"))
                .string()));
    }

    HexagramWindow& fill(const char* code, WindowKind kind = WindowKind::Complement)
    {
        m_controller.fillHexagramPanel(kind, code, captionPrefix(kind));
        return *m_controller.window(kind);
    }

    database::HexagramDatabase m_database;
    HexagramSession m_session;
    HexagramWindowController m_controller{m_session, m_database};
};

// Line k of the code: its picture, name label, tab and statement box.
struct LineExpectation
{
    bool yang;
    const char* name;
};

// Statements are checked when the fixture has a row for the code.
void expectLines(const HexagramWindow& w, const std::string& code,
                 const std::array<LineExpectation, 6>& lines, bool hasRow = true)
{
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const LineExpectation& e = lines[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(w.findChild<QLabel*>(u"透明标签%1"_s.arg(7 - k))->text(), q(e.name));
        EXPECT_EQ(w.高级选择夹1->tabText(7 - k), q(e.name));
        EXPECT_TRUE(showsPicture(w.findChild<QLabel*>(u"图片框%1"_s.arg(7 - k)),
                                 e.yang ? yangLinePicture() : yinLinePicture()));
        // What a screen reader says of the picture follows every fill.
        EXPECT_EQ(w.findChild<QLabel*>(u"图片框%1"_s.arg(7 - k))->accessibleName(),
                  q(e.name) + (e.yang ? q(" 阳爻") : q(" 阴爻")));
        // Tab 7 - k holds line k's statement: tab 1 the top line, tab 6 the bottom.
        const char* position[] = {"初", "二", "三", "四", "五", "上"};
        const QString statement =
            hasRow ? q("爻辞：") + q(position[k - 1]) + QString::fromStdString(code) : q("爻辞：");
        EXPECT_EQ(w.高级选择夹1->widget(7 - k)->findChild<QPlainTextEdit*>()->toPlainText(),
                  statement);
        EXPECT_EQ(w.findChild<QPlainTextEdit*>(u"编辑框%1"_s.arg(k))->toPlainText(), statement);
    }
}

TEST_F(PanelFill, SixYangLines)
{
    HexagramWindow& w = fill("111111");
    EXPECT_EQ(w.windowTitle(), q("错卦：名111111"));
    expectLines(w, "111111",
                {{{true, "初九"},
                  {true, "九二"},
                  {true, "九三"},
                  {true, "九四"},
                  {true, "九五"},
                  {true, "上九"}}});
    EXPECT_EQ(w.高级选择夹1->tabText(0), q("卦辞"));
    // Judgement, two line breaks, the image; its own "\r\n" shown as a break.
    EXPECT_EQ(w.编辑框7->toPlainText(), q("卦辞：辞111111\n\n象\n111111"));
    EXPECT_EQ(w.透明标签9->text(), q("天"));
    EXPECT_EQ(w.透明标签7->text(), q("天"));
}

TEST_F(PanelFill, RefillReplacesEveryFieldAndKeepsThePlace)
{
    HexagramWindow& w = fill("111111");
    w.move(40, 50);
    const QPoint place = w.pos();
    w.编辑框7->moveCursor(QTextCursor::End);
    HexagramWindow& again = fill("100010");
    EXPECT_EQ(&again, &w) << "a second window was made";
    EXPECT_EQ(w.pos(), place);
    EXPECT_EQ(w.windowTitle(), q("错卦：名100010"));
    expectLines(w, "100010",
                {{{true, "初九"},
                  {false, "六二"},
                  {false, "六三"},
                  {false, "六四"},
                  {true, "九五"},
                  {false, "上六"}}});
    EXPECT_EQ(w.编辑框7->toPlainText(), q("卦辞：辞100010\n\n象100010"));
    EXPECT_EQ(w.编辑框7->textCursor().position(), 0);
    EXPECT_EQ(w.透明标签9->text(), q("雷"));
    EXPECT_EQ(w.透明标签7->text(), q("水"));
}

TEST_F(PanelFill, MovingLineBoxesAreNamedAfterTheirLines)
{
    auto& primary = static_cast<PrimaryWindow&>(fill("111111", WindowKind::Primary));
    fill("100010", WindowKind::Primary);
    const char* names[] = {"初九", "六二", "六三", "六四", "九五", "上六"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(primary.movingLineBox(k)->accessibleName(), q(names[k - 1]) + q(" 动爻"));
}

TEST_F(PanelFill, OddCodeDrawsYinAndLeavesTrigramsEmpty)
{
    HexagramWindow& w = fill("0000-1");
    expectLines(w, "0000-1",
                {{{false, "初六"},
                  {false, "六二"},
                  {false, "六三"},
                  {false, "六四"},
                  {false, "六五"},
                  {true, "上九"}}},
                false);
    // No row for the code: empty name and texts behind the fixed prefixes.
    EXPECT_EQ(w.windowTitle(), q("错卦："));
    EXPECT_EQ(w.编辑框7->toPlainText(), q("卦辞：\n\n"));
    EXPECT_EQ(w.编辑框1->toPlainText(), q("爻辞："));
    EXPECT_EQ(w.透明标签9->text(), q("地"));
    EXPECT_TRUE(w.透明标签7->text().isEmpty());
}

TEST(ShippedTexts, ChosenHexagramShowsItsNameAndTexts)
{
    database::HexagramDatabase database;
    ASSERT_TRUE(database.open(LUMORA_RUN_DIR "/六十四.db"));
    HexagramSession session;
    HexagramWindowController controller(session, database);
    controller.fillHexagramPanel(WindowKind::Primary, "100010", u"本卦："_s);
    const HexagramWindow& w = *controller.window(WindowKind::Primary);
    EXPECT_EQ(w.windowTitle(), q("本卦：屯"));
    EXPECT_TRUE(w.编辑框7->toPlainText().startsWith(q("卦辞：元亨")));
    EXPECT_FALSE(w.编辑框7->toPlainText().contains(u'\r'));
    EXPECT_TRUE(w.编辑框6->toPlainText().startsWith(q("爻辞：")));
    EXPECT_GT(w.编辑框6->toPlainText().size(), 8);
}

// Tab walks the windows as they read, from the top: the check boxes beside
// the lines, the buttons, then the tabs and the text they show.
TEST(HexagramWindowKeys, TabFollowsTheScreen)
{
    PrimaryWindow primary;
    for (QCheckBox* box : {primary.选择框1, primary.选择框2, primary.选择框3, primary.选择框4,
                           primary.选择框5, primary.选择框6})
        box->show();
    primary.show();
    primary.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&primary));
    const std::vector<QWidget*> order = {primary.选择框1,   primary.选择框2,
                                         primary.选择框3,   primary.选择框4,
                                         primary.选择框5,   primary.选择框6,
                                         primary.按钮_变卦, primary.按钮_综卦,
                                         primary.按钮_错卦, primary.高级选择夹1->tabBar(),
                                         primary.编辑框7};
    primary.选择框1->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(order[i - 1], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i])
            << "step " << i << ": "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
    }
    ChangedWindow changed;
    changed.show();
    changed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&changed));
    changed.按钮_变综->setFocus();
    QTest::keyClick(changed.按钮_变综, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), changed.按钮_变错);
    QTest::keyClick(changed.按钮_变错, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), changed.高级选择夹1->tabBar());
}

} // namespace
