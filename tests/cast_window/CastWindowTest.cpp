// SPDX-License-Identifier: GPL-3.0-or-later
#include "cast_window/CastWindow.h"
#include "casting/CastingMethod.h"

#include "casting/RandomSource.h"
#include "chart/ChartText.h"
#include "chart_view/ChartPage.h"
#include "chart_view/ChartTableModel.h"
#include "chart_view/MomentEdit.h"
#include "database/HexagramLibrary.h"
#include "journal/Journal.h"
#include "settings/UserSettings.h"
#include "support/TestFiles.h"
#include "ui/Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include <sys/stat.h>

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
// 1988-05-01 10:00 in Beijing: 戊辰年 辰月 丙辰日, the day of 卜筮正宗's
// worked example; Shanghai kept summer time that year, its clocks said 11:00.
constexpr std::int64_t kWorkedExampleMs = 578'455'200'000;

// What the reader types into a date field: the clock's reading.
void setClock(QDateTimeEdit* edit, int year, int month, int day, int hour, int minute)
{
    edit->setDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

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
        m_dir = test::freshDirectory(LUMORA_TEST_TMP, name);
        m_journal = std::make_unique<journal::Journal>(m_dir / "journal.db");
        m_settings = std::make_unique<settings::UserSettings>(
            QString::fromStdString((m_dir / "Lumora.ini").string()));
    }

    std::unique_ptr<CastWindow> makeWindow(std::vector<std::uint32_t> draws = {1})
    {
        m_random = std::make_unique<ScriptedRandom>(std::move(draws));
        auto window = std::make_unique<CastWindow>(CastServices{library(), *m_journal, *m_random,
                                                                [] { return kNewYearNoon; },
                                                                "Asia/Shanghai", *m_settings});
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

    fs::path m_dir;
    std::unique_ptr<journal::Journal> m_journal;
    std::unique_ptr<settings::UserSettings> m_settings;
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
    auto* pages = window->findChild<QStackedWidget*>(u"methodPages"_s);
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

// 卜筮正宗's worked example, cast by hand at the moment the reader gives: the
// 排盘 page holds the chart line for line, each cell named for a screen
// reader, and copies, prints and keeps it.
TEST_F(CastWindowTest, TheWorkedExampleShowsOnTheChartPageLineForLine)
{
    auto window = makeWindow();
    window->methodBox()->setCurrentIndex(window->methodBox()->findText(u"手动输入"_s));
    window->momentCheck()->setChecked(true);
    setClock(window->momentEdit(), 1988, 5, 1, 11, 0);
    QTest::keyClicks(control<QLineEdit>(*window, "handEdit"), u"867987"_s);
    QTest::mouseClick(control<QPushButton>(*window, "handCastButton"), Qt::LeftButton);
    ASSERT_EQ(window->readingMoment(), kWorkedExampleMs);
    window->resultTabs()->setCurrentIndex(1); // 排盘

    const chart_view::ChartPage& page = *window->chartPage();
    const QString summary = page.summaryLabel()->text();
    for (const char* line : {"火山旅 之 山风蛊　离宫一世（火）　世1 应4",
                             "北京时间 1988-05-01 10:00:00　农历戊辰年三月十六",
                             "戊辰年 丙辰月 丙辰日 癸巳时　旬空 子丑　月建 辰　月破 戌"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(line))) << summary.toStdString();
    // Top line first: 六神, 伏神, 本卦, the line with 世/应 and ○/×, 变卦.
    const char* const expected[6][6] = {
        {"上九", "青龙", "", "兄弟己巳火", "━━━━━ 　", ""},
        {"六五", "玄武", "", "子孙己未土", "━━ ━━ 　", ""},
        {"九四", "白虎", "", "妻财己酉金", "━━━━━ 应 ○", "━━ ━━ 子孙丙戌土 破"},
        {"九三", "螣蛇", "官鬼己亥水", "妻财丙申金", "━━━━━ 　", ""},
        {"六二", "勾陈", "", "兄弟丙午火", "━━ ━━ 　 ×", "━━━━━ 官鬼辛亥水"},
        {"初六", "朱雀", "父母己卯木", "子孙丙辰土", "━━ ━━ 世", ""},
    };
    QTableView* table = page.table();
    ASSERT_TRUE(table->isVisible());
    const QAbstractItemModel& model = *table->model();
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), u"本卦 火山旅"_s);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), u"变卦 山风蛊"_s);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(model.headerData(row, Qt::Vertical).toString(),
                  QString::fromUtf8(expected[row][0]));
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(model.index(row, column).data().toString(),
                      QString::fromUtf8(expected[row][column + 1]))
                << expected[row][0] << " column " << column;
    }

    // A screen reader reads the real table cell by cell.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"排盘"_s);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    const struct
    {
        int row;
        int column;
        const char* name;
    } spoken[] = {
        {5, 1, "初六 伏神：父母 己卯 木，飞神 丙辰"},
        {5, 3, "初六 卦象：阴爻，世"},
        {4, 3, "六二 卦象：阴爻，老阴动"},
        {2, 4, "九四 变卦 山风蛊：变阴爻，子孙 丙戌 土，月破"},
        {0, 1, "上九 伏神：无"},
    };
    for (const auto& cell : spoken) {
        QAccessibleInterface* named = cells->cellAt(cell.row, cell.column);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->text(QAccessible::Name), QString::fromUtf8(cell.name));
    }

    // Copied as the chart's text; printed into a PDF.
    QTest::mouseClick(control<QPushButton>(*window, "copyChartButton"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(
        copied.contains(u"白虎　　　　　　　妻财己酉金　　 ━━━━━ 应 ○ → ━━ ━━ 子孙丙戌土　破"_s))
        << copied.toStdString();
    EXPECT_EQ(copied, page.chartText());
    const fs::path pdf = m_dir / "排盘.pdf";
    ASSERT_TRUE(window->chartPage()->savePdf(QString::fromStdString(pdf.string())));
    EXPECT_EQ(test::readFile(pdf).substr(0, 5), "%PDF-");
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_FALSE(
        window->chartPage()->savePdf(QString::fromStdString((m_dir / "no" / "x.pdf").string())));
    EXPECT_TRUE(page.statusLabel()->text().contains(u"无法写入"_s));
    // Never onto a FIFO, where the printer would wait for a reader.
    const fs::path fifo = m_dir / "fifo.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(window->chartPage()->savePdf(QString::fromStdString(fifo.string())));
    EXPECT_TRUE(page.statusLabel()->text().contains(u"不是一个普通文件"_s));
    EXPECT_TRUE(fs::is_fifo(fifo));

    // The journal keeps the moment; another convention redraws the chart.
    const std::vector<journal::JournalEntry> kept = m_journal->entries();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].momentMs, kWorkedExampleMs);
    EXPECT_EQ(kept[0].momentZone, "Asia/Shanghai");
    auto* kinship = control<QComboBox>(*window, "changedKinshipBox");
    kinship->setCurrentIndex(kinship->findData(int(chart::ChangedKinship::OwnPalace)));
    EXPECT_EQ(m_settings->changedKinship(), chart::ChangedKinship::OwnPalace);
    EXPECT_TRUE(page.summaryLabel()->text().contains(u"变爻六亲依变卦宫"_s));
}

// The same chart in English: the books' terms in their usual English with the
// Chinese beside them, 干支 as they are written, the hexagrams by their pinyin
// and Legge's titles, and a copied text whose columns line up on a terminal.
TEST_F(CastWindowTest, InEnglishTheChartGivesTheBooksTermsInEnglish)
{
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    const struct Chinese
    {
        ~Chinese() { ui::useInterface({}); }
    } restored;
    auto window = makeWindow();
    window->cast(casting::checkCastRequest("hand:867987").value(), {}, kWorkedExampleMs);
    window->resultTabs()->setCurrentIndex(1);
    const chart_view::ChartPage& page = *window->chartPage();

    const QString summary = page.summaryLabel()->text();
    for (const char* part :
         {"旅 lǚ · Lü → 蛊 gǔ · Kû   palace 离 lí (Fire), 1st generation 一世   Self 世: line 1",
          "Beijing time 1988-05-01 10:00:00   lunar date: 戊辰 year, month 3, day 16",
          "Year 戊辰, month 丙辰, day 丙辰, hour 癸巳   Void 旬空: 子丑",
          "Day begins at midnight 子正换日"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(part))) << summary.toStdString();
    const QAbstractItemModel& model = *page.table()->model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Spirit\n六神"_s);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), u"Primary\n旅 lǚ · Lü"_s);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), u"Line"_s);
    // Top line first; a cell breaks before its Chinese to keep its column narrow.
    EXPECT_EQ(model.index(2, 0).data().toString(), u"White Tiger\n白虎"_s);
    EXPECT_EQ(model.index(3, 1).data().toString(), u"Officer\n官鬼 己亥 Water"_s);
    EXPECT_EQ(model.index(5, 2).data().toString(), u"Offspring\n子孙 丙辰 Earth"_s);
    EXPECT_EQ(model.index(2, 3).data(chart_view::ChartTableModel::WorldMarkRole).toString(),
              u"Response"_s);
    EXPECT_EQ(model.index(2, 4).data(chart_view::ChartTableModel::PictureMarksRole).toString(),
              u"Offspring\n子孙 丙戌 Earth broken"_s);
    EXPECT_EQ(model.index(5, 1).data(Qt::AccessibleTextRole).toString(),
              u"初六 Hidden 伏神: Parents 父母 己卯 Wood, flying 飞神 丙辰"_s);
    EXPECT_EQ(control<QComboBox>(*window, "dayBoundaryBox")->itemText(0),
              u"at midnight 子正换日"_s);

    // The copied table: every row's line picture in the same terminal column.
    const QStringList lines = page.chartText().split(u'\n');
    const qsizetype header =
        lines.indexOf(u"Spirit 六神          Hidden 伏神                Primary 本卦"_s);
    ASSERT_GE(header, 0) << page.chartText().toStdString();
    const auto columnOf = [](const QString& line, QChar c) {
        int column = 0;
        for (const QChar d : line.left(line.indexOf(c)))
            column += d.unicode() >= 0x2E80 ? 2 : 1;
        return column;
    };
    for (qsizetype row = header + 1; row <= header + 6; ++row) {
        EXPECT_EQ(columnOf(lines[row], u'━'), columnOf(lines[header + 1], u'━'))
            << lines[row].toStdString();
    }
    EXPECT_TRUE(lines[header + 3].endsWith(u"→ ━━ ━━ Offspring 子孙 丙戌 Earth broken"_s))
        << lines[header + 3].toStdString();
}

TEST_F(CastWindowTest, ACastByHandWithoutATimeAsksForOneOnTheChartPage)
{
    auto window = makeWindow();
    QSignalSpy saved(window.get(), &CastWindow::readingSaved);
    window->cast(casting::checkCastRequest("hand:867987").value(), u"问行人"_s);
    EXPECT_FALSE(window->readingMoment());
    ASSERT_EQ(m_journal->entries().size(), 1u);
    EXPECT_FALSE(m_journal->entries()[0].momentMs);
    window->resultTabs()->setCurrentIndex(1); // 排盘
    EXPECT_FALSE(window->chartPage()->table()->isVisible());
    EXPECT_TRUE(control<QLabel>(*window, "askReason")->text().contains(u"未记起卦时间"_s));

    auto* field = control<chart_view::MomentEdit>(*window, "chartMomentEdit");
    ASSERT_TRUE(field->isVisible());
    setClock(field, 1988, 5, 1, 11, 0);
    QTest::mouseClick(control<QPushButton>(*window, "giveMomentButton"), Qt::LeftButton);
    EXPECT_TRUE(window->chartPage()->table()->isVisible());
    EXPECT_EQ(window->chartPage()->table()->model()->index(5, 1).data().toString(),
              u"父母己卯木"_s);
    EXPECT_EQ(m_journal->entries()[0].momentMs, kWorkedExampleMs);
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(control<QLabel>(*window, "statusLabel")->text(), u"起卦时间已存入占卜记录。"_s);
}

// 梅花 by the time at the date the reader gives: 2027-02-06 noon is 丁未年正月
// 初一, which ICU's calendar puts a day back.
TEST_F(CastWindowTest, PlumBlossomByTimeAtAGivenDateShowsItsWorkingAndTiYong)
{
    auto window = makeWindow();
    window->methodBox()->setCurrentIndex(window->methodBox()->findText(u"梅花易数·时间起卦"_s));
    window->momentCheck()->setChecked(true);
    setClock(window->momentEdit(), 2027, 2, 6, 12, 0);
    EXPECT_EQ(control<QLabel>(*window, "lunarLabel")->text(),
              u"所定之时：农历丁未年正月初一 午时"_s);
    QTest::mouseClick(control<QPushButton>(*window, "timeCastButton"), Qt::LeftButton);
    EXPECT_TRUE(shown(*window).contains(u"本卦 第43卦 夬 → 之卦 第34卦 大壮"_s))
        << shown(*window).toStdString();
    const QString working = u"年支未8 + 月1 + 日1 = 10 → 上卦 2 兑；10 + 时支午7 = 17 → 下卦 1 "
                            u"乾；17 ÷ 6 余 5 → 动五爻"_s;
    EXPECT_TRUE(shown(*window).contains(working));
    EXPECT_EQ(m_journal->entries()[0].lunarDate, "丁未年正月初一 午时");

    const QString plum = window->chartPage()->plumBlossomLabel()->text();
    for (const QString& part : {working, u"互卦 乾为天　变卦 雷天大壮"_s,
                                u"体卦 乾（金）　用卦 兑（金）　比和：体用比和，百事顺遂"_s,
                                u"寅月　体乾金囚　用兑金囚"_s})
        EXPECT_TRUE(plum.contains(part)) << plum.toStdString();
    EXPECT_TRUE(window->chartPage()->chartText().contains(u"坤宫五世"_s));
}

// Both rules of the books for 梅花 by numbers, chosen in the window and kept.
TEST_F(CastWindowTest, ByNumbersTheMovingLineFollowsTheRuleChosen)
{
    const struct
    {
        casting::NumbersMovingLine rule;
        const char* reading;
        const char* working;
    } cases[] = {
        // 3 + 8 = 11, remainder 5: the fifth line.
        {casting::NumbersMovingLine::Sum, "本卦 第35卦 晋 → 之卦 第12卦 否",
         "3 + 8 = 11，11 ÷ 6 余 5"},
        // With the 午 hour, 7: 18 leaves nothing, the sixth line.
        {casting::NumbersMovingLine::SumAndHour, "本卦 第35卦 晋 → 之卦 第16卦 豫",
         "3 + 8 + 时支午7 = 18，18 ÷ 6 余 0 → 动上爻"},
    };
    for (const auto& c : cases) {
        auto window = makeWindow();
        window->methodBox()->setCurrentIndex(window->methodBox()->findText(u"梅花易数·数字起卦"_s));
        auto* rule = control<QComboBox>(*window, "numbersRuleBox");
        rule->setCurrentIndex(rule->findData(int(c.rule)));
        EXPECT_EQ(m_settings->numbersMovingLine(), c.rule);
        control<QLineEdit>(*window, "upperEdit")->setText(u"3"_s);
        control<QLineEdit>(*window, "lowerEdit")->setText(u"8"_s);
        QTest::mouseClick(control<QPushButton>(*window, "numbersCastButton"), Qt::LeftButton);
        EXPECT_TRUE(shown(*window).contains(QString::fromUtf8(c.reading)))
            << shown(*window).toStdString();
        EXPECT_TRUE(shown(*window).contains(QString::fromUtf8(c.working)));
        EXPECT_TRUE(
            window->chartPage()->plumBlossomLabel()->text().contains(QString::fromUtf8(c.working)));
    }
    // The window opened next starts from the rule kept.
    auto window = makeWindow();
    EXPECT_EQ(control<QComboBox>(*window, "numbersRuleBox")->currentData().toInt(),
              int(casting::NumbersMovingLine::SumAndHour));
}

TEST_F(CastWindowTest, EscapeClosesTheWindow)
{
    auto window = makeWindow();
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
