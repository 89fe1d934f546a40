// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JournalSamples.h"

#include "journal/Journal.h"
#include "journal/JournalImport.h"
#include "journal/JournalJson.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumora;
using namespace lumora::journal;
using test::sampleEntry;

namespace {

namespace fs = std::filesystem;

// One valid export of two readings, to be spoilt by each case.
std::string validExport()
{
    std::vector<JournalEntry> entries = {sampleEntry("coins", "789968", 1'000, "问一"),
                                         sampleEntry("yarrow", "696978", 2'000, "问二")};
    entries[0].uid = "00000000000000000000000000000001";
    entries[1].uid = "00000000000000000000000000000002";
    return journalToJson(entries);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// "0,0,…,0"
std::string zeros(std::size_t count)
{
    std::string text = "0";
    for (std::size_t i = 1; i < count; ++i)
        text += ",0";
    return text;
}

TEST(JournalImport, AnySpoiltFileIsRefusedWholeWithItsReason)
{
    const std::string good = validExport();
    ASSERT_TRUE(journalFromJson(good).ok()) << journalFromJson(good).error();
    const struct
    {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "不是有效的 JSON"},
        {"not json", "this is not json", "不是有效的 JSON"},
        {"bad utf-8", replaced(good, "问一", "\xff\xfe"), "不是有效的 JSON"},
        {"trailing text", good + "x", "不是有效的 JSON"},
        {"another format", R"({"format": "other", "version": 1, "readings": []})",
         "不是 Lumora 导出的占卜记录"},
        {"not an object", R"(["lumora-journal", 1, []])", "不是 Lumora 导出的占卜记录"},
        {"later version", replaced(good, "\"version\":1", "\"version\":7"), "版本不受支持"},
        {"no list", R"({"format": "lumora-journal", "version": 1})", "没有 readings"},
        {"list of another name",
         R"({"format": "lumora-journal", "version": 1, "x": {"readings": []}})", "没有 readings"},
        {"value out of range", replaced(good, "\"value\":7", "\"value\":5"),
         "第 1 条记录有误：第1爻之值 5 不在 6 至 9 之内"},
        {"value as text", replaced(good, "\"value\":7", "\"value\":\"7\""), "第1爻缺少其值"},
        {"unknown hexagram", replaced(good, "\"primary\":\"101100\"", "\"primary\":\"1011x0\""),
         "卦码 1011x0 不是六十四卦之一"},
        {"codes against values", replaced(good, "\"primary\":\"101100\"", "\"primary\":\"111111\""),
         "本卦、之卦与各爻之值不符"},
        {"coins that do not add up", replaced(good, "\"tosses\":[3,2,2]", "\"tosses\":[3,3,3]"),
         "第 1 条记录有误：第1爻的 tosses 与起卦法或其值不符"},
        {"unknown method", replaced(good, "\"method\":\"coins\"", "\"method\":\"dice\""),
         "未知的起卦法 dice"},
        {"bad uid", replaced(good, "00000000000000000000000000000002", "'; DROP TABLE reading; --"),
         "第 2 条记录有误：uid"},
        {"missing field", replaced(good, "\"question\":\"问二\",", ""),
         "第 2 条记录有误：question"},
        {"moment as text", replaced(good, "\"momentMs\":null", "\"momentMs\":\"10:00\""),
         "第 1 条记录有误：momentMs"},
        {"moment past the years", replaced(good, "\"momentMs\":null", "\"momentMs\":1e300"),
         "第 1 条记录有误：momentMs"},
        {"moment past the integers",
         replaced(good, "\"momentMs\":null", "\"momentMs\":18446744073709551615"),
         "第 1 条记录有误：momentMs"},
        {"not a reading", replaced(good, "\n]}", ",\n[1, 2]\n]}"), "第 3 条记录有误：不是一个对象"},
        {"a reading of many values",
         replaced(good, "\"notes\":\"\"", "\"notes\":\"\",\"x\":[" + zeros(100'000) + "]"),
         "第 1 条记录有误：记录过大"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "嵌套过深"},
        // Numbers past what a double holds: the library's own range error.
        {"number beyond range", "[1e400]", "超出范围"},
        {"castAtMs beyond range", replaced(good, "\"castAtMs\":1000", "\"castAtMs\":-1e400"),
         "超出范围"},
        {"castAtMs too long for an integer",
         replaced(good, "\"castAtMs\":1000", "\"castAtMs\":123456789012345678901234567890"),
         "castAtMs 须为整数"},
    };
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "hostile");
    Journal journal(dir / "journal.db");
    JournalEntry own = sampleEntry("hand", "777777", 1, "自己的");
    ASSERT_TRUE(journal.save(own).ok());
    const std::vector<JournalEntry> before = journal.entries();
    for (const auto& c : cases) {
        const Result<std::vector<JournalEntry>> parsed = journalFromJson(c.text);
        EXPECT_FALSE(parsed.ok()) << c.name;
        EXPECT_NE(parsed.error().find(c.reason), std::string::npos)
            << c.name << ": " << parsed.error();
        // The same through the file: what came before the fault is not kept.
        test::writeFile(dir / "spoilt.json", c.text);
        const Result<ImportCounts> imported = importJournalFile(journal, dir / "spoilt.json");
        EXPECT_FALSE(imported.ok()) << c.name;
        EXPECT_NE(imported.error().find(c.reason), std::string::npos)
            << c.name << ": " << imported.error();
        EXPECT_EQ(journal.entries(), before) << c.name;
    }
}

TEST(JournalImport, AHugeFileIsRefusedUnread)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "huge");
    const fs::path file = dir / "huge.json";
    Journal journal(dir / "journal.db");
    test::writeFile(file, "[");
    // Sparse: 5 GB on paper, nothing on disk.
    fs::resize_file(file, std::uintmax_t{5} * 1024 * 1024 * 1024);
    const Result<ImportCounts> parsed = importJournalFile(journal, file);
    EXPECT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("文件过大（5120 MB）"), std::string::npos) << parsed.error();

    const Result<ImportCounts> missing = importJournalFile(journal, dir / "missing.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("找不到文件"), std::string::npos) << missing.error();
    const Result<ImportCounts> folder = importJournalFile(journal, dir);
    EXPECT_NE(folder.error().find("不是一个普通文件"), std::string::npos) << folder.error();
}

} // namespace
