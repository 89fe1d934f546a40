// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinePositions.h"
#include "model/HexagramCode.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace lumora::model;

namespace {

// Flags bottom line first, "1" where it holds; the three 应 pairs 1-4, 2-5, 3-6.
struct StudyCase
{
    const char* name;
    const char* code;
    const char* nuclear;
    const char* proper;
    int properCount;
    const char* responds;
};

class HandCheckedRows : public ::testing::TestWithParam<StudyCase>
{
};

TEST_P(HandCheckedRows, NuclearHexagramAndPlaces)
{
    const StudyCase& c = GetParam();
    const HexagramCode code(c.code);
    EXPECT_EQ(code.nuclear(), c.nuclear);
    const LinePositions positions = linePositions(code);
    std::string proper;
    for (const LinePosition& p : positions)
        proper += p.proper ? '1' : '0';
    EXPECT_EQ(proper, c.proper);
    EXPECT_EQ(properPlaceCount(positions), c.properCount);
    std::string responds;
    for (std::size_t n = 0; n < 3; ++n)
        responds += positions[n].responds ? '1' : '0';
    EXPECT_EQ(responds, c.responds);
}

INSTANTIATE_TEST_SUITE_P(
    Classics, HandCheckedRows,
    ::testing::Values(StudyCase{"乾", "111111", "111111", "101010", 3, "000"},
                      StudyCase{"坤", "000000", "000000", "010101", 3, "000"},
                      // Every line in its place; its 互 is 未济 and the other way round.
                      StudyCase{"既济", "101010", "010101", "111111", 6, "111"},
                      StudyCase{"未济", "010101", "101010", "000000", 0, "111"},
                      StudyCase{"泰", "111000", "110100", "101101", 4, "111"},
                      StudyCase{"否", "000111", "001011", "010010", 2, "111"},
                      StudyCase{"屯", "100010", "000001", "110111", 5, "110"}),
    [](const auto& row) { return std::string("code") + row.param.code; });

TEST(LinePositions, EachLineOfZhun)
{
    // 屯: 初九 六二 六三 六四 九五 上六.
    const LinePositions p = linePositions("100010");
    for (const LinePosition& line : p) {
        SCOPED_TRACE(line.line);
        EXPECT_EQ(line.yangPlace, line.line % 2 == 1);
        EXPECT_EQ(line.central, line.line == 2 || line.line == 5);
    }
    // 六二 answers 九五 and rides 初九 ("六二之难，乘刚也").
    EXPECT_EQ(p[1].partner, 5);
    EXPECT_TRUE(p[1].responds);
    EXPECT_EQ(p[1].below, 1);
    EXPECT_TRUE(p[1].belowYang);
    EXPECT_EQ(p[1].above, 3);
    EXPECT_FALSE(p[1].aboveYang);
    // The ends have one neighbour each.
    EXPECT_EQ(p[0].below, 0);
    EXPECT_EQ(p[0].above, 2);
    EXPECT_EQ(p[5].above, 0);
    EXPECT_EQ(p[5].below, 5);
    EXPECT_TRUE(p[5].belowYang);
    EXPECT_EQ(p[5].partner, 3);
    EXPECT_FALSE(p[5].responds);
}

TEST(SingleLineChanges, QianBecomesItsSixNeighbours)
{
    // 乾之姤, 同人, 履, 小畜, 大有, 夬.
    const std::array<HexagramCode, 6> expected{"011111", "101111", "110111",
                                               "111011", "111101", "111110"};
    EXPECT_EQ(HexagramCode("111111").singleLineChanges(), expected);
}

TEST(LinePositions, EveryCode)
{
    std::set<HexagramCode> nuclei;
    std::map<int, int> byProperCount;
    for (int bits = 0; bits < 64; ++bits) {
        std::string text;
        for (int n = 0; n < 6; ++n)
            text += (bits >> n) & 1 ? '1' : '0';
        const HexagramCode code(text);
        SCOPED_TRACE(text);
        const HexagramCode nuclear = code.nuclear();
        nuclei.insert(nuclear);
        // Two steps of 互 always end in 乾, 坤, 既济 or 未济.
        const HexagramCode twice = nuclear.nuclear();
        EXPECT_TRUE(twice == "111111" || twice == "000000" || twice == "101010" ||
                    twice == "010101")
            << twice;

        const LinePositions positions = linePositions(code);
        const int count = properPlaceCount(positions);
        ++byProperCount[count];
        // The complement has every line out of the place it had.
        EXPECT_EQ(count + properPlaceCount(linePositions(code.complement())), 6);
        for (const LinePosition& p : positions) {
            const LinePosition& partner = positions[static_cast<std::size_t>(p.partner - 1)];
            EXPECT_EQ(partner.partner, p.line);
            EXPECT_EQ(p.responds, partner.responds);
            EXPECT_EQ(p.responds, p.yang != partner.yang);
            EXPECT_EQ(p.yang, text[static_cast<std::size_t>(p.line - 1)] == '1');
        }

        const std::array<HexagramCode, 6> changes = code.singleLineChanges();
        for (std::size_t n = 0; n < 6; ++n) {
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_EQ(changes[n].text()[k] != text[k], n == k) << n << ' ' << k;
        }
    }
    // The 64 hexagrams have 16 互卦; lines in place spread as six coins do.
    EXPECT_EQ(nuclei.size(), 16u);
    EXPECT_EQ(byProperCount,
              (std::map<int, int>{{0, 1}, {1, 6}, {2, 15}, {3, 20}, {4, 15}, {5, 6}, {6, 1}}));
}

} // namespace
