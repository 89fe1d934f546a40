// SPDX-License-Identifier: GPL-3.0-or-later
// The database in the run directory against its text source.
#include "database/HexagramDatabase.h"

#include "HexagramSource.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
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

// A table as SQLite holds it: its CREATE statement, then every value of every
// row in rowid order with its storage class, folded into a 64-bit FNV-1a.
struct TableDigest
{
    std::int64_t rows = 0;
    std::uint64_t digest = 0xcbf29ce484222325u;
    bool operator==(const TableDigest&) const = default;
};

void fold(TableDigest& d, const void* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        d.digest ^= static_cast<const unsigned char*>(data)[i];
        d.digest *= 0x100000001b3u;
    }
}

TableDigest digestOf(sqlite3* db, const std::string& table)
{
    TableDigest d;
    for (const std::string& sql : {std::string("SELECT sql FROM sqlite_master WHERE name = ?1"),
                                   "SELECT * FROM \"" + table + "\" ORDER BY rowid"}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << table << ": " << sqlite3_errmsg(db);
            return d;
        }
        if (sqlite3_bind_parameter_count(stmt) == 1)
            sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++d.rows;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const int type = sqlite3_column_type(stmt, c);
                const auto* bytes = sqlite3_column_blob(stmt, c);
                const int size = sqlite3_column_bytes(stmt, c);
                fold(d, &type, sizeof type);
                fold(d, &size, sizeof size);
                if (bytes != nullptr)
                    fold(d, bytes, std::size_t(size));
            }
        }
        sqlite3_finalize(stmt);
    }
    d.rows -= 1; // the schema row
    return d;
}

// The tables the windows have always read stay exactly as they were when the
// texts of the wings and the commentaries joined the file: same schema, same
// rows, same values in the same storage classes.
TEST(ShippedTablesTest, TheOlderTablesAreUnchanged)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(kDatabase.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::vector<std::pair<std::string, TableDigest>> expected{
        {"卦象", {64, 0xfaa7169440f4973eu}},
        {"卦名", {64, 0xdbb47b6c64a5b2fdu}},
        {"经文", {966, 0x152f3a1220e71754u}},
        {"八卦", {8, 0x5eb4f24c8d02e40cu}},
    };
    for (const auto& [table, digest] : expected) {
        const TableDigest found = digestOf(db, table);
        EXPECT_EQ(found, digest) << table << " now has " << found.rows << " rows, digest 0x"
                                 << std::hex << found.digest;
    }
    sqlite3_close(db);
}

} // namespace
} // namespace lumora::database
