// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramDatabase.h"

#include "support/SqliteFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lumora::database {
namespace {

namespace fs = std::filesystem;

const char* const kTable =
    "CREATE TABLE 卦象 (id INTEGER PRIMARY KEY, 名称, 编码, 卦辞, 卦象, 上爻爻辞, 五爻爻辞, "
    "四爻爻辞, 三爻爻辞, 二爻爻辞, 初爻爻辞);";

// Rows inserted out of id order, names chosen so that wildcard or
// case-insensitive matching would list extra rows.
const char* const kRows = R"(
INSERT INTO 卦象 VALUES (9, '小畜', '111011', '亨。', '象曰：风行天上。', '上', '五', '四', '三', '二', '初');
INSERT INTO 卦象 VALUES (1, '乾', '111111', '元亨利贞。', '象曰：天行健。', '亢龙有悔。', '飞龙在天。', '或跃在渊。', '终日乾乾。', '见龙在田。', '潜龙勿用。');
INSERT INTO 卦象 VALUES (62, '小过', '001100', NULL, '象曰：山上有雷。', NULL, '', NULL, NULL, NULL, NULL);
INSERT INTO 卦象 VALUES (20, 'a''b', '000011', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (21, '50%', '100101', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (22, '50a', '101001', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (23, 'x_y', '000001', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (24, 'xzy', '100000', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (25, 'back\slash', '010000', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (26, 'Ab', '000010', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (30, NULL, '010101', '', '', '', '', '', '', '', '');
INSERT INTO 卦象 VALUES (40, '重', '111111', '后一行', '', '', '', '', '', '', '');
)";

class HexagramDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::freshDirectory(
            LUMORA_TEST_TMP, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_good = (m_dir / "六十四.db").string();
        test::writeSqliteFile(m_good, std::string(kTable) + kRows);
    }

    std::vector<std::string> names(const std::string& text)
    {
        std::vector<std::string> result;
        for (const auto& row : m_db.searchHexagrams(text))
            result.push_back(row.name);
        return result;
    }

    fs::path m_dir;
    std::string m_good;
    HexagramDatabase m_db;
};

TEST_F(HexagramDatabaseTest, OpenRejectsWhatIsNotTheHexagramDatabase)
{
    const fs::path missing = m_dir / "missing.db";
    const fs::path text = m_dir / "text.db";
    std::ofstream(text) << "this is not a database, just some words long enough to be read";
    const fs::path empty = m_dir / "empty.db";
    std::ofstream{empty};
    const fs::path noTable = m_dir / "notable.db";
    test::writeSqliteFile(noTable, "CREATE TABLE other (id INTEGER);");

    for (const fs::path& path : {missing, text, empty, noTable}) {
        SCOPED_TRACE(path.filename().string());
        HexagramDatabase db;
        EXPECT_FALSE(db.open(path.string()));
        EXPECT_FALSE(db.isOpen());
    }
    EXPECT_FALSE(fs::exists(missing)) << "a failed open must not create the file";
}

TEST_F(HexagramDatabaseTest, FailedOpenKeepsThePreviousConnection)
{
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_FALSE(m_db.open((m_dir / "missing.db").string()));
    ASSERT_TRUE(m_db.isOpen());
    EXPECT_EQ(m_db.lookupLineTexts("111111").name, "乾");
    EXPECT_EQ(names("乾"), std::vector<std::string>{"乾"});
}

TEST_F(HexagramDatabaseTest, OpenReplacesTheConnection)
{
    const std::string other = (m_dir / "other.db").string();
    test::writeSqliteFile(other,
                          std::string(kTable) +
                              "INSERT INTO 卦象 (id, 名称, 编码) VALUES (1, '坤', '000000');");
    ASSERT_TRUE(m_db.open(m_good));
    ASSERT_TRUE(m_db.open(other));
    EXPECT_EQ(names(""), std::vector<std::string>{"坤"});
}

// The file name reaches SQLite as a URI: characters with a meaning there must
// stay part of the name.
TEST_F(HexagramDatabaseTest, OpensPathsWithUriCharacters)
{
    for (const char* name : {"a?b#c", "100%25 x", "%3F", "~.-_+&=;"}) {
        SCOPED_TRACE(name);
        const fs::path dir = m_dir / name;
        fs::create_directories(dir);
        const fs::path file = dir / "六十四.db";
        fs::copy_file(m_good, file);
        HexagramDatabase db;
        ASSERT_TRUE(db.open(file.string()));
        EXPECT_EQ(db.lookupLineTexts("111111").name, "乾");
        EXPECT_FALSE(db.open((dir / "missing.db").string()));
    }
}

// An update puts the new file in place by rename: the open connection keeps
// reading the file it opened, and the next open reads the new one.
TEST_F(HexagramDatabaseTest, FileReplacedByRenameIsSeenOnTheNextOpen)
{
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_EQ(names("乾"), std::vector<std::string>{"乾"});
    const fs::path staged = m_dir / "staged.db";
    test::writeSqliteFile(staged,
                          std::string(kTable) +
                              "INSERT INTO 卦象 (id, 名称, 编码) VALUES (1, '乾坤', '000000');");
    fs::rename(staged, m_good);
    EXPECT_EQ(names("乾"), std::vector<std::string>{"乾"});
    EXPECT_EQ(m_db.lookupLineTexts("111111").name, "乾");
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_EQ(names("乾"), std::vector<std::string>{"乾坤"});
    EXPECT_EQ(m_db.lookupLineTexts("111111").name, "");
}

// The search statement outlives one search: a second search with another text
// must not see the first one's binding or rows.
TEST_F(HexagramDatabaseTest, RepeatedSearchesOnOneConnection)
{
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_EQ(names("小"), (std::vector<std::string>{"小畜", "小过"}));
    EXPECT_EQ(names("乾"), std::vector<std::string>{"乾"});
    EXPECT_TRUE(names("无").empty());
    EXPECT_EQ(names("小过"), std::vector<std::string>{"小过"});
    m_db.close();
    EXPECT_TRUE(names("").empty());
}

struct SearchCase
{
    const char* label;
    std::string text;
    std::vector<std::string> expected;
};

class SearchTest : public HexagramDatabaseTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchTest, MatchesNamesLiterallyInIdOrder)
{
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_EQ(names(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchTest,
                         ::testing::Values(SearchCase{"empty_lists_every_named_row",
                                                      "",
                                                      {"乾", "小畜", "a'b", "50%", "50a", "x_y",
                                                       "xzy", "back\\slash", "Ab", "重", "小过"}},
                                           SearchCase{"contained", "小", {"小畜", "小过"}},
                                           SearchCase{"apostrophe", "'", {"a'b"}},
                                           SearchCase{"percent", "%", {"50%"}},
                                           SearchCase{"percent_inside", "50%", {"50%"}},
                                           SearchCase{"underscore", "x_y", {"x_y"}},
                                           SearchCase{"backslash", "\\", {"back\\slash"}},
                                           SearchCase{"case_sensitive", "ab", {}},
                                           SearchCase{"no_match", "不存在", {}},
                                           SearchCase{"long_text", std::string(2000, 'x'), {}},
                                           SearchCase{"quote_and_sql", "' OR 1=1 --", {}}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(HexagramDatabaseTest, SearchReturnsCodes)
{
    ASSERT_TRUE(m_db.open(m_good));
    const auto rows = m_db.searchHexagrams("乾");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "111111");
}

TEST_F(HexagramDatabaseTest, LookupsReadTheFirstRowOfTheCode)
{
    ASSERT_TRUE(m_db.open(m_good));
    const HexagramRecord record = m_db.lookupLineTexts("111111");
    EXPECT_EQ(record.name, "乾");
    // Bottom line first, the top line's statement at line 6.
    EXPECT_EQ(record.statements,
              (std::array<std::string, 6>{"潜龙勿用。", "见龙在田。", "终日乾乾。", "或跃在渊。",
                                          "飞龙在天。", "亢龙有悔。"}));
    EXPECT_EQ(record.statement(1), "潜龙勿用。");
    EXPECT_EQ(record.statement(6), "亢龙有悔。");
    EXPECT_EQ(record.statement(0), "");
    EXPECT_EQ(record.statement(7), "");
    EXPECT_EQ(m_db.lookupJudgementAndImage("111111"), "元亨利贞。\r\n\r\n象曰：天行健。");
}

TEST_F(HexagramDatabaseTest, NullFieldsReadAsEmptyText)
{
    ASSERT_TRUE(m_db.open(m_good));
    const HexagramRecord record = m_db.lookupLineTexts("001100");
    EXPECT_EQ(record.name, "小过");
    EXPECT_EQ(record.statements, (std::array<std::string, 6>{}));
    EXPECT_EQ(m_db.lookupJudgementAndImage("001100"), "\r\n\r\n象曰：山上有雷。");
}

TEST_F(HexagramDatabaseTest, UnknownCodeAndNoConnectionGiveEmptyTexts)
{
    ASSERT_TRUE(m_db.open(m_good));
    HexagramDatabase neverOpened;
    EXPECT_TRUE(neverOpened.searchHexagrams("").empty());
    for (HexagramDatabase* db : {&m_db, &neverOpened}) {
        for (const char* code : {"0000-1", "110011", "' OR ''='"}) {
            SCOPED_TRACE(code);
            const HexagramRecord record = db->lookupLineTexts(code);
            EXPECT_EQ(record.name, "");
            EXPECT_EQ(record.statements, (std::array<std::string, 6>{}));
            EXPECT_EQ(db->lookupJudgementAndImage(code), "\r\n\r\n");
        }
    }
}

struct TypeCase
{
    const char* label;
    const char* update;
};

class DataTypeTest : public HexagramDatabaseTest, public ::testing::WithParamInterface<TypeCase>
{
};

// Each operation that reads the mistyped field must stop with DataTypeError.
TEST_P(DataTypeTest, NonTextFieldIsADataTypeError)
{
    test::writeSqliteFile(m_good, std::string(kTable) + kRows + GetParam().update);
    ASSERT_TRUE(m_db.open(m_good));
    const std::string label = GetParam().label;
    if (label.starts_with("search"))
        EXPECT_THROW(m_db.searchHexagrams(""), DataTypeError);
    else if (label.starts_with("lines"))
        EXPECT_THROW(m_db.lookupLineTexts("111111"), DataTypeError);
    else
        EXPECT_THROW(m_db.lookupJudgementAndImage("111111"), DataTypeError);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DataTypeTest,
    ::testing::Values(
        TypeCase{"search_name_integer", "UPDATE 卦象 SET 名称 = 42 WHERE id = 9;"},
        TypeCase{"search_code_integer", "UPDATE 卦象 SET 编码 = 111011 WHERE id = 9;"},
        TypeCase{"lines_name_real", "UPDATE 卦象 SET 名称 = 1.5 WHERE id = 1;"},
        TypeCase{"lines_bottom_blob", "UPDATE 卦象 SET 初爻爻辞 = x'00ff' WHERE id = 1;"},
        TypeCase{"judgement_integer", "UPDATE 卦象 SET 卦辞 = 7 WHERE id = 1;"},
        TypeCase{"image_integer", "UPDATE 卦象 SET 卦象 = 7 WHERE id = 1;"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(HexagramDatabaseTest, MissingColumnsGiveNoRowsInsteadOfFailing)
{
    test::writeSqliteFile(m_good, "CREATE TABLE 卦象 (id INTEGER, 名称);"
                                  "INSERT INTO 卦象 VALUES (1, '乾');");
    ASSERT_TRUE(m_db.open(m_good));
    EXPECT_TRUE(m_db.searchHexagrams("").empty());
    EXPECT_EQ(m_db.lookupLineTexts("111111").name, "");
    EXPECT_EQ(m_db.lookupJudgementAndImage("111111"), "\r\n\r\n");
}

} // namespace
} // namespace lumora::database
