// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/ChartCommand.h"

#include "app/command_line/CommandLine.h"
#include "calendar/TimeZones.h"
#include "casting/CastAtMoment.h"
#include "casting/RandomSource.h"
#include "journal/CastRecord.h"
#include "journal/Journal.h"
#include "journal/ReadingChart.h"
#include "settings/UserSettings.h"

#include <chrono>
#include <iostream>

namespace lumora::app {

int runChartCommand(const CommandLine& line)
{
    const settings::UserSettings settings;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    // A cast by hand has come here only with its moment (the command line
    // asks for it).
    const std::int64_t moment = line.castMoment.value_or(now);
    const casting::CastingMethod& method = *line.cast->method;
    casting::SystemRandomSource random;
    const Result<casting::CastOutcome> outcome =
        casting::castAt(method, line.cast->input, moment,
                        {settings.dayBoundary(), settings.numbersMovingLine()}, random);
    if (!outcome) {
        std::cerr << "Lumora: " << outcome.error() << "\n";
        return kExitFailed;
    }
    Result<journal::ReadingChart> reading =
        journal::readingChartOf(outcome->lines, method.key, moment, settings.chartSettings());
    if (!reading) {
        std::cerr << "Lumora: " << reading.error() << "\n";
        return kExitFailed;
    }
    reading->working = outcome->working;

    journal::Journal journal(journal::Journal::defaultFile());
    journal::JournalEntry entry =
        journal::journalEntryOf(method, outcome->lines, line.question.toStdString(), now,
                                calendar::systemTimeZone(), outcome->lunarDate, moment);
    if (const Result<void> saved = journal.save(entry); !saved)
        std::cerr << "Lumora: 这一卦未能存入占卜记录：" << saved.error() << "\n";

    if (line.json)
        std::cout << journal::readingChartJson(*reading) << "\n";
    else
        std::cout << journal::readingChartText(*reading);
    std::cout << std::flush;
    return kExitDone;
}

} // namespace lumora::app
