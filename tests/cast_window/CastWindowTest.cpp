// SPDX-License-Identifier: GPL-3.0-or-later
#include "cast_window/CastWindow.h"
#include "casting/CastingMethod.h"

#include "casting/RandomSource.h"
#include "database/HexagramLibrary.h"
#include "journal/Journal.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace lumora;
using namespace lumora::cast_window;
using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

// Draws from a list, over and over.
class ScriptedRandom final : public casting::RandomSource
{
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : m_draws(std::move(draws)) {}
    std::uint32_t uniform(std::uint32_t bound) override
    {
        const std::uint32_t draw = m_draws[m_next++ % m_draws.size()];
        return draw % bound;
    }

private:
    std::vector<std::uint32_t> m_draws;
    std::size_t m_next = 0;
};

// 2024-02-10 12:00 in China: 甲辰年正月初一, the 午 hour.
constexpr std::int64_t kNewYearNoon = 1'707'537'600'000;

const database::HexagramLibrary& library()
{
    static const database::HexagramLibrary shipped =
        database::loadHexagramLibrary(fs::path(LUMORA_RUN_DIR) / "六十四.db");
    return shipped;
}

class CastWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library().missing.empty());
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_journal = std::make_unique<journal::Journal>(test::freshDirectory(LUMORA_TEST_TMP, name) /
                                                       "journal.db");
    }

    std::unique_ptr<CastWindow> makeWindow(std::vector<std::uint32_t> draws = {1})
    {
        m_random = std::make_unique<ScriptedRandom>(std::move(draws));
        auto window = std::make_unique<CastWindow>(CastServices{
            library(), *m_journal, *m_random, [] { return kNewYearNoon; }, "Asia/Shanghai"});
        window->show();
        return window;
    }

    template <typename T> static T* control(const QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QString shown(const QWidget& window)
    {
        return control<QTextBrowser>(window, "resultView")->toPlainText();
    }

    std::unique_ptr<journal::Journal> m_journal;
    std::unique_ptr<ScriptedRandom> m_random;
};

TEST_F(CastWindowTest, HandValuesAreRefusedWithTheReasonUntilTheyCanBeCast)
{
    auto window = makeWindow();
    QSignalSpy finished(window.get(), &CastWindow::readingFinished);
    window->methodBox()->setCurrentIndex(window->methodBox()->findText(u"手动输入"_s));
    auto* values = control<QLineEdit>(*window, "handEdit");
    auto* castButton = control<QPushButton>(*window, "handCastButton");
    auto* reason = control<QLabel>(*window, "reasonLabel");
    // Nothing typed yet: nothing is wrong yet, but nothing can be cast.
    EXPECT_TRUE(reason->text().isEmpty());
    EXPECT_FALSE(castButton->isEnabled());
    QTest::keyClicks(values, u"789568"_s);
    EXPECT_EQ(reason->text(), u"第4爻为 5：每爻只能是 6、7、8、9"_s);
    EXPECT_FALSE(castButton->isEnabled());
    QTest::keyClick(values, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 0);

    values->clear();
    QTest::keyClicks(values, u"789968"_s);
    EXPECT_TRUE(reason->text().isEmpty());
    window->questionEdit()->setText(u"此行如何"_s);
    QTest::mouseClick(castButton, Qt::LeftButton);

    ASSERT_EQ(finished.count(), 1);
    // Each line with its value's name, the moving ones marked.
    const QString lines = control<QLabel>(*window, "linesView")->text();
    for (const char* shownLine : {"7 少阳", "8 少阴", "9 老阳 ○", "6 老阴 ×"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(shownLine))) << shownLine;
    EXPECT_EQ(finished[0][0].value<model::HexagramCode>(), "101100");
    const model::MovingLines marks = finished[0][1].value<model::MovingLines>();
    EXPECT_EQ(marks, (model::MovingLines{false, false, true, true, true, false}));
    // Three moving lines: both judgements.
    const QString reading = shown(*window);
    EXPECT_TRUE(reading.contains(u"本卦 第55卦 丰 → 之卦 第3卦 屯"_s)) << reading.toStdString();
    EXPECT_TRUE(reading.contains(u"动爻：九三、九四、六五"_s));
    EXPECT_TRUE(reading.contains(u"亨，王假之，勿忧，宜日中。"_s));
    EXPECT_TRUE(reading.contains(u"元亨，利贞，勿用有攸往，利建侯。"_s));
    EXPECT_FALSE(castButton->isEnabled()) << "one cast per reading until 重新起卦";

    const std::vector<journal::JournalEntry> kept = m_journal->entries();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].question, "此行如何");
    EXPECT_EQ(kept[0].method, "hand");
    EXPECT_EQ(kept[0].primaryCode, "101100");
    EXPECT_EQ(kept[0].changedCode, "100010");
    EXPECT_EQ(kept[0].castAt, "2024-02-10T12:00:00+08:00");
    EXPECT_EQ(kept[0].timeZone, "Asia/Shanghai");
    EXPECT_EQ(control<QLabel>(*window, "statusLabel")->text(), u"已存入占卜记录。"_s);
    // The method box says that another method starts a new cast.
    auto* note = control<QLabel>(*window, "methodNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains(u"另选起卦法即重新起卦"_s)) << note->text().toStdString();
    EXPECT_EQ(window->methodBox()->toolTip(), note->text());
    QTest::mouseClick(control<QPushButton>(*window, "newCastButton"), Qt::LeftButton);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(CastWindowTest, CoinsComeLineByLineFromTheBottomAndAreSavedWhenSix)
{
    // Heads, heads, heads: 9 for every line.
    auto window = makeWindow({1});
    QSignalSpy saved(window.get(), &CastWindow::readingSaved);
    auto* next = control<QPushButton>(*window, "nextLineButton");
    auto* lines = control<QLabel>(*window, "linesView");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(lines->text().contains(u"初九"_s));
    EXPECT_TRUE(lines->text().contains(u"（3 3 3）"_s));
    EXPECT_FALSE(lines->text().contains(u"九二"_s));
    EXPECT_TRUE(m_journal->entries().empty());
    EXPECT_EQ(saved.count(), 0);
    QTest::mouseClick(control<QPushButton>(*window, "allLinesButton"), Qt::LeftButton);
    EXPECT_TRUE(lines->text().contains(u"上九"_s));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(next->isEnabled());
    // Six old yang lines of 乾: 用九.
    EXPECT_TRUE(shown(*window).contains(u"见群龙无首，吉。"_s)) << shown(*window).toStdString();
    const std::vector<journal::JournalEntry> kept = m_journal->entries();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].method, "coins");
    for (const model::CastLine& line : kept[0].lines)
        EXPECT_EQ(line, (model::CastLine{9, {3, 3, 3}}));

    QTest::mouseClick(control<QPushButton>(*window, "newCastButton"), Qt::LeftButton);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(shown(*window).isEmpty());
    EXPECT_FALSE(lines->text().contains(u"初九"_s));
}

TEST_F(CastWindowTest, EveryMethodCastsAsItsFormWould)
{
    const struct
    {
        const char* request;
        const char* reading; // what the result must show
        const char* method;
        const char* lunarDate;
    } cases[] = {
        {"time", "本卦 第4卦 蒙 → 之卦 第23卦 剥", "time", "甲辰年正月初一 午时"},
        {"numbers:3,8", "本卦 第35卦 晋 → 之卦 第12卦 否", "numbers", ""},
        // No line moves: 静卦, no 之卦.
        {"hand:777777", "本卦 第1卦 乾（静卦）", "hand", ""},
        // Draw 0 leaves one stalk in the left heap every time: 5 set aside
        // first, then 4 and 4, which leaves 36 stalks, an old yang.
        {"yarrow", "本卦 第1卦 乾 → 之卦 第2卦 坤", "yarrow", ""},
    };
    auto window = makeWindow({0});
    for (const auto& c : cases) {
        window->cast(casting::checkCastRequest(c.request).value(), u"问"_s);
        EXPECT_TRUE(shown(*window).contains(QString::fromUtf8(c.reading)))
            << c.request << ": " << shown(*window).toStdString();
        EXPECT_EQ(shown(*window).contains(u"之卦"_s),
                  c.reading != std::string_view("本卦 第1卦 乾（静卦）"))
            << c.request;
        const journal::JournalEntry newest = m_journal->entries().front();
        EXPECT_EQ(newest.method, c.method);
        EXPECT_EQ(newest.lunarDate, c.lunarDate);
        EXPECT_TRUE(shown(*window).contains(QString::fromUtf8(c.lunarDate)));
    }
    EXPECT_EQ(m_journal->entries().size(), std::size(cases));
    EXPECT_EQ(m_journal->entries().front().lines[0].tosses, (std::vector<int>{5, 4, 4}));
}

// A line edit would cut the question at 32,767 characters: it is kept whole,
// typed or given with --question.
TEST_F(CastWindowTest, ALongQuestionIsKeptWhole)
{
    auto window = makeWindow();
    const QString question = QString(40'000, u'问') + u"？"_s;
    auto* edit = control<QLineEdit>(*window, "questionEdit");
    edit->insert(question);
    EXPECT_EQ(edit->text(), question);
    window->cast(casting::checkCastRequest("hand:777777").value(), question);
    ASSERT_EQ(m_journal->entries().size(), 1u);
    EXPECT_EQ(QString::fromStdString(m_journal->entries().front().question), question);
}

// The method box offers the table's methods in its order, each on the page of
// its form.
TEST_F(CastWindowTest, TheMethodBoxIsTheTableOfMethods)
{
    auto window = makeWindow();
    const auto methods = casting::castingMethods();
    ASSERT_EQ(window->methodBox()->count(), int(methods.size()));
    auto* pages = window->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    for (std::size_t i = 0; i < methods.size(); ++i) {
        EXPECT_EQ(window->methodBox()->itemText(int(i)),
                  QString::fromUtf8(methods[i].name.data(), qsizetype(methods[i].name.size())));
        window->methodBox()->setCurrentIndex(int(i));
        EXPECT_EQ(pages->currentIndex(), int(methods[i].form)) << methods[i].key;
    }
}

TEST_F(CastWindowTest, NumbersOutOfRangeAreRefusedInTheForm)
{
    auto window = makeWindow();
    window->methodBox()->setCurrentIndex(window->methodBox()->findText(u"梅花易数·数字起卦"_s));
    auto* upper = control<QLineEdit>(*window, "upperEdit");
    auto* lower = control<QLineEdit>(*window, "lowerEdit");
    auto* castButton = control<QPushButton>(*window, "numbersCastButton");
    auto* reason = control<QLabel>(*window, "reasonLabel");
    QTest::keyClicks(upper, u"0"_s);
    EXPECT_EQ(reason->text(), u"上卦之数：数字须大于 0"_s);
    upper->setText(u"3"_s);
    EXPECT_EQ(reason->text(), u"下卦之数：请输入一个正整数"_s);
    lower->setText(u"1000000000"_s);
    EXPECT_EQ(reason->text(), u"下卦之数：数字不得大于 999999999"_s);
    EXPECT_FALSE(castButton->isEnabled());
    lower->setText(u"8"_s);
    EXPECT_TRUE(castButton->isEnabled());
    QTest::mouseClick(castButton, Qt::LeftButton);
    EXPECT_TRUE(shown(*window).contains(u"晋"_s));
}

TEST_F(CastWindowTest, AJournalThatCannotSaveLeavesTheReadingShown)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "cannot_save");
    test::writeFile(dir / "file", "a file where the folder should be");
    m_journal = std::make_unique<journal::Journal>(dir / "file" / "journal.db");
    auto window = makeWindow();
    QSignalSpy finished(window.get(), &CastWindow::readingFinished);
    QSignalSpy saved(window.get(), &CastWindow::readingSaved);
    window->cast(casting::checkCastRequest("hand:789968").value(), {});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(shown(*window).contains(u"丰"_s));
    const QString status = control<QLabel>(*window, "statusLabel")->text();
    EXPECT_TRUE(status.startsWith(u"这一卦未能存入占卜记录：无法建立占卜记录的文件夹"_s))
        << status.toStdString();
    EXPECT_EQ(window->saveProblem().rfind("无法建立占卜记录的文件夹", 0), 0u);
}

TEST_F(CastWindowTest, EscapeClosesTheWindow)
{
    auto window = makeWindow();
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
