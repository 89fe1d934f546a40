// SPDX-License-Identifier: GPL-3.0-or-later
// --help's lines: words stay whole, CJK breaks between characters but never
// before a closing mark or after an opening one, and no line is wider than
// its columns, a wide character counting two.
#include "program/HelpText.h"

#include <gtest/gtest.h>

namespace lumora::program {
namespace {

using namespace Qt::Literals::StringLiterals;

struct WrapCase
{
    const char* label;
    QString text;
    int width;
    QStringList lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapTest, BreaksWhereATextMayBreak)
{
    const WrapCase& c = GetParam();
    const QStringList lines = wrapToColumns(c.text, c.width);
    EXPECT_EQ(lines, c.lines) << lines.join(u'|').toStdString();
    for (const QString& line : lines)
        EXPECT_LE(terminalColumns(line), c.width) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTest,
    ::testing::Values(
        WrapCase{"words",
                 u"the format follows the extension"_s,
                 12,
                 {u"the format"_s, u"follows the"_s, u"extension"_s}},
        WrapCase{"fits", u"Quit."_s, 5, {u"Quit."_s}},
        WrapCase{"word_longer_than_a_line",
                 u"a numbers:upper,lower b"_s,
                 8,
                 {u"a"_s, u"numbers:"_s, u"upper,lo"_s, u"wer b"_s}},
        // Eight columns hold four characters.
        WrapCase{"cjk", u"起卦并存入占卜记录"_s, 8, {u"起卦并存"_s, u"入占卜记"_s, u"录"_s}},
        WrapCase{
            "closing_mark_stays_behind", u"起卦并，存入"_s, 7, {u"起卦"_s, u"并，存"_s, u"入"_s}},
        WrapCase{
            "opening_mark_goes_ahead", u"起卦（三钱法）"_s, 6, {u"起卦"_s, u"（三钱"_s, u"法）"_s}},
        WrapCase{"middle_dot_joins", u"梅花易数·时间"_s, 10, {u"梅花易"_s, u"数·时间"_s}},
        WrapCase{"cjk_beside_latin", u"格式依扩展名.json"_s, 12, {u"格式依扩展名"_s, u".json"_s}},
        WrapCase{"line_breaks_stay", u"ab\n\ncd"_s, 10, {u"ab"_s, QString(), u"cd"_s}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(HelpTextTest, DescriptionsStandBesideTheirNamesWithinTheWidth)
{
    const QString help = helpText(
        u"Usage: lumora [options] [卦名]"_s, u"《周易》六十四卦查阅工具。"_s,
        {{u"-h, --help"_s, u"显示本帮助并退出。"_s},
         {u"--cast <起卦法>"_s,
          u"起卦并存入占卜记录：coins（三钱法）、yarrow（大衍筮法）、time（梅花易数·时间）、"
          "numbers:上,下（梅花易数·数字）、hand:六爻之数（自初爻起，如 789968）。"_s},
         {u"--a-very-long-option-name-indeed <value>"_s, u"Stands on a line of its own."_s}},
        {{u"卦名"_s, u"要打开的卦，如 讼、乾卦。"_s}});
    const QStringList lines = help.split(u'\n');
    for (const QString& line : lines)
        EXPECT_LT(terminalColumns(line), kHelpWidth) << line.toStdString();
    EXPECT_EQ(lines[0], u"Usage: lumora [options] [卦名]"_s);
    EXPECT_TRUE(help.contains(u"\nOptions:\n  -h, --help "_s));
    EXPECT_TRUE(help.contains(u"\nArguments:\n  卦名 "_s));
    // Continued lines of a description start in its column.
    const qsizetype column = lines[4].indexOf(u"显示"_s);
    ASSERT_GT(column, 0);
    EXPECT_EQ(lines[6].left(column), QString(column, u' '));
    EXPECT_NE(lines[6].at(column), u' ');
    EXPECT_TRUE(help.contains(u"  --a-very-long-option-name-indeed <value>\n"_s));
}

} // namespace
} // namespace lumora::program
