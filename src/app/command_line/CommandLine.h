// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "casting/CastInput.h"
#include "program/CommandLineBasics.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lumora::app {

// What Lumora's command line asks for, read before the application is made so
// that --help, --version and a wrong option need no display.
struct CommandLine : program::CommandLineEnd
{
    // A hexagram name, written into the search box as if typed; empty: none.
    QString searchText;
    // --cast METHOD [--question TEXT]: cast in the cast window, as from its form.
    std::optional<casting::CastRequest> cast;
    QString question;
    // --at MOMENT with --cast: the moment of the cast (milliseconds since 1970
    // UTC), back-dated or not; nothing: now, and a cast by hand without one.
    std::optional<std::int64_t> castMoment;
    // --chart with --cast: the cast's chart printed, without any window;
    // --json with --chart: as one JSON object.
    bool chart = false;
    bool json = false;
    // --export-journal FILE (.json, .csv, .md) or --import-journal FILE.json:
    // done without any window.
    QString exportJournal;
    QString importJournal;
    // --language zh|en: the interface's language for this run.
    std::optional<InterfaceLanguage> language;

    bool isJournalCommand() const { return !exportJournal.isEmpty() || !importJournal.isEmpty(); }
    bool isChartCommand() const { return chart; }
};

// Exit codes: 0 done; 1 a wrong command line; 2 the journal could not be
// exported or imported, or the chart not drawn (the reason on standard error).
constexpr int kExitDone = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFailed = 2;

// The language --language asks for, read before the rest so that the whole
// command line (its help, its errors) is in it; nothing when it is not given
// or names no language (which the parse then says).
std::optional<InterfaceLanguage> languageAsked(const QStringList& arguments);

// arguments as program::programArguments gives them, the program first.
// versionNote, when not empty, is printed under the version.
CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote = {});

} // namespace lumora::app
