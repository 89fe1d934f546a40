// SPDX-License-Identifier: GPL-3.0-or-later
// The table of all 64: its cells against the codes, in both arrangements, and
// choosing and moving with the mouse and the keys.
#include "table_window/HexagramTableWindow.h"

#include "database/HexagramLibrary.h"
#include "table_window/HexagramCell.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace lumora::table_window {
namespace {

using namespace Qt::Literals::StringLiterals;

const database::HexagramLibrary& shipped()
{
    static const database::HexagramLibrary library =
        database::loadHexagramLibrary(std::string(LUMORA_RUN_DIR) + "/六十四.db");
    return library;
}

class HexagramTableWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    HexagramTableWindow m_window{shipped()};
};

TEST_F(HexagramTableWindowTest, TrigramTableHasUpperByLowerInEarlierHeavenOrder)
{
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("六十四卦"));
    EXPECT_EQ(m_window.arrangement(), Arrangement::Trigrams);
    const std::vector<QString> headings{u"☰ 乾"_s, u"☱ 兑"_s, u"☲ 离"_s, u"☳ 震"_s,
                                        u"☴ 巽"_s, u"☵ 坎"_s, u"☶ 艮"_s, u"☷ 坤"_s};
    std::set<std::string> codes;
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(m_window.rowHeading(row)->text(), headings[std::size_t(row)]);
        EXPECT_EQ(m_window.columnHeading(row)->text(), headings[std::size_t(row)]);
        for (int column = 0; column < 8; ++column) {
            const HexagramCell* cell = m_window.cell(row, column);
            // Lower trigram (the column) in lines 1–3, upper (the row) in 4–6.
            const std::string lower = shipped().trigrams[std::size_t(column)].code;
            const std::string upper = shipped().trigrams[std::size_t(row)].code;
            EXPECT_EQ(cell->code().text(), lower + upper) << row << "," << column;
            const database::HexagramEntry* entry = shipped().entryByCode(cell->code());
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(cell->number(), entry->number);
            EXPECT_EQ(cell->label(), QStringLiteral("%1 %2")
                                         .arg(entry->number)
                                         .arg(QString::fromStdString(entry->name)));
            EXPECT_TRUE(
                cell->toolTip().startsWith(QString::fromStdString(entry->fullName) + u'\n'));
            codes.insert(cell->code().text());
        }
    }
    EXPECT_EQ(codes.size(), 64u);
    EXPECT_EQ(m_window.cell(0, 0)->label(), QStringLiteral("1 乾"));
    EXPECT_EQ(m_window.cell(7, 7)->label(), QStringLiteral("2 坤"));
    EXPECT_EQ(m_window.cell(0, 7)->label(), QStringLiteral("12 否")); // 天 over 地
    EXPECT_EQ(m_window.cell(0, 7)->toolTip(),
              QStringLiteral("天地否\n否之匪人，不利君子贞，大往小来。"));
}

TEST_F(HexagramTableWindowTest, KingWenOrderRunsInRowsOfEight)
{
    m_window.setArrangement(Arrangement::KingWen);
    for (int row = 0; row < 8; ++row) {
        EXPECT_TRUE(m_window.rowHeading(row)->text().isEmpty());
        for (int column = 0; column < 8; ++column) {
            const HexagramCell* cell = m_window.cell(row, column);
            EXPECT_EQ(cell->number(), row * 8 + column + 1);
            EXPECT_EQ(cell->code(), shipped().entry(cell->number())->code);
        }
    }
}

TEST_F(HexagramTableWindowTest, ClickEnterAndArrowsChooseAndMove)
{
    QSignalSpy chosen(&m_window, &HexagramTableWindow::hexagramChosen);
    QTest::mouseClick(m_window.cell(0, 7), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<model::HexagramCode>(), "000111");

    m_window.cell(0, 0)->setFocus();
    QTest::keyClick(m_window.cell(0, 0), Qt::Key_Right);
    QTest::keyClick(m_window.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(m_window.focusWidget(), m_window.cell(1, 1));
    QTest::keyClick(m_window.focusWidget(), Qt::Key_Up);
    QTest::keyClick(m_window.focusWidget(), Qt::Key_Up); // stays in the first row
    EXPECT_EQ(m_window.focusWidget(), m_window.cell(0, 1));
    QTest::keyClick(m_window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<model::HexagramCode>(), m_window.cell(0, 1)->code());

    // In King Wen order, right of the eighth is the ninth.
    m_window.setArrangement(Arrangement::KingWen);
    m_window.cell(0, 7)->setFocus();
    QTest::keyClick(m_window.cell(0, 7), Qt::Key_Right);
    EXPECT_EQ(m_window.focusWidget(), m_window.cell(1, 0));

    QTest::keyClick(m_window.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
}

TEST_F(HexagramTableWindowTest, CellsScaleWithTheWindow)
{
    const QSize before = m_window.cell(3, 3)->size();
    m_window.resize(m_window.width() * 2, m_window.height() * 2);
    QCoreApplication::processEvents();
    EXPECT_GT(m_window.cell(3, 3)->width(), before.width() * 3 / 2);
    EXPECT_GT(m_window.cell(3, 3)->height(), before.height() * 3 / 2);
}

// An older database without the name table: empty cells that open nothing.
TEST(OlderDatabaseTableTest, CellsStayEmpty)
{
    const database::HexagramLibrary empty;
    HexagramTableWindow window(empty);
    window.show();
    QSignalSpy chosen(&window, &HexagramTableWindow::hexagramChosen);
    QTest::mouseClick(window.cell(2, 3), Qt::LeftButton);
    window.cell(2, 3)->setFocus();
    QTest::keyClick(window.cell(2, 3), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(window.cell(2, 3)->label().isEmpty());
    EXPECT_TRUE(window.rowHeading(0)->text().isEmpty());
}

} // namespace
} // namespace lumora::table_window
