// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/CommandLine.h"

#include "casting/CastingMethod.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::app;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CastCommandLine, CarriesTheCastTheQuestionAndTheJournalFiles)
{
    const CommandLine cast = parseCommandLine(
        {u"lumora"_s, u"--cast"_s, u"numbers:3,8"_s, u"--question"_s, u"出行？"_s});
    ASSERT_TRUE(cast.cast);
    EXPECT_EQ(cast.cast->method, casting::castingMethod("numbers"));
    EXPECT_EQ(cast.cast->input.upper, 3);
    EXPECT_EQ(cast.cast->input.lower, 8);
    EXPECT_EQ(cast.question, u"出行？"_s);
    EXPECT_FALSE(cast.isJournalCommand());

    const CommandLine exporting =
        parseCommandLine({u"lumora"_s, u"--export-journal"_s, u"a.csv"_s});
    EXPECT_TRUE(exporting.isJournalCommand());
    EXPECT_EQ(exporting.exportJournal, u"a.csv"_s);
    EXPECT_FALSE(exporting.cast);
}

// --at, --chart and --json: the moment read as written, each only where it
// belongs, and a chart of a cast by hand only with its moment.
TEST(CastCommandLine, ReadsTheMomentAndTheChartOptions)
{
    const CommandLine chart =
        parseCommandLine({u"lumora"_s, u"--cast"_s, u"hand:867987"_s, u"--at"_s,
                          u"1988-05-01 10:00 +08:00"_s, u"--chart"_s, u"--json"_s});
    ASSERT_FALSE(chart.exits) << chart.error.toStdString();
    EXPECT_EQ(chart.castMoment, 578'455'200'000);
    EXPECT_TRUE(chart.isChartCommand());
    EXPECT_TRUE(chart.json);
    const CommandLine backDated = parseCommandLine(
        {u"lumora"_s, u"--cast"_s, u"coins"_s, u"--at"_s, u"2027-01-03T14:30:05Z"_s});
    ASSERT_FALSE(backDated.exits) << backDated.error.toStdString();
    EXPECT_EQ(backDated.castMoment, 1'798'986'605'000);
    EXPECT_FALSE(backDated.isChartCommand());

    const struct
    {
        QStringList arguments;
        const char* reason;
    } refused[] = {
        {{u"--at"_s, u"2027-01-03 14:30"_s}, "--at 只与 --cast 同用"},
        {{u"--chart"_s}, "--chart 只与 --cast 同用"},
        {{u"--cast"_s, u"coins"_s, u"--json"_s}, "--json 只与 --chart 同用"},
        {{u"--cast"_s, u"hand:867987"_s, u"--chart"_s}, "排盘须以 --at 给出起卦的时刻"},
        {{u"--cast"_s, u"coins"_s, u"--at"_s, u"2027-02-30 10:00"_s}, "--at：没有这个日期或时刻"},
        {{u"--cast"_s, u"coins"_s, u"--at"_s, u"tomorrow"_s}, "--at：时刻应写作 YYYY-MM-DD HH:MM"},
        {{u"--cast"_s, u"coins"_s, u"--at"_s, u"2101-01-01 10:00 +08:00"_s},
         "起卦时刻须在 1901 至 2100 年之间"},
        // Nothing of a long or hostile text is echoed.
        {{u"--cast"_s, u"coins"_s, u"--at"_s, u"2027-01-03 14:30 \x1b[2J"_s + QString(200, u'x')},
         "--at：时刻应写作"},
        {{u"--cast"_s, u"coins"_s, u"--at"_s, u"2027-01-03 14:30 \x1b[2J"_s}, "时差应写作"},
    };
    for (const auto& c : refused) {
        const CommandLine line = parseCommandLine(QStringList{u"lumora"_s} + c.arguments);
        EXPECT_TRUE(line.exits) << c.reason;
        EXPECT_EQ(line.exitCode, kExitUsage) << c.reason;
        EXPECT_TRUE(line.error.contains(QString::fromUtf8(c.reason))) << line.error.toStdString();
        EXPECT_FALSE(line.error.contains(QChar(0x1b))) << c.reason;
        EXPECT_FALSE(line.error.contains(u"xxxxx"_s)) << c.reason;
    }
}

// --help names every casting method and export format from their tables.
TEST(CastCommandLine, HelpNamesEveryMethodAndFormat)
{
    const CommandLine help = parseCommandLine({u"lumora"_s, u"--help"_s});
    ASSERT_TRUE(help.exits);
    QString shown = help.output;
    shown.remove(QRegularExpression(u"\\s+"_s)); // the parser wraps long descriptions
    for (const char* expected :
         {"起卦并存入占卜记录：coins（三钱法）、yarrow（大衍筮法）、time（梅花易数·时间）、"
          "numbers:上,下（梅花易数·数字）、hand:六爻之数（自初爻起，如789968）。",
          "格式依扩展名：.json、.csv、.md。", "--at<时刻>", "--chart", "--json"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
}

// A wrong argument is quoted in the message short and with its control
// characters shown: the message goes to a terminal.
TEST(CastCommandLine, AWrongArgumentIsEchoedShortAndVisible)
{
    const QString flood = u"\x1b[2J"_s + QString(100'000, u'x');
    const QStringList wrongs[] = {
        {u"lumora"_s, u"--cast"_s, flood},
        {u"lumora"_s, u"--cast"_s, u"coins\x1b]0;x\x07:"_s + flood},
        {u"lumora"_s, u"--cast"_s, u"numbers:3,"_s + flood},
        {u"lumora"_s, u"--export-journal"_s, flood + u".txt"_s},
        {u"lumora"_s, u"--"_s + flood},
    };
    for (const QStringList& arguments : wrongs) {
        const CommandLine line = parseCommandLine(arguments);
        const QString shown = arguments.last().left(20);
        ASSERT_TRUE(line.exits) << qPrintable(shown);
        EXPECT_EQ(line.exitCode, kExitUsage);
        EXPECT_LT(line.error.size(), 400) << qPrintable(shown);
        EXPECT_FALSE(line.error.contains(QRegularExpression(u"[\\x00-\\x09\\x0b-\\x1f\\x7f]"_s)))
            << qPrintable(shown);
        EXPECT_TRUE(line.error.contains(u"␛"_s)) << qPrintable(line.error);
    }
}

} // namespace
