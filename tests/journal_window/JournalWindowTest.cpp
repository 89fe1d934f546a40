// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/JournalWindow.h"

#include "chart_view/ChartPage.h"
#include "chart_view/ChartTableModel.h"
#include "chart_view/MomentEdit.h"
#include "journal/Journal.h"
#include "journal/JournalJson.h"
#include "journal_window/JournalListModel.h"
#include "settings/UserSettings.h"
#include "support/JournalSamples.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TestFiles.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using namespace lumora;
using namespace lumora::journal_window;
using namespace Qt::Literals::StringLiterals;
using test::RecordingMessageBoxes;
using test::sampleEntry;

namespace {

namespace fs = std::filesystem;

// 1988-05-01 10:00 in Beijing: 戊辰年 辰月 丙辰日, the day of 卜筮正宗's
// worked example.
constexpr std::int64_t kWorkedExampleMs = 578'455'200'000;

// Types text one character at a time, as keystrokes of any script.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class JournalWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_dir = test::freshDirectory(LUMORA_TEST_TMP, name);
        m_journal = std::make_unique<journal::Journal>(m_dir / "journal.db");
        m_saved = {sampleEntry("coins", "789968", 1'000, "问婚事"),
                   sampleEntry("hand", "777777", 3'000, "问出行"),
                   sampleEntry("time", "696969", 2'000, "问 Work")};
        m_saved[2].notes = "后来应验了";
        for (journal::JournalEntry& entry : m_saved)
            ASSERT_TRUE(m_journal->save(entry).ok());
        m_settings = std::make_unique<settings::UserSettings>(
            QString::fromStdString((m_dir / "Lumora.ini").string()));
        m_window = std::make_unique<JournalWindow>(services(*m_journal));
        m_window->show();
    }

    JournalWindowServices services(journal::Journal& journal)
    {
        return {
            journal,
            test::sampleNames(),
            [](const journal::JournalEntry& entry) { return "所读：" + entry.primaryCode.text(); },
            *m_settings,
            "Asia/Shanghai",
            [] { return kWorkedExampleMs; }};
    }

    QStringList questions() const
    {
        QStringList shown;
        for (int row = 0; row < m_window->listModel()->rowCount(); ++row)
            shown << m_window->listModel()->index(row, 1).data().toString();
        return shown;
    }

    void choose(int row) { m_window->list()->selectRow(row); }

    fs::path m_dir;
    std::unique_ptr<journal::Journal> m_journal;
    std::unique_ptr<settings::UserSettings> m_settings;
    std::vector<journal::JournalEntry> m_saved;
    std::unique_ptr<JournalWindow> m_window;
    RecordingMessageBoxes m_boxes;
};

TEST_F(JournalWindowTest, ListsNewestFirstAndFiltersOnEveryKeystroke)
{
    EXPECT_EQ(questions(), (QStringList{u"问出行"_s, u"问 Work"_s, u"问婚事"_s}));
    const QAbstractItemModel& rows = *m_window->listModel();
    EXPECT_EQ(rows.index(0, 0).data().toString(), u"2024-02-10 12:00"_s);
    // No line moves: no 之卦.
    EXPECT_EQ(rows.index(0, 2).data().toString(), u"名111111（静卦）"_s);

    QLineEdit* filter = m_window->filterEdit();
    type(filter, u"问"_s);
    EXPECT_EQ(questions().size(), 3);
    type(filter, u"出"_s);
    EXPECT_EQ(questions(), (QStringList{u"问出行"_s}));
    filter->clear();
    // Notes are searched too, and letters without regard to case.
    type(filter, u"应验"_s);
    EXPECT_EQ(questions(), (QStringList{u"问 Work"_s}));
    filter->setText(u"work"_s);
    EXPECT_EQ(questions(), (QStringList{u"问 Work"_s}));
    filter->setText(u"无此字"_s);
    EXPECT_TRUE(questions().isEmpty());
}

// A filter that still shows the chosen readings keeps them chosen, and the
// reading shown with them; one that hides them shows nothing.
TEST_F(JournalWindowTest, FilteringKeepsTheSelectionWhileItIsShown)
{
    choose(1); // 问 Work
    QLineEdit* filter = m_window->filterEdit();
    type(filter, u"问"_s);
    ASSERT_EQ(m_window->list()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(m_window->list()->currentIndex().row(), 1);
    EXPECT_EQ(m_window->notesEdit()->toPlainText(), u"后来应验了"_s);
    filter->setText(u"Work"_s); // only 问 Work, now on the first row
    ASSERT_EQ(questions(), (QStringList{u"问 Work"_s}));
    EXPECT_EQ(m_window->list()->currentIndex().row(), 0);
    EXPECT_EQ(m_window->list()->selectionModel()->selectedRows().size(), 1);
    filter->setText(u"出行"_s);
    EXPECT_TRUE(m_window->list()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(JournalWindowTest, NotesAreSavedAsTheyAreTyped)
{
    choose(0);
    QPlainTextEdit* notes = m_window->notesEdit();
    EXPECT_TRUE(notes->toPlainText().isEmpty());
    notes->setFocus();
    type(notes, u"顺利"_s);
    EXPECT_EQ(m_journal->entries().front().notes, "顺利");
    // The filter finds what was just written.
    m_window->filterEdit()->setText(u"顺利"_s);
    EXPECT_EQ(questions(), (QStringList{u"问出行"_s}));
    // Choosing another reading shows its notes and writes nothing.
    m_window->filterEdit()->clear();
    choose(1);
    EXPECT_EQ(notes->toPlainText(), u"后来应验了"_s);
    EXPECT_EQ(m_journal->entries()[1].notes, "后来应验了");
    EXPECT_EQ(m_journal->entries()[0].notes, "顺利");
}

TEST_F(JournalWindowTest, DeletesOnlyAfterTheUserAgrees)
{
    choose(0);
    m_boxes.answers = {ui::MessageBoxes::Answer::Cancel};
    m_window->deleteSelected();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].kind, RecordingMessageBoxes::Kind::OkCancel);
    // The prompt names the reading: its question, its hexagrams and its date
    // as the locale writes it.
    const QString prompt = m_boxes.shown[0].text;
    EXPECT_TRUE(prompt.contains(u"所问：问出行"_s)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(u"第1卦 名111111（静卦）"_s)) << prompt.toStdString();
    const QDateTime cast = QDateTime::fromString(u"2024-02-10T12:00:00+08:00"_s, Qt::ISODate);
    EXPECT_TRUE(prompt.contains(QLocale().toString(cast, QLocale::ShortFormat)))
        << prompt.toStdString();
    EXPECT_EQ(m_journal->entries().size(), 3u);
    m_boxes.answers = {ui::MessageBoxes::Answer::Ok};
    m_window->deleteSelected();
    EXPECT_EQ(m_journal->entries().size(), 2u);
    EXPECT_EQ(questions(), (QStringList{u"问 Work"_s, u"问婚事"_s}));
}

TEST_F(JournalWindowTest, OpensAReadingWithItsMovingLines)
{
    QSignalSpy opened(m_window.get(), &JournalWindow::openRequested);
    choose(2); // 问婚事, 789968
    m_window->openSelected();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].value<model::HexagramCode>(), "101100");
    EXPECT_EQ(opened[0][1].value<model::MovingLines>(),
              (model::MovingLines{false, false, true, true, true, false}));
}

TEST_F(JournalWindowTest, ExportsAllOrTheSelectedAndImportsTheJsonBack)
{
    const fs::path all = m_dir / "all.json";
    ASSERT_TRUE(m_window->exportTo(QString::fromStdString(all.string()), false));
    m_window->list()->selectRow(0);
    m_window->list()->selectionModel()->select(m_window->listModel()->index(2, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
    const fs::path some = m_dir / "some.md";
    ASSERT_TRUE(m_window->exportTo(QString::fromStdString(some.string()), true));
    const std::string markdown = test::readFile(some);
    EXPECT_NE(markdown.find("问出行"), std::string::npos);
    EXPECT_NE(markdown.find("问婚事"), std::string::npos);
    EXPECT_EQ(markdown.find("问 Work"), std::string::npos);
    EXPECT_FALSE(m_window->exportTo(QString::fromStdString((m_dir / "x.txt").string()), false));
    ASSERT_EQ(m_boxes.shown.size(), 1u);

    // Into an empty journal: everything arrives; a second import skips it all.
    ASSERT_TRUE(m_journal->remove({m_saved[0].id, m_saved[1].id, m_saved[2].id}).ok());
    m_window->reload();
    ASSERT_TRUE(m_window->importFrom(QString::fromStdString(all.string())));
    EXPECT_EQ(questions().size(), 3);
    ASSERT_TRUE(m_window->importFrom(QString::fromStdString(all.string())));
    EXPECT_EQ(m_window->statusLabel()->text(), u"已导入 0 卦，已有的 3 卦略过。"_s);
    EXPECT_EQ(m_journal->entries().size(), 3u);

    test::writeFile(m_dir / "bad.json", "{\"format\": \"lumora-journal\"");
    EXPECT_FALSE(m_window->importFrom(QString::fromStdString((m_dir / "bad.json").string())));
    EXPECT_TRUE(m_boxes.shown.back().text.startsWith(u"未导入任何记录：文件不是有效的 JSON"_s));
    EXPECT_EQ(m_journal->entries().size(), 3u);
}

TEST_F(JournalWindowTest, ACardShowsBothHexagramsAndTheTextIsCopied)
{
    choose(2); // 789968: lines 3, 4 (old yang) and 5 (old yin) move
    const fs::path card = m_dir / "card.png";
    ASSERT_TRUE(m_window->saveCard(QString::fromStdString(card.string())));
    const QImage image(QString::fromStdString(card.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(760, 560));
    // The moving lines of the primary are drawn in red, the changed ones in ink.
    const auto isRed = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 150 && c.green() < 80;
    };
    const int lineY = [](int position) { return 196 + (6 - position) * 40 + 11; }(4);
    EXPECT_TRUE(isRed(200, lineY)) << "line 4 of the primary";
    EXPECT_FALSE(isRed(200, 196 + (6 - 6) * 40 + 11)) << "line 6 of the primary";
    EXPECT_FALSE(isRed(760 - 110 - 90, lineY)) << "line 4 of the changed";

    m_window->copySelected();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(u"所问：问婚事"_s)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(u"所读：101100"_s));
}

// A FIFO, a folder or a read-only file at the chosen name is left as it is,
// and the window says why, for the exports and the card alike.
TEST_F(JournalWindowTest, WritesNothingOntoWhatIsNotARegularFile)
{
    choose(0);
    const fs::path fifo = m_dir / "pipe.md";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path card = m_dir / "pipe.png";
    ASSERT_EQ(::mkfifo(card.c_str(), 0600), 0);
    const fs::path readOnly = m_dir / "kept.csv";
    test::writeFile(readOnly, "kept");
    fs::permissions(readOnly, fs::perms::owner_read);

    EXPECT_FALSE(m_window->exportTo(QString::fromStdString(fifo.string()), false));
    EXPECT_TRUE(m_boxes.shown.back().text.contains(u"不是一个普通文件"_s));
    EXPECT_FALSE(m_window->saveCard(QString::fromStdString(card.string())));
    EXPECT_TRUE(m_boxes.shown.back().text.contains(u"不是一个普通文件"_s));
    EXPECT_FALSE(m_window->exportTo(QString::fromStdString(readOnly.string()), false));
    EXPECT_TRUE(m_boxes.shown.back().text.contains(u"只读"_s));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_fifo(card));
    EXPECT_EQ(test::readFile(readOnly), "kept");
}

// A journal that this build's predecessor wrote (four readings of 2027-01-03
// in the zone Etc/UTC: by hand, coins, the time and the numbers) opens; the
// readings cast in Lumora show their charts at once, the one cast by hand
// gets its chart once the reader gives its time, and keeps it.
TEST_F(JournalWindowTest, AnOlderJournalOpensAndItsReadingsGetChartsOnceGivenATime)
{
    const fs::path file = m_dir / "older" / "journal.db";
    fs::create_directories(file.parent_path());
    fs::copy_file(fs::path(LUMORA_SOURCE_DIR) / "tests/journal/data/journal-schema-1.db", file);
    journal::Journal older(file);
    JournalWindow window(services(older));
    window.show();
    ASSERT_EQ(window.listModel()->rowCount(), 4);
    EXPECT_TRUE(window.statusLabel()->text().isEmpty())
        << window.statusLabel()->text().toStdString();
    chart_view::ChartPage& page = *window.chartPage();
    window.readingTabs()->setCurrentIndex(1); // 排盘

    // Newest first: numbers, time, coins, then the cast by hand.
    window.list()->selectRow(2);
    EXPECT_EQ(window.listModel()->entryAt(2)->method, "coins");
    EXPECT_TRUE(page.table()->isVisible());
    EXPECT_TRUE(page.summaryLabel()->text().contains(u"丙午年 庚子月 壬午日 辛亥时"_s))
        << page.summaryLabel()->text().toStdString();
    window.list()->selectRow(1);
    EXPECT_TRUE(page.plumBlossomLabel()->text().contains(u"年支午7 + 月11 + 日26"_s))
        << page.plumBlossomLabel()->text().toStdString();

    window.list()->selectRow(3);
    ASSERT_EQ(window.listModel()->entryAt(3)->question, "问行人");
    EXPECT_FALSE(page.table()->isVisible());
    auto* field = page.findChild<chart_view::MomentEdit*>(u"chartMomentEdit"_s);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    field->setDateTime(QDateTime(QDate(1988, 5, 1), QTime(11, 0), Qt::UTC));
    QTest::mouseClick(page.findChild<QPushButton*>(u"giveMomentButton"_s), Qt::LeftButton);
    EXPECT_TRUE(page.table()->isVisible());
    EXPECT_EQ(page.table()->model()->index(5, 1).data().toString(), u"父母己卯木"_s);
    EXPECT_EQ(window.statusLabel()->text(), u"起卦时间已保存。"_s);

    const std::vector<journal::JournalEntry> kept = journal::Journal(file).entries();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[3].momentMs, kWorkedExampleMs);
    EXPECT_EQ(kept[3].momentZone, "Asia/Shanghai");
    // Chosen again, the reading shows its chart; the card carries it.
    window.list()->selectRow(0);
    window.list()->selectRow(3);
    EXPECT_TRUE(page.table()->isVisible());
    const fs::path card = m_dir / "card.png";
    ASSERT_TRUE(window.saveCard(QString::fromStdString(card.string())));
    EXPECT_GT(QImage(QString::fromStdString(card.string())).height(), 560);
}

TEST_F(JournalWindowTest, AnUnavailableJournalSaysWhy)
{
    test::writeFile(m_dir / "broken" / "journal.db", std::string(4096, 'x'));
    journal::Journal broken(m_dir / "broken" / "journal.db");
    JournalWindow window(services(broken));
    EXPECT_EQ(window.listModel()->rowCount(), 0);
    EXPECT_TRUE(window.statusLabel()->text().contains(u"已损坏"_s));

    // Made read-only: its readings are shown, the window says they can only be
    // viewed, and nothing typed into the notes is written, by root neither.
    const fs::path file = m_dir / "journal.db";
    m_window.reset();
    m_journal.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = test::readFile(file);
    journal::Journal readOnly(file);
    JournalWindow shown(services(readOnly));
    EXPECT_EQ(shown.listModel()->rowCount(), 3);
    EXPECT_TRUE(shown.statusLabel()->text().contains(u"只能查看"_s))
        << shown.statusLabel()->text().toStdString();
    shown.list()->selectRow(0);
    type(shown.findChild<QPlainTextEdit*>(u"notesEdit"_s), u"新笔记"_s);
    EXPECT_TRUE(shown.statusLabel()->text().startsWith(u"笔记未能保存"_s));
    EXPECT_TRUE(test::readFile(file) == before);
}

// In English the journal's own faults are said in English, the file's name
// beside them.
TEST_F(JournalWindowTest, InEnglishTheJournalSaysWhyInEnglish)
{
    const auto hasChinese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) {
            return (c.unicode() >= 0x3000 && c.unicode() < 0xA000) || c.unicode() >= 0xFF00;
        });
    };
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    test::writeFile(m_dir / "broken" / "journal.db", std::string(4096, 'x'));
    journal::Journal broken(m_dir / "broken" / "journal.db");
    JournalWindow window(services(broken));
    const QString damaged = window.statusLabel()->text();
    EXPECT_TRUE(damaged.contains(u"damaged"_s) && damaged.contains(u"journal.db"_s))
        << damaged.toStdString();

    test::writeFile(m_dir / "bad.json", "{\"format\": \"lumora-journal\", \"version\": 1, "
                                        "\"readings\": [{\"uid\": 7}]}");
    EXPECT_FALSE(m_window->importFrom(QString::fromStdString((m_dir / "bad.json").string())));
    const QString refused = m_boxes.shown.back().text;
    const fs::path fifo = m_dir / "pipe.md";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(m_window->exportTo(QString::fromStdString(fifo.string()), false));
    const QString notWritten = m_boxes.shown.back().text;
    ui::useInterface({});
    EXPECT_TRUE(refused.contains(u"Reading 1 is wrong: uid must be a text"_s))
        << refused.toStdString();
    EXPECT_TRUE(notWritten.contains(u"not a regular file"_s)) << notWritten.toStdString();
    for (const QString& text : {damaged, refused, notWritten})
        EXPECT_FALSE(hasChinese(text)) << text.toStdString();
}

} // namespace
