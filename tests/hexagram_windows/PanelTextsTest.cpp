// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HexagramTexts.h"
#include "support/QtText.h"
#include "support/TestFiles.h"

#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/LibraryPanelTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::hexagram_windows;
using namespace Qt::Literals::StringLiterals;
using lumora::test::q;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";

// Every text a panel shows, in one list.
QStringList panelTexts(const HexagramWindow& w)
{
    QStringList texts{w.windowTitle(), w.透明标签7->text(), w.透明标签9->text()};
    for (int k = 1; k <= 6; ++k) {
        texts << w.lineNameLabel(k)->text() << w.高级选择夹1->tabText(7 - k)
              << w.statementBox(k)->toPlainText();
    }
    texts << w.编辑框7->toPlainText();
    return texts;
}

// The simplified passages put together give table 卦象 byte for byte, so the
// traditional ones, put together the same way, have the shape of the panel.
TEST(LibraryPanelTexts, SimplifiedPassagesRebuildTheTableOfEveryHexagram)
{
    database::HexagramDatabase database;
    ASSERT_TRUE(database.open(kShipped));
    const database::HexagramLibrary library = database::loadHexagramLibrary(kShipped);
    ASSERT_TRUE(library.missing.empty());
    ASSERT_EQ(library.entries.size(), 64u);
    DatabasePanelTexts table(database);
    LibraryPanelTexts simplified(library, false, table);
    LibraryPanelTexts traditional(library, true, table);
    for (const database::HexagramEntry& entry : library.entries) {
        SCOPED_TRACE(entry.code);
        const database::HexagramRecord expected = database.lookupLineTexts(entry.code);
        const database::HexagramRecord rebuilt = simplified.lineTexts(entry.code);
        EXPECT_EQ(rebuilt.name, expected.name);
        EXPECT_EQ(rebuilt.statements, expected.statements);
        EXPECT_EQ(simplified.judgementAndImage(entry.code),
                  database.lookupJudgementAndImage(entry.code));

        const database::HexagramRecord record = traditional.lineTexts(entry.code);
        EXPECT_EQ(record.name, entry.traditionalName);
        for (int line = 1; line <= 6; ++line) {
            const std::string& own = record.statement(line);
            const std::string& fromTable = expected.statement(line);
            EXPECT_EQ(std::count(own.begin(), own.end(), '\n'),
                      std::count(fromTable.begin(), fromTable.end(), '\n'))
                << line;
        }
    }
}

class TraditionalFill : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_database.open(kShipped)); }

    // As the companion actions do: the code is kept, then the window filled.
    HexagramWindow& fill(const char* code)
    {
        m_session.setCode(WindowKind::Complement, code);
        m_controller.fillHexagramPanel(WindowKind::Complement, code,
                                       captionPrefix(WindowKind::Complement));
        return *m_controller.window(WindowKind::Complement);
    }

    database::HexagramDatabase m_database;
    database::HexagramLibrary m_library = database::loadHexagramLibrary(kShipped);
    HexagramSession m_session;
    HexagramWindowController m_controller{m_session, m_database};
    DatabasePanelTexts m_table{m_database};
    LibraryPanelTexts m_traditional{m_library, true, m_table};
};

TEST_F(TraditionalFill, OneWindowInTraditionalCharactersAndBack)
{
    const QStringList simplified = panelTexts(fill("011110"));
    m_controller.setPanelTexts(&m_traditional);
    HexagramWindow& w = fill("011110"); // 大过, 泽 over 风
    EXPECT_EQ(w.windowTitle(), q("錯卦：大過"));
    EXPECT_EQ(w.透明标签9->text(), q("風"));
    EXPECT_EQ(w.透明标签7->text(), q("澤"));
    EXPECT_EQ(w.编辑框7->toPlainText(),
              q("卦辭：棟橈，利有攸往，亨。\n\n象曰：澤滅木，大過。君子以獨立不懼，遯世无悶。"));
    EXPECT_EQ(w.编辑框1->toPlainText(), q("爻辭：藉用白茅，无咎。\n象曰：藉用白茅，柔在下也。"));
    EXPECT_EQ(w.编辑框6->toPlainText(),
              q("爻辭：過涉滅頂，凶，无咎。\n象曰：過涉之凶，不可咎也。"));
    // Line names and the designed caption of page 0 read the same in both scripts.
    EXPECT_EQ(w.透明标签6->text(), q("初六"));
    EXPECT_EQ(w.高级选择夹1->tabText(0), q("卦辞"));

    // Back to the table: the open window is written anew, as before.
    m_controller.setPanelTexts(nullptr);
    m_controller.refillOpenWindows();
    EXPECT_EQ(panelTexts(w), simplified);
}

TEST_F(TraditionalFill, UseTextFollowsTheTopLineOfQian)
{
    m_controller.setPanelTexts(&m_traditional);
    EXPECT_EQ(fill("111111").编辑框6->toPlainText(),
              q("爻辭：亢龍有悔。\n象曰：亢龍有悔，盈不可久也。\n用九：見群龍无首，吉。\n"
                "象曰：用九，天德不可為首也。"));
}

TEST_F(TraditionalFill, RefillRewritesEveryOpenWindowInPlace)
{
    m_controller.fillHexagramPanel(WindowKind::Primary, "100010", u"本卦："_s);
    m_session.setCode(WindowKind::Primary, "100010");
    HexagramWindow& complement = fill("011101");
    complement.move(30, 40);
    const QPoint place = complement.pos();
    m_controller.setPanelTexts(&m_traditional);
    m_controller.refillOpenWindows();
    EXPECT_EQ(m_controller.window(WindowKind::Primary)->windowTitle(), q("本卦：屯"));
    EXPECT_EQ(complement.windowTitle(), q("錯卦：鼎"));
    EXPECT_EQ(complement.pos(), place);
    EXPECT_TRUE(complement.编辑框7->toPlainText().startsWith(q("卦辭：元吉，亨。")));
}

// An older database holds table 卦象 only: its texts stand in, behind the
// traditional prefixes.
TEST(TraditionalFillOlderDatabase, TheTableStandsIn)
{
    const std::filesystem::path file =
        test::writeHexagramTexts(test::freshDirectory(LUMORA_TEST_TMP, "traditional_older"));
    database::HexagramDatabase database;
    ASSERT_TRUE(database.open(file.string()));
    const database::HexagramLibrary library = database::loadHexagramLibrary(file);
    EXPECT_FALSE(library.missing.empty());
    HexagramSession session;
    HexagramWindowController controller(session, database);
    DatabasePanelTexts table(database);
    LibraryPanelTexts traditional(library, true, table);
    controller.setPanelTexts(&traditional);
    controller.fillHexagramPanel(WindowKind::Complement, "111111",
                                 captionPrefix(WindowKind::Complement));
    const HexagramWindow& w = *controller.window(WindowKind::Complement);
    EXPECT_EQ(w.windowTitle(), q("錯卦：名111111"));
    EXPECT_EQ(w.编辑框6->toPlainText(), q("爻辭：上111111"));
    EXPECT_EQ(w.透明标签7->text(), q("天"));
}

} // namespace
