// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumora::echoed;
using lumora::visibleText;

struct VisibleCase
{
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleTextCases : public ::testing::TestWithParam<VisibleCase>
{
};

TEST_P(VisibleTextCases, ShowsControlsAndBadBytesAndKeepsTheRest)
{
    EXPECT_EQ(visibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextCases,
    ::testing::Values(
        VisibleCase{"plain", "乾為天 qián ䷀ 𠀀", "乾為天 qián ䷀ 𠀀"},
        VisibleCase{"line_breaks_and_tabs", "一\n二\t三\r\n", "一\n二\t三\r\n"},
        VisibleCase{"escape_sequence", "\x1b[2J\x1b]0;title\x07", "␛[2J␛]0;title␇"},
        VisibleCase{"nul_and_delete", std::string("a\0b\x7f", 4), "a␀b␡"},
        VisibleCase{"c1_control",
                    "\xc2\x9b"
                    "31m",
                    "\uFFFD31m"},
        VisibleCase{"lone_byte_and_cut_sequence", "\x9b\xe4\xb9", "\uFFFD\uFFFD\uFFFD"},
        VisibleCase{"overlong_and_surrogate", "\xc0\xaf\xed\xa0\x80",
                    "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        VisibleCase{"past_the_last_code_point", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}),
    [](const ::testing::TestParamInfo<VisibleCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(Echoed, IsOneShortLineOfWhatWasGiven)
{
    EXPECT_EQ(echoed("coins"), "coins");
    EXPECT_EQ(echoed("a\nb\rc\td"), "a␊b␍c␉d");
    const std::string flood = "\x1b[31m" + std::string(100'000, 'x');
    EXPECT_EQ(echoed(flood), "␛[31m" + std::string(35, 'x') + "…");
    // Cut between characters, never inside one.
    EXPECT_EQ(echoed("乾坤屯蒙需", 3), "乾坤屯…");
    EXPECT_EQ(echoed("乾坤屯", 3), "乾坤屯");
}

} // namespace
