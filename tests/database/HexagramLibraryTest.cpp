// SPDX-License-Identifier: GPL-3.0-or-later
// The name, text and trigram tables: the shipped database against its sources,
// and older or damaged files that lack parts of them.
#include "database/HexagramLibrary.h"

#include "support/SqliteFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace lumora::database {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(LUMORA_RUN_DIR) / "六十四.db";
const fs::path kData = fs::path(LUMORA_SOURCE_DIR) / "data";

json readJson(const fs::path& path)
{
    std::ifstream in(path);
    return json::parse(in);
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::u32string utf32(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        out += point;
        i += std::size_t(length);
    }
    return out;
}

struct Expected
{
    PassageKind kind;
    int line;
    std::string simplified, traditional, english;
};

// The passages of one hexagram as its sources give them, in reading order.
std::vector<Expected> expectedPassages(const json& h, const json& legge)
{
    const json& t = h["traditional_text"];
    std::vector<Expected> e{
        {PassageKind::Judgement, 0, h["judgement"], t["judgement"], legge["judgement"]},
        {PassageKind::Tuan, 0, h["tuan"], t["tuan"], legge["tuan"]},
        {PassageKind::GreatImage, 0, h["image"], t["image"], legge["image"]},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const int line = int(i) + 1;
        e.push_back({PassageKind::LineText, line, h["lines"][i]["text"], t["lines"][i]["text"],
                     legge["lines"][i]["text"]});
        e.push_back({PassageKind::SmallImage, line, h["lines"][i]["small_image"],
                     t["lines"][i]["small_image"], legge["small_images"][i]});
    }
    if (!h["extra"].is_null()) {
        e.push_back(
            {PassageKind::UseText, 0, h["extra"]["text"], t["extra"]["text"], legge["extra"]});
        e.push_back(
            {PassageKind::UseImage, 0, h["extra"]["small_image"], t["extra"]["small_image"], ""});
    }
    if (!h["wenyan"].is_null())
        e.push_back({PassageKind::Wenyan, 0, h["wenyan"], t["wenyan"], ""});
    return e;
}

TEST(ShippedLibraryTest, EveryHexagramMatchesTheVerifiedTextsAndLegge)
{
    const HexagramLibrary library = loadHexagramLibrary(kShipped);
    EXPECT_TRUE(library.missing.empty());
    const json hexagrams = readJson(kData / "hexagrams.json");
    const json legge = readJson(kData / "legge.json");
    ASSERT_EQ(hexagrams.size(), 64u);
    ASSERT_EQ(library.entries.size(), 64u);
    std::size_t passageCount = 0;
    for (const json& h : hexagrams) {
        const int number = h["number"];
        SCOPED_TRACE(number);
        const HexagramEntry* entry = library.entry(number);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(library.entryByCode(model::HexagramCode(h["code"].get<std::string>())), entry);
        EXPECT_EQ(entry->code.text(), h["code"]);
        EXPECT_EQ(entry->name, h["name"]);
        EXPECT_EQ(entry->traditionalName, h["traditional"]);
        EXPECT_EQ(entry->fullName, h["full_name"]);
        EXPECT_EQ(entry->pinyin, h["pinyin"]);
        EXPECT_EQ(entry->pinyinPlain, h["pinyin_plain"]);
        EXPECT_EQ(utf32(entry->symbol), std::u32string(1, char32_t(0x4DC0 + number - 1)));
        // The traditional full name from the traditional trigram images, as
        // the simplified one is built from the simplified images.
        const TrigramFacts* lower = library.trigram(entry->code.lowerTrigramKey());
        const TrigramFacts* upper = library.trigram(entry->code.upperTrigramKey());
        ASSERT_TRUE(lower && upper);
        EXPECT_EQ(entry->traditionalFullName,
                  lower == upper
                      ? entry->traditionalName + "為" + upper->traditionalImage
                      : upper->traditionalImage + lower->traditionalImage + entry->traditionalName);

        const json* english = nullptr;
        for (const json& l : legge)
            if (l["number"] == number)
                english = &l;
        ASSERT_NE(english, nullptr);
        const std::vector<Expected> expected = expectedPassages(h, *english);
        const std::vector<const Passage*> passages = library.passagesOf(number);
        ASSERT_EQ(passages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(passages[i]->number, number);
            EXPECT_EQ(passages[i]->kind, expected[i].kind);
            EXPECT_EQ(passages[i]->line, expected[i].line);
            EXPECT_EQ(passages[i]->simplified, expected[i].simplified);
            EXPECT_EQ(passages[i]->traditional, expected[i].traditional);
            EXPECT_EQ(passages[i]->english, expected[i].english);
            EXPECT_FALSE(passages[i]->simplified.empty());
        }
        passageCount += passages.size();
    }
    EXPECT_EQ(library.passages.size(), passageCount);
}

// The trigram table: each fact as the 說卦 chapters state it (in traditional
// characters), and each simplified form as the verified texts pair it.
class TrigramTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_library = loadHexagramLibrary(kShipped);
        ASSERT_EQ(m_library.trigrams.size(), 8u);
        // 說卦 without its punctuation: the facts then read as running text.
        const std::regex punctuation("，|。|、|：|《|》|\n");
        m_shuogua = std::regex_replace(readText(kData / "shuogua.txt"), punctuation, "");
    }

    bool says(const std::string& pattern) const
    {
        return std::regex_search(m_shuogua, std::regex(pattern));
    }

    HexagramLibrary m_library;
    std::string m_shuogua;
};

TEST_F(TrigramTableTest, FactsAreThoseOfTheShuoGua)
{
    // Up to the next trigram's name, the text speaks of one trigram.
    const std::string others = "(?:(?!乾|坤|震|巽|坎|離|艮|兌).)*";
    for (const TrigramFacts& t : m_library.trigrams) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(says(t.traditionalName + t.traditionalNature + "也")) << "性";
        EXPECT_TRUE(says(t.traditionalName + "為" + others + t.traditionalImage)) << "象";
        EXPECT_TRUE(says(t.traditionalName + others + "(稱乎|謂之)" + t.traditionalFamily))
            << "家人";
    }
    // The after-heaven circle as 帝出乎震 walks it, from the east clockwise; six
    // places the text names outright.
    const std::vector<std::string> circle{"東", "東南", "南", "西南", "西", "西北", "北", "東北"};
    // std::regex reads bytes: a name is matched whole, not as one "character".
    const std::string n = "(乾|坤|震|巽|坎|離|艮|兌)";
    const std::regex walk("帝出乎" + n + "齊乎" + n + "相見乎" + n + "致役乎" + n + "說言乎" + n +
                          "戰乎" + n + "勞乎" + n + "成言乎" + n);
    std::smatch order;
    ASSERT_TRUE(std::regex_search(m_shuogua, order, walk));
    for (std::size_t place = 0; place < circle.size(); ++place) {
        const std::string name = order[int(place) + 1];
        const auto t = std::find_if(m_library.trigrams.begin(), m_library.trigrams.end(),
                                    [&](const auto& f) { return f.traditionalName == name; });
        ASSERT_NE(t, m_library.trigrams.end()) << name;
        EXPECT_EQ(t->traditionalDirection, circle[place]) << name;
    }
    for (const char* stated :
         {"震東方也", "巽東南也", "南方之卦也", "乾西北之卦也", "正北方之卦也", "艮東北之卦也"})
        EXPECT_TRUE(says(stated)) << stated;
}

TEST_F(TrigramTableTest, EarlierHeavenNumbersCountDownTheLinesAndPairOpposites)
{
    std::map<std::string, int> byImage;
    for (const TrigramFacts& t : m_library.trigrams) {
        SCOPED_TRACE(t.name);
        // 乾 111 is 1 … 坤 000 is 8: the code read as binary, bottom line highest.
        EXPECT_EQ(t.earlierHeavenNumber, 8 - std::stoi(t.code, nullptr, 2));
        EXPECT_EQ(m_library.trigram(t.code), &t);
        EXPECT_EQ(utf32(t.symbol), std::u32string(1, char32_t(0x2630 + t.earlierHeavenNumber - 1)));
        byImage[t.traditionalImage] = t.earlierHeavenNumber;
    }
    // 天地定位，山澤通氣，雷風相薄，水火不相射: opposite pairs add up to nine.
    std::smatch pairs;
    ASSERT_TRUE(std::regex_search(
        m_shuogua, pairs, std::regex("(天)(地)定位(山)(澤)通氣(雷)(風)相薄(水)(火)不相射")));
    for (int p = 1; p < 9; p += 2)
        EXPECT_EQ(byImage[pairs[p]] + byImage[pairs[p + 1]], 9) << pairs[p];
}

TEST_F(TrigramTableTest, SimplifiedFormsPairWithTheTraditionalAsTheVerifiedTextsDo)
{
    std::set<std::pair<char32_t, char32_t>> pairs;
    for (const json& h : readJson(kData / "hexagrams.json")) {
        const json& t = h["traditional_text"];
        std::vector<std::pair<std::string, std::string>> texts{
            {h["judgement"], t["judgement"]}, {h["tuan"], t["tuan"]}, {h["image"], t["image"]}};
        for (std::size_t i = 0; i < 6; ++i)
            texts.emplace_back(h["lines"][i]["text"], t["lines"][i]["text"]);
        if (!h["wenyan"].is_null())
            texts.emplace_back(h["wenyan"], t["wenyan"]);
        for (const auto& [simplified, traditional] : texts) {
            const std::u32string s = utf32(simplified), tr = utf32(traditional);
            for (std::size_t i = 0; i < s.size() && i < tr.size(); ++i)
                pairs.emplace(s[i], tr[i]);
        }
    }
    for (const TrigramFacts& t : m_library.trigrams) {
        for (const auto& [simplified, traditional] :
             {std::pair(t.name, t.traditionalName), std::pair(t.image, t.traditionalImage),
              std::pair(t.nature, t.traditionalNature), std::pair(t.family, t.traditionalFamily),
              std::pair(t.direction, t.traditionalDirection)}) {
            const std::u32string s = utf32(simplified), tr = utf32(traditional);
            ASSERT_EQ(s.size(), tr.size()) << simplified;
            for (std::size_t i = 0; i < s.size(); ++i)
                EXPECT_TRUE(s[i] == tr[i] || pairs.contains({s[i], tr[i]})) << simplified;
        }
    }
}

// Files from before the tables, or that lost parts of them.
struct OlderFile
{
    const char* label;
    const char* sql; // empty: no file at all
    std::vector<std::string> missing;
    std::size_t entries, passages, trigrams;
};

class OlderDatabaseTest : public ::testing::TestWithParam<OlderFile>
{
};

TEST_P(OlderDatabaseTest, GivesWhatThereIsAndNamesWhatIsMissing)
{
    const OlderFile& c = GetParam();
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, std::string("older_") + c.label);
    const fs::path file = dir / "六十四.db";
    if (*c.sql != '\0')
        test::writeSqliteFile(file, c.sql);
    const HexagramLibrary library = loadHexagramLibrary(file);
    EXPECT_EQ(library.missing, c.missing);
    EXPECT_EQ(library.entries.size(), c.entries);
    EXPECT_EQ(library.passages.size(), c.passages);
    EXPECT_EQ(library.trigrams.size(), c.trigrams);
    EXPECT_EQ(library.entry(1) != nullptr, c.entries > 0);
    EXPECT_TRUE(library.passagesOf(99).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, OlderDatabaseTest,
    ::testing::Values(
        OlderFile{"no_file", "", {"卦名", "经文", "八卦"}, 0, 0, 0},
        OlderFile{"names_table_only",
                  "CREATE TABLE 卦象 (id INTEGER PRIMARY KEY, 名称, 编码);",
                  {"卦名", "经文", "八卦"},
                  0,
                  0,
                  0},
        OlderFile{"texts_without_english",
                  "CREATE TABLE 卦名 (卦序 INTEGER, 编码, 名称);"
                  "INSERT INTO 卦名 VALUES (1, '111111', '乾');"
                  "CREATE TABLE 经文 (卦序 INTEGER, 类别, 爻位 INTEGER, 简体, 序 INTEGER);"
                  "INSERT INTO 经文 VALUES (1, '卦辞', 0, '元亨利贞。', 1);"
                  "INSERT INTO 经文 VALUES (1, '未知', 0, '?', 2);",
                  {"卦名.繁体名称", "卦名.全名", "卦名.繁体全名", "卦名.拼音", "卦名.拼音无调",
                   "卦名.符号", "经文.繁体", "经文.英文", "八卦"},
                  1,
                  1,
                  0},
        OlderFile{
            "empty_tables",
            "CREATE TABLE 卦名 (卦序, 编码, 名称, 繁体名称, 全名, 繁体全名, 拼音, 拼音无调, 符号);"
            "CREATE TABLE 经文 (卦序, 类别, 爻位, 简体, 繁体, 英文, 序);",
            {"八卦"},
            0,
            0,
            0}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(OlderDatabaseFileTest, DamagedFileGivesNothingAndNamesEveryTable)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "damaged_library");
    std::ofstream(dir / "六十四.db") << "SQLite format 2, not really a database file";
    const HexagramLibrary library = loadHexagramLibrary(dir / "六十四.db");
    EXPECT_EQ(library.missing, (std::vector<std::string>{"卦名", "经文", "八卦"}));
    EXPECT_TRUE(library.entries.empty());
}

} // namespace
} // namespace lumora::database
