// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JournalSamples.h"

#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalImport.h"
#include "journal/JournalJson.h"
#include "journal/JournalLines.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::journal;
using test::sampleEntry;

namespace {

std::string pragmaText(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return text;
}

std::vector<JournalEntry> threeReadings()
{
    std::vector<JournalEntry> entries = {
        sampleEntry("coins", "789968", 1'000, "出行如何？"),
        sampleEntry("time", "787878", 3'000, "问事业"),
        sampleEntry("yarrow", "696969", 2'000, "含,逗号与\"引号\"\n和换行"),
    };
    entries[1].notes = "已应验";
    return entries;
}

TEST(Journal, KeepsEveryReadingAcrossReopeningNewestFirst)
{
    const auto file = test::freshDirectory(LUMORA_TEST_TMP, "round_trip") / "Lumora" / "journal.db";
    std::vector<JournalEntry> saved = threeReadings();
    {
        Journal journal(file);
        for (JournalEntry& entry : saved) {
            ASSERT_TRUE(journal.save(entry).ok()) << journal.problem();
            EXPECT_GT(entry.id, 0);
            EXPECT_EQ(entry.uid.size(), 32u);
        }
    }
    // Cast at the same moment as saved[1]: the later row comes first.
    {
        Journal journal(file);
        saved.push_back(sampleEntry("hand", "777777", 3'000, "同一刻"));
        ASSERT_TRUE(journal.save(saved.back()).ok()) << journal.problem();
    }
    Journal reopened(file);
    ASSERT_TRUE(reopened.open()) << reopened.problem();
    EXPECT_TRUE(reopened.isWritable());
    EXPECT_EQ(reopened.entries(),
              (std::vector<JournalEntry>{saved[3], saved[1], saved[2], saved[0]}));
    EXPECT_EQ(pragmaText(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragmaText(file, "PRAGMA user_version"), std::to_string(Journal::kSchemaVersion));
}

// A row's lines read back as they were written, and a text that is not quite
// right gives what reads of it: no number is made up and nothing is misplaced.
TEST(JournalLines, TheTextOfARowsLinesReadsBack)
{
    const struct
    {
        const char* values;
        const char* tosses;
        std::vector<std::vector<int>> expected; // bottom line first
    } cases[] = {
        {"789968",
         "3,2,2;3,3,3;2,2,2;3,3,2;2,3,2;3,3,3",
         {{3, 2, 2}, {3, 3, 3}, {2, 2, 2}, {3, 3, 2}, {2, 3, 2}, {3, 3, 3}}},
        {"787878", "", {{}, {}, {}, {}, {}, {}}},
        {"7899", ";;3", {{}, {}, {3}, {}, {}, {}}},
        {"696969", "3,x,2;,3,;-1;99999999999;3 ;3;3;3;3", {{3, 2}, {3}, {-1}, {}, {}, {3}}},
        {"789968", "5,4,4;9,8,8;5,4,8;", {{5, 4, 4}, {9, 8, 8}, {5, 4, 8}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " / " + c.tosses);
        const model::CastLines lines = linesFromText(c.values, c.tosses);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].value, i < std::strlen(c.values) ? c.values[i] - '0' : 0);
            EXPECT_EQ(lines[i].tosses, c.expected[i]) << "line " << i + 1;
        }
        if (c.expected[0].size() == 3) {
            EXPECT_EQ(linesFromText(valuesText(lines), tossesText(lines)), lines);
        }
    }
}

TEST(Journal, NotesAndDeletionAreKept)
{
    const auto file = test::freshDirectory(LUMORA_TEST_TMP, "notes") / "journal.db";
    std::vector<JournalEntry> saved = threeReadings();
    {
        Journal journal(file);
        for (JournalEntry& entry : saved)
            ASSERT_TRUE(journal.save(entry).ok());
        ASSERT_TRUE(journal.updateNotes(saved[0].id, "后来：果然顺利").ok());
        ASSERT_TRUE(journal.remove({saved[1].id, saved[2].id}).ok());
    }
    Journal reopened(file);
    const std::vector<JournalEntry> left = reopened.entries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].uid, saved[0].uid);
    EXPECT_EQ(left[0].notes, "后来：果然顺利");
}

// What an import reads back is what a reading keeps: a longer question or
// notes are refused with the reason, never cut.
TEST(Journal, AQuestionOrNotesPastWhatAReadingKeepsAreRefusedWhole)
{
    const auto file = test::freshDirectory(LUMORA_TEST_TMP, "long_texts") / "journal.db";
    Journal journal(file);
    JournalEntry longest = sampleEntry("hand", "777777", 1'000, std::string(kMaxReadingText, 'q'));
    ASSERT_TRUE(journal.save(longest).ok());
    JournalEntry tooLong =
        sampleEntry("hand", "777777", 2'000, std::string(kMaxReadingText + 1, 'q'));
    const Result<void> refused = journal.save(tooLong);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("所问过长"), std::string::npos) << refused.error();
    const Result<void> notes =
        journal.updateNotes(longest.id, std::string(kMaxReadingText + 1, 'n'));
    ASSERT_FALSE(notes.ok());
    EXPECT_NE(notes.error().find("笔记过长"), std::string::npos) << notes.error();

    ASSERT_EQ(journal.entries().size(), 1u);
    EXPECT_EQ(journal.entries()[0].question.size(), kMaxReadingText);
    EXPECT_TRUE(journal.entries()[0].notes.empty());
    // The longest question kept exports and imports again.
    const Result<std::vector<JournalEntry>> again =
        journalFromJson(journalToJson(journal.entries()));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ((*again)[0].question, longest.question);
}

TEST(Journal, TheDefaultFileIsUnderTheXdgDataDirectory)
{
    test::setOrUnset("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(Journal::defaultFile(), "/data/home/Lumora/journal.db");
    test::setOrUnset("XDG_DATA_HOME", "relative/ignored");
    test::setOrUnset("HOME", "/home/reader");
    EXPECT_EQ(Journal::defaultFile(), "/home/reader/.local/share/Lumora/journal.db");
    test::setOrUnset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Journal::defaultFile(), "/home/reader/.local/share/Lumora/journal.db");
}

TEST(JournalExport, TheJsonExportImportsIntoAnotherJournalAndOnlyOnce)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "export_import");
    std::vector<JournalEntry> saved = threeReadings();
    Journal source(dir / "source.db");
    for (JournalEntry& entry : saved)
        ASSERT_TRUE(source.save(entry).ok());
    ASSERT_TRUE(writeExport(dir / "all.json", *exportFormatOf("all.json"), source.entries(),
                            test::sampleNames())
                    .ok());

    Journal target(dir / "target.db");
    JournalEntry own = sampleEntry("hand", "777777", 5'000, "本地已有");
    ASSERT_TRUE(target.save(own).ok());
    const Result<ImportCounts> first = importJournalFile(target, dir / "all.json");
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(first->imported, 3);
    EXPECT_EQ(first->skipped, 0);
    const Result<ImportCounts> again = importJournalFile(target, dir / "all.json");
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again->imported, 0);
    EXPECT_EQ(again->skipped, 3);

    std::vector<JournalEntry> imported = target.entries();
    ASSERT_EQ(imported.size(), 4u);
    EXPECT_EQ(imported[0].uid, own.uid);
    std::vector<JournalEntry> expected = source.entries();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i].id = imported[i + 1].id; // row ids are the file's own
        EXPECT_EQ(imported[i + 1], expected[i]);
    }
}

// The whole journal is exported as it is read, one reading at a time: the
// same bytes as the export of its list, in its order (readings cast at the
// same moment newest row first), in every format.
TEST(JournalExport, TheJournalExportedAsItIsReadIsTheExportOfItsList)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "as_read");
    Journal journal(dir / "journal.db");
    std::vector<JournalEntry> saved = threeReadings();
    saved.push_back(sampleEntry("coins", "789968", saved[1].castAtMs, "同一时刻"));
    saved.push_back(sampleEntry("yarrow", "666999", saved[1].castAtMs, "同一时刻又一卦"));
    for (JournalEntry& entry : saved)
        ASSERT_TRUE(journal.save(entry).ok());
    const std::vector<JournalEntry> listed = journal.entries();
    for (const ExportFormat& format : exportFormats()) {
        const auto fromList = dir / ("list" + std::string(format.extension));
        const auto asRead = dir / ("read" + std::string(format.extension));
        ASSERT_TRUE(writeExport(fromList, format, listed, test::sampleNames()).ok());
        const Result<std::size_t> written = writeExport(
            asRead, format, [&journal](const EntrySink& each) { return journal.readEntries(each); },
            test::sampleNames());
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(*written, saved.size());
        EXPECT_EQ(test::readFile(asRead), test::readFile(fromList)) << format.label;
    }
}

// An export that cannot be written whole leaves the file as it was and nothing
// beside it: a format's limit passed half-way, a journal that fails as it is read.
TEST(JournalExport, AnExportStoppedHalfWayLeavesTheFileAsItWas)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "stopped");
    const auto file = dir / "all.json";
    test::writeFile(file, "earlier export");
    const std::vector<JournalEntry> entries = threeReadings();
    ExportFormat limited = *exportFormatOf(file);
    limited.maxBytes = journalToJson({entries[0]}).size() + 10;
    const Result<std::size_t> tooLarge = writeExport(file, limited, entries, test::sampleNames());
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_NE(tooLarge.error().find("过大"), std::string::npos) << tooLarge.error();

    int handed = 0;
    const Result<std::size_t> failing = writeExport(
        file, *exportFormatOf(file),
        [&](const EntrySink& each) -> Result<void> {
            for (const JournalEntry& entry : entries) {
                if (handed++ == 2)
                    return fail("磁盘读取出错");
                if (Result<void> taken = each(entry); !taken)
                    return taken;
            }
            return {};
        },
        test::sampleNames());
    ASSERT_FALSE(failing.ok());
    EXPECT_EQ(failing.error(), "磁盘读取出错");
    EXPECT_EQ(test::readFile(file), "earlier export");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path(), file);
}

// Every journal Lumora exports imports again, however many readings it holds.
TEST(JournalExport, AHundredThousandReadingsExportAndImportAgain)
{
    constexpr int kReadings = 100'000;
    const char* methods[] = {"coins", "yarrow", "time", "numbers", "hand"};
    std::vector<JournalEntry> entries;
    entries.reserve(kReadings);
    for (int i = 0; i < kReadings; ++i) {
        std::string values;
        for (int line = 0; line < 6; ++line)
            values += char('6' + ((i >> (2 * line)) & 3));
        entries.push_back(sampleEntry(methods[i % 5], values, 1'700'000'000'000 + i,
                                      "问事业前程 第" + std::to_string(i) + "次"));
        char uid[33];
        std::snprintf(uid, sizeof uid, "%032x", i);
        entries.back().uid = uid;
        entries.back().notes = i % 3 == 0 ? "后来应验，事业有成" : "";
    }
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "many");
    Journal source(dir / "source.db");
    ASSERT_TRUE(source.importEntries(entries).ok());
    const std::vector<JournalEntry> saved = source.entries();
    ASSERT_TRUE(
        writeExport(dir / "all.json", *exportFormatOf("all.json"), saved, test::sampleNames())
            .ok());

    Journal target(dir / "target.db");
    const Result<ImportCounts> imported = importJournalFile(target, dir / "all.json");
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported->imported, kReadings);
    std::vector<JournalEntry> again = target.entries();
    ASSERT_EQ(again.size(), saved.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        again[i].id = saved[i].id; // row ids are the file's own
        ASSERT_EQ(again[i], saved[i]) << i;
    }
}

TEST(JournalExport, TextThatIsNotUtf8IsExportedReplacedAndImportsAgain)
{
    // A journal file another program wrote into may hold any bytes.
    std::vector<JournalEntry> entries = {sampleEntry("coins", "789968", 1'000, "问\xff\xfe事")};
    entries[0].uid = "0123456789abcdef0123456789abcdef";
    entries[0].notes = "\xc3";
    const Result<std::vector<JournalEntry>> parsed = journalFromJson(journalToJson(entries));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0].question, "问\uFFFD\uFFFD事");
    EXPECT_EQ((*parsed)[0].notes, "\uFFFD");
}

// An imported reading may hold any text: a terminal showing an export, or a
// spreadsheet reading it, never meets a control character of it.
TEST(JournalExport, TheReadableFormatsShowControlCharactersInsteadOfWritingThem)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "controls");
    std::vector<JournalEntry> entries = {
        sampleEntry("coins", "789968", 1'000, std::string("\x1b[31m红\x1b]0;标题\x07\0尾", 23))};
    entries[0].notes = "\x1b[2J\b\x7f\xc2\x9b";
    const auto rawControl = [](const std::string& text) {
        return std::find_if(text.begin(), text.end(), [](char c) {
                   const auto byte = static_cast<unsigned char>(c);
                   return (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7f;
               }) != text.end();
    };
    for (const char* name : {"all.csv", "all.md"}) {
        ASSERT_TRUE(
            writeExport(dir / name, *exportFormatOf(name), entries, test::sampleNames()).ok());
        const std::string text = test::readFile(dir / name);
        EXPECT_FALSE(rawControl(text)) << name;
        EXPECT_NE(text.find("␛[31m红␛]0;标题␇␀尾"), std::string::npos) << name;
        EXPECT_NE(text.find("␛[2J␈␡\uFFFD"), std::string::npos) << name;
    }
    EXPECT_FALSE(rawControl(entryToText(entries[0], test::sampleNames())));
}

TEST(JournalExport, TheReadableFormatsCarryEveryField)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "readable");
    std::vector<JournalEntry> entries = threeReadings();
    entries[0].uid = "0123456789abcdef0123456789abcdef";
    for (const char* name : {"all.csv", "all.md"}) {
        const auto file = dir / name;
        const ExportFormat* format = exportFormatOf(file);
        ASSERT_NE(format, nullptr) << name;
        ASSERT_EQ(format->extension, file.extension().string());
        ASSERT_TRUE(writeExport(file, *format, entries, test::sampleNames()).ok());
        const std::string text = test::readFile(file);
        for (const char* expected : {"出行如何？", "2024-02-10", "Asia/Shanghai", "三钱法",
                                     "甲辰年正月初一 午时", "已应验", "第1卦 名101100"}) {
            EXPECT_NE(text.find(expected), std::string::npos) << file << " lacks " << expected;
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    }
    const std::string csv = test::readFile(dir / "all.csv");
    // A field with a comma, quotes or a line break is quoted, its quotes doubled.
    EXPECT_NE(csv.find("\"含,逗号与\"\"引号\"\"\n和换行\""), std::string::npos);
    // The moment's columns follow the uid; a reading without one leaves them empty.
    EXPECT_NE(csv.find("0123456789abcdef0123456789abcdef,,,\r\n"), std::string::npos);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF时间,时区,所问", 0), 0u);
    const std::string markdown = test::readFile(dir / "all.md");
    // Moving lines named and marked; the lines top first with their tosses.
    EXPECT_NE(markdown.find("动爻：九三、九四、六五"), std::string::npos);
    EXPECT_NE(markdown.find("  - 上六　8 少阴（3 3 2）\n  - 六五　6 老阴 ×（2 2 2）"),
              std::string::npos);
    // Every value by its name, here and in the text copied of a reading.
    for (const std::string& text : {markdown, entryToText(entries[0], test::sampleNames())}) {
        for (const char* line : {"初九　7 少阳（3 2 2）", "九三　9 老阳 ○（3 3 3）",
                                 "六五　6 老阴 ×（2 2 2）", "上六　8 少阴（3 3 2）"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(markdown.find("所读"), std::string::npos) << "no reading texts without the hook";
    EXPECT_EQ(exportFormatOf(dir / "all.TXT"), nullptr);
    ASSERT_NE(exportFormatOf(dir / "ALL.MD"), nullptr);
    EXPECT_EQ(exportFormatOf(dir / "ALL.MD")->extension, ".md");
}

// A reading without a moving line changes into nothing: 静卦, no 之卦 in any
// format; the Markdown carries the texts the reading says to read.
TEST(JournalExport, AStillReadingNamesNoChangedHexagram)
{
    const auto dir = test::freshDirectory(LUMORA_TEST_TMP, "still");
    const std::vector<JournalEntry> entries = {sampleEntry("hand", "777777", 1'000, "静否")};
    EntryNames names = test::sampleNames();
    names.readingText = [](const JournalEntry& entry) {
        return entry.primaryCode.text() + " 所读之辞\n第二行\n";
    };
    const std::string text = entryToText(entries[0], names);
    EXPECT_NE(text.find("本卦：第1卦 名111111（静卦）\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("之卦"), std::string::npos) << text;
    for (const char* name : {"still.csv", "still.md"})
        ASSERT_TRUE(writeExport(dir / name, *exportFormatOf(dir / name), entries, names).ok());
    const std::string markdown = test::readFile(dir / "still.md");
    EXPECT_NE(markdown.find("## 2024-02-10"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("名111111（静卦）\n"), std::string::npos) << markdown;
    EXPECT_EQ(markdown.find("之卦"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("- 所读：\n\n  111111 所读之辞\n  第二行\n"), std::string::npos)
        << markdown;
    const std::string csv = test::readFile(dir / "still.csv");
    EXPECT_NE(csv.find(",第1卦 名111111,,无,"), std::string::npos) << csv;
}

} // namespace
