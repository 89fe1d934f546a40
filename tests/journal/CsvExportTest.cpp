// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/CsvExport.h"

#include "support/JournalSamples.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::journal;

namespace {

struct QuotingCase
{
    const char* rule;
    const char* field;
    const char* written;
};

class CsvQuoting : public ::testing::TestWithParam<QuotingCase>
{
};

// One case per rule: each of the four characters alone makes a field quoted.
TEST_P(CsvQuoting, QuotesAFieldOnlyWhenItMust)
{
    EXPECT_EQ(csvField(GetParam().field), GetParam().written);
    // The same in a whole export, in the question's column.
    JournalEntry entry = test::sampleEntry("hand", "777777", 1'000, GetParam().field);
    const std::string csv = journalToCsv({entry}, test::sampleNames());
    EXPECT_NE(csv.find(",Asia/Shanghai," + std::string(GetParam().written) + ","),
              std::string::npos)
        << csv;
}

INSTANTIATE_TEST_SUITE_P(Rules, CsvQuoting,
                         ::testing::Values(QuotingCase{"plain", "出行如何", "出行如何"},
                                           QuotingCase{"blanks", " 前后 有空 ", " 前后 有空 "},
                                           QuotingCase{"comma", "甲,乙", "\"甲,乙\""},
                                           QuotingCase{"quote", "所谓\"吉\"", "\"所谓\"\"吉\"\"\""},
                                           QuotingCase{"line_feed", "上\n下", "\"上\n下\""},
                                           QuotingCase{"carriage_return", "上\r下", "\"上\r下\""},
                                           QuotingCase{"all_of_them", "a,\"b\"\r\n",
                                                       "\"a,\"\"b\"\"\r\n\""},
                                           // Shown, never written raw: a terminal
                                           // or a spreadsheet would act on them.
                                           QuotingCase{"escape_and_bell", "\x1b[2J\x07", "␛[2J␇"},
                                           QuotingCase{"escape_with_comma", "\x1b,", "\"␛,\""}),
                         [](const auto& row) { return std::string(row.param.rule); });

} // namespace
