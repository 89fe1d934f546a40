// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HexagramCode.h"

#include <gtest/gtest.h>

#include <string>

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
    const HexagramCode primary(c.primary);
    EXPECT_EQ(primary.inverse(), c.inverse);
    EXPECT_EQ(primary.complement(), c.complement);
    const HexagramCode changed = primary.changed(c.marks);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(changed.inverse(), c.changedInverse);
    EXPECT_EQ(changed.complement(), c.changedComplement);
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
        std::string text;
        for (int n = 0; n < 6; ++n)
            text += (bits >> n) & 1 ? '1' : '0';
        const HexagramCode code(text);
        EXPECT_EQ(code.inverse().inverse(), code);
        EXPECT_EQ(code.complement().complement(), code);
        EXPECT_EQ(code.changed(kNone), code);
        EXPECT_EQ(code.changed(kAll), code.complement());
        const bool palindrome = text.substr(3) == std::string(text.rbegin() + 3, text.rend());
        EXPECT_EQ(code.inverse() == code, palindrome) << code;
    }
}

TEST(Derivation, ShortListReadsMissingLinesAsYin)
{
    const HexagramCode code("11");
    EXPECT_EQ(code.inverse(), "11");
    EXPECT_EQ(code.complement(), "001111");
    EXPECT_EQ(code.changed(kNone), "110000");
}

} // namespace
