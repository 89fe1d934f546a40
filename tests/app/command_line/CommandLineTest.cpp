// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/CommandLine.h"
#include "program/CommandLineBasics.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::app {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Case
{
    const char* label;
    QStringList arguments; // after the program
    bool exits;
    int exitCode;
    QString outputHas;  // empty: no output
    QString errorHas;   // empty: no error
    QString searchText; // when the program runs on
};

class CommandLineTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLineTest, EndsOrRunsOn)
{
    const Case& c = GetParam();
    const CommandLine line = parseCommandLine(QStringList{u"/usr/bin/lumora"_s} + c.arguments);
    EXPECT_EQ(line.exits, c.exits);
    EXPECT_EQ(line.exitCode, c.exitCode);
    if (c.outputHas.isEmpty())
        EXPECT_TRUE(line.output.isEmpty()) << line.output.toStdString();
    else
        EXPECT_TRUE(line.output.contains(c.outputHas)) << line.output.toStdString();
    if (c.errorHas.isEmpty())
        EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    else
        EXPECT_TRUE(line.error.contains(c.errorHas)) << line.error.toStdString();
    EXPECT_EQ(line.searchText, c.searchText);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        Case{"nothing", {}, false, 0, {}, {}, {}},
        Case{"name", {u"讼"_s}, false, 0, {}, {}, u"讼"_s},
        Case{"name_with_gua", {u"乾卦"_s}, false, 0, {}, {}, u"乾卦"_s},
        Case{"words_joined", {u"天"_s, u"水"_s}, false, 0, {}, {}, u"天 水"_s},
        Case{"help", {u"--help"_s}, true, 0, u"Usage: lumora [options] [卦名]"_s, {}, {}},
        Case{"help_short", {u"-h"_s}, true, 0, u"--version"_s, {}, {}},
        Case{"version", {u"--version"_s}, true, 0, u"Lumora 1.0.0.1\n"_s, {}, {}},
        Case{"version_short", {u"-v"_s}, true, 0, u"Lumora 1.0.0.1\n"_s, {}, {}},
        Case{"help_wins_over_a_name", {u"讼"_s, u"--help"_s}, true, 0, u"Usage"_s, {}, {}},
        Case{"unknown_long", {u"--bogus"_s}, true, 1, {}, u"lumora: Unknown option 'bogus'."_s, {}},
        Case{"unknown_short", {u"-x"_s}, true, 1, {}, u"lumora --help"_s, {}},
        Case{"dash_dash_makes_a_name", {u"--"_s, u"-x"_s}, false, 0, {}, {}, u"-x"_s},
        Case{"cast",
             {u"--cast"_s, u"numbers:3,8"_s, u"--question"_s, u"出行？"_s},
             false,
             0,
             {},
             {},
             {}},
        Case{"cast_with_a_name", {u"乾"_s, u"--cast"_s, u"time"_s}, false, 0, {}, {}, u"乾"_s},
        Case{"export", {u"--export-journal"_s, u"out.md"_s}, false, 0, {}, {}, {}},
        Case{"import", {u"--import-journal"_s, u"in.json"_s}, false, 0, {}, {}, {}},
        Case{"cast_refused",
             {u"--cast"_s, u"hand:7899"_s},
             true,
             1,
             {},
             u"lumora: --cast hand:7899：需六爻之数，现有 4 个\n"_s,
             {}},
        Case{"cast_without_method",
             {u"--cast"_s},
             true,
             1,
             {},
             u"Missing value after '--cast'."_s,
             {}},
        Case{"question_alone",
             {u"--question"_s, u"x"_s},
             true,
             1,
             {},
             u"--question 只与 --cast 同用"_s,
             {}},
        Case{"two_commands",
             {u"--cast"_s, u"coins"_s, u"--export-journal"_s, u"a.md"_s},
             true,
             1,
             {},
             u"--cast、--export-journal 与 --import-journal 只能用其一"_s,
             {}},
        Case{"export_without_file",
             {u"--export-journal"_s, u""_s},
             true,
             1,
             {},
             u"请给出文件名"_s,
             {}},
        Case{"export_to_another_format",
             {u"--export-journal"_s, u"out.txt"_s},
             true,
             1,
             {},
             u"导出的文件须以 .json、.csv 或 .md 结尾：out.txt"_s,
             {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(CommandLineTest, VersionNoteFollowsTheVersion)
{
    const CommandLine line = parseCommandLine({u"lumora"_s, u"--version"_s},
                                              u"本程序的更新由系统的软件包管理器提供。"_s);
    EXPECT_EQ(line.output, u"Lumora 1.0.0.1\n本程序的更新由系统的软件包管理器提供。\n"_s);
}

struct QtOptionsCase
{
    const char* label;
    QStringList arguments;
    QStringList kept;
};

class QtOptionsTest : public ::testing::TestWithParam<QtOptionsCase>
{
};

// QApplication takes its own options out of argv; the parser must neither
// refuse them nor read their values as a hexagram name.
TEST_P(QtOptionsTest, LeftToTheApplication)
{
    EXPECT_EQ(program::withoutQtOptions(GetParam().arguments), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, QtOptionsTest,
    ::testing::Values(
        QtOptionsCase{"value_apart",
                      {u"lumora"_s, u"-platform"_s, u"offscreen"_s, u"讼"_s},
                      {u"lumora"_s, u"讼"_s}},
        QtOptionsCase{
            "value_attached", {u"lumora"_s, u"-style=fusion"_s, u"讼"_s}, {u"lumora"_s, u"讼"_s}},
        QtOptionsCase{"two_dashes", {u"lumora"_s, u"--display"_s, u":1"_s}, {u"lumora"_s}},
        QtOptionsCase{
            "flag", {u"lumora"_s, u"-reverse"_s, u"--help"_s}, {u"lumora"_s, u"--help"_s}},
        QtOptionsCase{"ours_kept",
                      {u"lumora"_s, u"--version"_s, u"-x"_s},
                      {u"lumora"_s, u"--version"_s, u"-x"_s}},
        QtOptionsCase{"after_dash_dash_all_kept",
                      {u"lumora"_s, u"--"_s, u"-platform"_s},
                      {u"lumora"_s, u"--"_s, u"-platform"_s}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace lumora::app
