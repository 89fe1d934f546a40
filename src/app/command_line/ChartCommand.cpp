// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/ChartCommand.h"

#include "app/command_line/CommandLine.h"
#include "base/Translation.h"
#include "calendar/TimeZones.h"
#include "casting/CastAtMoment.h"
#include "casting/RandomSource.h"
#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"
#include "journal/CastRecord.h"
#include "journal/Journal.h"
#include "journal/ReadingChart.h"
#include "settings/UserSettings.h"
#include "ui/Translations.h"
#include "updater/install/RunDirectory.h"

#include <chrono>
#include <iostream>

namespace lumora::app {

int runChartCommand(const CommandLine& line, const std::filesystem::path& runDir)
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
        std::cerr << "Lumora: "
                  << fillIn(translate("ChartCommand", "这一卦未能存入占卜记录：%1"),
                            {saved.error()})
                  << "\n";

    // The JSON is for scripts and keeps the books' words; the text names the
    // hexagrams as the interface does.
    if (line.json) {
        std::cout << journal::readingChartJson(*reading) << "\n";
    } else {
        const ReaderChoices choices = ui::interfaceChoices();
        chart::HexagramNamer name;
        database::HexagramLibrary library;
        if (choices.english()) {
            library = database::loadHexagramLibrary(update::RunDirectory(runDir).database());
            name = [&library, choices](const model::HexagramCode& code) {
                const database::HexagramEntry* found = library.entryByCode(code);
                return found ? database::shownName(*found, choices) : code.text();
            };
        }
        std::cout << journal::readingChartText(*reading, name);
    }
    std::cout << std::flush;
    return kExitDone;
}

} // namespace lumora::app
