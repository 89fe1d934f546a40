// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace lumora::app {

// What Lumora's command line asks for, read before the application is made so
// that --help, --version and a wrong option need no display.
struct CommandLine
{
    // The program ends at once with exitCode, after printing output on
    // standard output and error on standard error.
    bool exits = false;
    int exitCode = 0;
    QString output;
    QString error;
    // A hexagram name, written into the search box as if typed; empty: none.
    QString searchText;
};

// arguments as main() got them, the program first. Qt's own options
// (-platform, -display, -style …) are left for the application. versionNote,
// when not empty, is printed under the version.
CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote = {});

// argv as text in the locale's encoding.
QStringList argumentsOf(int argc, char** argv);

// Prints what the command line says to print.
void printCommandLineOutput(const CommandLine& commandLine);

} // namespace lumora::app
