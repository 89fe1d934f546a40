#include "app/CommandLine.h"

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
    EXPECT_EQ(cast.cast->method, casting::Method::Numbers);
    EXPECT_EQ(cast.cast->upper, 3);
    EXPECT_EQ(cast.cast->lower, 8);
    EXPECT_EQ(cast.question, u"出行？"_s);
    EXPECT_FALSE(cast.isJournalCommand());

    const CommandLine exporting =
        parseCommandLine({u"lumora"_s, u"--export-journal"_s, u"a.csv"_s});
    EXPECT_TRUE(exporting.isJournalCommand());
    EXPECT_EQ(exporting.exportJournal, u"a.csv"_s);
    EXPECT_FALSE(exporting.cast);
}

} // namespace
