#include "model/DerivedHexagrams.h"

#include <gtest/gtest.h>

using namespace lumora::model;

namespace {

// Marks bottom line first.
constexpr MovingLines kNone{};
constexpr MovingLines kAll{true, true, true, true, true, true};
constexpr MovingLines kBottom{true, false, false, false, false, false};
constexpr MovingLines kTop{false, false, false, false, false, true};

struct DerivationCase
{
    const char* primary;
    MovingLines marks;
    const char* inverse;
    const char* complement;
    const char* changed;
    const char* changedInverse;
    const char* changedComplement;
};

class Derivation : public ::testing::TestWithParam<DerivationCase>
{
};

TEST_P(Derivation, AllFiveCodes)
{
    const DerivationCase& c = GetParam();
    const HexagramLines lines = splitCodeIntoLines(c.primary);
    EXPECT_EQ(inverseCode(lines), c.inverse);
    EXPECT_EQ(complementCode(lines), c.complement);
    const HexagramCode changed = changedCode(lines, c.marks);
    EXPECT_EQ(changed, c.changed);
    const HexagramLines changedLines = splitCodeIntoLines(changed);
    EXPECT_EQ(inverseCode(changedLines), c.changedInverse);
    EXPECT_EQ(complementCode(changedLines), c.changedComplement);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Derivation,
    ::testing::Values(
        DerivationCase{"100010", kBottom, "010001", "011101", "000010", "010000", "111101"},
        DerivationCase{"111111", kTop, "111111", "000000", "111110", "011111", "000001"},
        DerivationCase{"100010", kNone, "010001", "011101", "100010", "010001", "011101"},
        DerivationCase{"100010", kAll, "010001", "011101", "011101", "101110", "100010"},
        // Any line other than "1" counts as yin and is written as "0" or "1".
        DerivationCase{"0000-1", kNone, "1-0000", "111110", "000001", "100000", "111110"},
        DerivationCase{"0000-1", kAll, "1-0000", "111110", "111110", "011111", "000001"}));

TEST(Derivation, TransformsOfEveryCode)
{
    for (int bits = 0; bits < 64; ++bits) {
        HexagramCode code;
        for (int n = 0; n < 6; ++n)
            code += (bits >> n) & 1 ? '1' : '0';
        const HexagramLines lines = splitCodeIntoLines(code);
        EXPECT_EQ(inverseCode(splitCodeIntoLines(inverseCode(lines))), code);
        EXPECT_EQ(complementCode(splitCodeIntoLines(complementCode(lines))), code);
        EXPECT_EQ(changedCode(lines, kNone), code);
        EXPECT_EQ(changedCode(lines, kAll), complementCode(lines));
        const bool palindrome = code.substr(3) == std::string(code.rbegin() + 3, code.rend());
        EXPECT_EQ(inverseCode(lines) == code, palindrome) << code;
    }
}

TEST(Derivation, ShortListReadsMissingLinesAsYin)
{
    const HexagramLines lines = splitCodeIntoLines("11");
    EXPECT_EQ(inverseCode(lines), "11");
    EXPECT_EQ(complementCode(lines), "001111");
    EXPECT_EQ(changedCode(lines, kNone), "110000");
}

} // namespace
