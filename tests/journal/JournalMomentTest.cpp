// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JournalSamples.h"

#include "journal/ExportFormats.h"
#include "journal/Journal.h"
#include "journal/JournalJson.h"
#include "journal/ReadingChart.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace lumora;
using namespace lumora::journal;
using test::sampleEntry;

namespace {

namespace fs = std::filesystem;

// 1988-05-01 10:00 in Beijing: 戊辰年 辰月 丙辰日, the day of 卜筮正宗's
// worked example, 火山旅 with lines 2 and 4 moving.
constexpr std::int64_t kWorkedExampleMs = 578'455'200'000;
const char* const kWorkedExampleValues = "867987";
const char* const kWorkedExampleFourthLine =
    "白虎　　　　　　　妻财己酉金　　 ━━━━━ 应 ○ → ━━ ━━ 子孙丙戌土　破";

// A journal as this build's predecessor wrote it (schema 1): four readings cast
// on 2027-01-03 in the zone Etc/UTC, by hand (867987, 问行人), by coins, by the
// time (亥时) and by the numbers 3 and 8, newest last.
fs::path journalOfTheFirstSchema(const std::string& name)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, name) / "journal.db";
    fs::copy_file(fs::path(LUMORA_SOURCE_DIR) / "tests/journal/data/journal-schema-1.db", file);
    return file;
}

std::int64_t schemaVersionOf(const fs::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::int64_t version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return version;
}

const JournalEntry& byMethod(const std::vector<JournalEntry>& entries, const std::string& method)
{
    for (const JournalEntry& entry : entries) {
        if (entry.method == method)
            return entry;
    }
    ADD_FAILURE() << "no reading by " << method;
    return entries.front();
}

TEST(JournalMoment, AJournalOfTheFirstSchemaOpensAndItsReadingsGetChartsOnceGivenATime)
{
    const fs::path file = journalOfTheFirstSchema("first_schema");
    ASSERT_EQ(schemaVersionOf(file), 1);
    std::int64_t handId = 0;
    {
        Journal journal(file);
        ASSERT_TRUE(journal.open()) << journal.problem();
        EXPECT_TRUE(journal.isWritable());
        const std::vector<JournalEntry> entries = journal.entries();
        ASSERT_EQ(entries.size(), 4u);
        // Cast in Lumora: read at the moment of the cast, in its zone.
        for (const char* method : {"coins", "time", "numbers"}) {
            const JournalEntry& entry = byMethod(entries, method);
            ASSERT_TRUE(entry.momentMs) << method;
            EXPECT_EQ(*entry.momentMs, entry.castAtMs) << method;
            EXPECT_EQ(entry.momentZone, "Etc/UTC") << method;
            const Result<ReadingChart> chart = readingChartOf(entry, {});
            ASSERT_TRUE(chart.ok()) << method << ": " << chart.error();
            EXPECT_EQ(chart->chart.moment.pillars.day.name(), "壬午") << method;
        }
        // 21:41 in Beijing, 丙午年十一月廿六 亥时: the working gives the lines kept.
        const Result<ReadingChart> byTime = readingChartOf(byMethod(entries, "time"), {});
        ASSERT_TRUE(byTime->working);
        EXPECT_EQ(byTime->working->hourBranch, 12);
        ASSERT_TRUE(byTime->plumBlossom);
        EXPECT_TRUE(readingChartOf(byMethod(entries, "numbers"), {})->plumBlossom);
        EXPECT_FALSE(readingChartOf(byMethod(entries, "coins"), {})->plumBlossom);

        // Cast by hand elsewhere: no time until the reader gives one.
        const JournalEntry& hand = byMethod(entries, "hand");
        EXPECT_FALSE(hand.momentMs);
        EXPECT_EQ(hand.question, "问行人");
        EXPECT_EQ(hand.lines[1].value, 6);
        const Result<ReadingChart> none = readingChartOf(hand, {});
        ASSERT_FALSE(none.ok());
        EXPECT_NE(none.error().find("未记起卦时间"), std::string::npos);
        EXPECT_NE(chartTextOf(hand, test::sampleNames()).find("未记起卦时间"), std::string::npos);
        handId = hand.id;
        ASSERT_TRUE(journal.setMoment(handId, kWorkedExampleMs, "Asia/Shanghai").ok());
        EXPECT_FALSE(journal.setMoment(9999, kWorkedExampleMs, "Asia/Shanghai").ok());
    }
    EXPECT_EQ(schemaVersionOf(file), Journal::kSchemaVersion);

    Journal reopened(file);
    const std::vector<JournalEntry> entries = reopened.entries();
    ASSERT_EQ(entries.size(), 4u);
    const JournalEntry& hand = byMethod(entries, "hand");
    EXPECT_EQ(hand.id, handId);
    ASSERT_EQ(hand.momentMs, kWorkedExampleMs);
    // Shanghai kept summer time in 1988: 10:00 in Beijing time was 11:00 on its clocks.
    EXPECT_EQ(momentText(hand), "1988-05-01 11:00:00 +09:00（Asia/Shanghai）");
    const std::string text = entryToText(hand, test::sampleNames());
    EXPECT_NE(text.find("占时：1988-05-01 11:00:00 +09:00（Asia/Shanghai）"), std::string::npos);
    EXPECT_NE(text.find("北京时间 1988-05-01 10:00:00"), std::string::npos);
    EXPECT_NE(text.find(kWorkedExampleFourthLine), std::string::npos) << text;
}

// One that may not be written is not migrated: it is read as it stands, its
// readings without moments, and left exactly as it was.
TEST(JournalMoment, AJournalOfTheFirstSchemaThatMayNotBeWrittenIsReadAsItStands)
{
    const fs::path file = journalOfTheFirstSchema("first_schema_read_only");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = test::readFile(file);
    Journal journal(file);
    ASSERT_TRUE(journal.open()) << journal.problem();
    EXPECT_FALSE(journal.isWritable());
    const std::vector<JournalEntry> entries = journal.entries();
    ASSERT_EQ(entries.size(), 4u);
    for (const JournalEntry& entry : entries)
        EXPECT_FALSE(entry.momentMs) << entry.method;
    EXPECT_EQ(byMethod(entries, "hand").question, "问行人");
    EXPECT_FALSE(journal.setMoment(entries[0].id, kWorkedExampleMs, "Asia/Shanghai").ok());
    EXPECT_EQ(schemaVersionOf(file), 1);
    EXPECT_TRUE(test::readFile(file) == before);
}

TEST(JournalMoment, EveryExportCarriesTheChartAndTheJsonImportTakesTheMomentBack)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "moment_exports");
    JournalEntry cast = sampleEntry("hand", kWorkedExampleValues, 5'000, "问行人");
    cast.uid = "0123456789abcdef0123456789abcdef";
    cast.momentMs = kWorkedExampleMs;
    cast.momentZone = "Asia/Shanghai";
    JournalEntry untimed = sampleEntry("hand", "777777", 4'000, "未定时");
    untimed.uid = "0123456789abcdef0123456789abcde0";
    const std::vector<JournalEntry> entries = {cast, untimed};

    for (const char* name : {"all.md", "all.csv", "all.json"}) {
        const fs::path file = dir / name;
        ASSERT_TRUE(writeExport(file, *exportFormatOf(file), entries, test::sampleNames()).ok());
    }
    for (const char* name : {"all.md", "all.csv"}) {
        const std::string text = test::readFile(dir / name);
        for (const char* expected : {"北京时间 1988-05-01 10:00:00", "离宫一世", "旬空 子丑"})
            EXPECT_NE(text.find(expected), std::string::npos) << name << " lacks " << expected;
    }
    EXPECT_NE(test::readFile(dir / "all.md").find(std::string("  ") + kWorkedExampleFourthLine),
              std::string::npos);
    EXPECT_NE(test::readFile(dir / "all.md").find("- 占时：未记"), std::string::npos);
    const std::string csv = test::readFile(dir / "all.csv");
    EXPECT_NE(csv.find(",占时,占时时区,排盘\r\n"), std::string::npos);
    EXPECT_NE(csv.find("0123456789abcdef0123456789abcdef,1988-05-01T11:00:00+09:00,Asia/Shanghai,"
                       "\"火山旅 之 山风蛊"),
              std::string::npos);
    EXPECT_NE(csv.find("0123456789abcdef0123456789abcde0,,,\r\n"), std::string::npos);

    const nlohmann::json json = nlohmann::json::parse(test::readFile(dir / "all.json"));
    const nlohmann::json& first = json["readings"][0];
    EXPECT_EQ(first["momentMs"], kWorkedExampleMs);
    EXPECT_EQ(first["chart"]["palace"], "离");
    EXPECT_EQ(first["chart"]["moment"]["xunkong"], "子丑");
    EXPECT_EQ(first["chart"]["lines"][3]["changes_to"]["ganzhi"], "丙戌");
    EXPECT_TRUE(json["readings"][1]["momentMs"].is_null());
    EXPECT_TRUE(json["readings"][1]["chart"].is_null());

    const Result<std::vector<JournalEntry>> read =
        journalFromJson(test::readFile(dir / "all.json"));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, entries);

    // An export made before readings kept their moment: no moment, no chart.
    nlohmann::json older = json;
    for (nlohmann::json& reading : older["readings"]) {
        for (const char* field : {"momentMs", "momentZone", "chart"})
            reading.erase(field);
    }
    const Result<std::vector<JournalEntry>> old = journalFromJson(older.dump());
    ASSERT_TRUE(old.ok()) << old.error();
    EXPECT_FALSE((*old)[0].momentMs);
    Journal journal(dir / "journal.db");
    ASSERT_TRUE(journal.importEntries(*old).ok());
    EXPECT_FALSE(journal.entries()[0].momentMs);
}

} // namespace
