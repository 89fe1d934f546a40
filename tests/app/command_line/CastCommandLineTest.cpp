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
          "格式依扩展名：.json、.csv、.md。"})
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
