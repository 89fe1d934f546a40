// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/ReadingRule.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumora::casting;

namespace lumora::casting {

void PrintTo(const TextToRead& text, std::ostream* out)
{
    *out << "{source " << static_cast<int>(text.source) << ", line " << text.line
         << (text.governs ? ", governs}" : "}");
}

} // namespace lumora::casting

namespace {

struct RuleCase
{
    const char* primary;
    std::vector<int> moving;
    std::vector<TextToRead> texts;
    const char* rule;
};

class ReadingRule : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(ReadingRule, ReadsTheTextsTheRuleNamesForTheMovingLines)
{
    const ReadingGuide guide =
        readingGuide(lumora::model::HexagramCode(GetParam().primary), GetParam().moving);
    EXPECT_EQ(guide.texts, GetParam().texts);
    EXPECT_EQ(guide.rule, GetParam().rule);
}

using S = TextSource;

INSTANTIATE_TEST_SUITE_P(
    MovingLines, ReadingRule,
    ::testing::Values(
        RuleCase{"100010", {}, {{S::PrimaryJudgement, 0, true}}, "六爻皆不变：占本卦卦辞。"},
        RuleCase{"100010", {3}, {{S::PrimaryLine, 3, true}}, "一爻变：以本卦变爻之辞占。"},
        RuleCase{"100010",
                 {2, 5},
                 {{S::PrimaryLine, 2, false}, {S::PrimaryLine, 5, true}},
                 "二爻变：以本卦二变爻之辞占，以上爻为主。"},
        RuleCase{"100010",
                 {1, 2, 6},
                 {{S::PrimaryJudgement, 0, false}, {S::ChangedJudgement, 0, false}},
                 "三爻变：占本卦及之卦之卦辞，以本卦为贞，之卦为悔。"},
        RuleCase{"100010",
                 {1, 3, 4, 6},
                 {{S::ChangedLine, 2, true}, {S::ChangedLine, 5, false}},
                 "四爻变：以之卦二不变爻占，以下爻为主。"},
        RuleCase{
            "100010", {1, 2, 3, 5, 6}, {{S::ChangedLine, 4, true}}, "五爻变：以之卦不变爻占。"},
        RuleCase{"100010",
                 {1, 2, 3, 4, 5, 6},
                 {{S::ChangedJudgement, 0, true}},
                 "六爻皆变：占之卦卦辞。"},
        RuleCase{"111111", {1, 2, 3, 4, 5, 6}, {{S::UseAll, 0, true}}, "六爻皆变：乾占用九。"},
        RuleCase{"000000", {1, 2, 3, 4, 5, 6}, {{S::UseAll, 0, true}}, "六爻皆变：坤占用六。"},
        // 乾 with fewer than six moving lines reads by the count, not 用九.
        RuleCase{"111111", {6}, {{S::PrimaryLine, 6, true}}, "一爻变：以本卦变爻之辞占。"}));

} // namespace
