// The database in the run directory against its text source.
#include "database/HexagramDatabase.h"

#include "HexagramSource.h"

#include <gtest/gtest.h>

#include <set>

namespace lumora::database {
namespace {

const std::string kDatabase = std::string(LUMORA_RUN_DIR) + "/六十四.db";
const std::string kSource = std::string(LUMORA_SOURCE_DIR) + "/data/hexagrams.tsv";

class ShippedDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.open(kDatabase));
        m_source = tools::readHexagramSource(kSource);
    }

    std::string field(const std::vector<std::string>& row, const std::string& column) const
    {
        for (std::size_t i = 0; i < m_source.columns.size(); ++i)
            if (m_source.columns[i] == column)
                return row[i];
        ADD_FAILURE() << "source lacks column " << column;
        return {};
    }

    HexagramDatabase m_db;
    tools::HexagramSource m_source;
};

TEST_F(ShippedDatabaseTest, HoldsEveryCodeOnceInKingWenOrder)
{
    const auto rows = m_db.searchHexagrams("");
    ASSERT_EQ(rows.size(), 64u);
    ASSERT_EQ(m_source.rows.size(), 64u);
    std::set<std::string> codes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, field(m_source.rows[i], "名称"));
        EXPECT_EQ(rows[i].code.text(), field(m_source.rows[i], "编码"));
        EXPECT_TRUE(rows[i].code.isWellFormed()) << rows[i].code;
        codes.insert(rows[i].code.text());
    }
    EXPECT_EQ(codes.size(), 64u);
    EXPECT_EQ(rows.front().name, "乾");
    EXPECT_EQ(rows.back().name, "未济");
}

TEST_F(ShippedDatabaseTest, EveryTextMatchesTheSourceAndIsNotEmpty)
{
    static const char* const lineColumns[6] = {"初爻爻辞", "二爻爻辞", "三爻爻辞",
                                               "四爻爻辞", "五爻爻辞", "上爻爻辞"};
    for (const auto& row : m_source.rows) {
        const model::HexagramCode code(field(row, "编码"));
        SCOPED_TRACE(code);
        const HexagramRecord record = m_db.lookupLineTexts(code);
        EXPECT_EQ(record.name, field(row, "名称"));
        for (int line = 1; line <= 6; ++line) {
            EXPECT_EQ(record.statement(line), field(row, lineColumns[line - 1]));
            // Line text, a line break, then the small image.
            EXPECT_NE(record.statement(line).find("\n象曰："), std::string::npos) << line;
        }
        const std::string judgement = field(row, "卦辞");
        const std::string image = field(row, "卦象");
        EXPECT_FALSE(judgement.empty());
        EXPECT_TRUE(image.starts_with("象曰：")) << image;
        EXPECT_EQ(m_db.lookupJudgementAndImage(code), judgement + "\r\n\r\n" + image);
    }
}

TEST_F(ShippedDatabaseTest, UseNineAndUseSixFollowTheTopLine)
{
    EXPECT_TRUE(m_db.lookupLineTexts("111111").statement(6).ends_with(
        "\n用九：见群龙无首，吉。\n象曰：用九，天德不可为首也。"));
    EXPECT_TRUE(m_db.lookupLineTexts("000000").statement(6).ends_with(
        "\n用六：利永贞。\n象曰：用六永贞，以大终也。"));
}

} // namespace
} // namespace lumora::database
