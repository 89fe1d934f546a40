// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace lumora::program {

// argv as text in the locale's encoding, without the options that
// QApplication takes out of it itself (-platform, -display, -style …).
QStringList programArguments(int argc, char** argv);
QStringList withoutQtOptions(const QStringList& arguments);

// Whether a program ends on its command line, before any window: after
// --help or --version, or for a wrong option.
struct CommandLineEnd
{
    bool exits = false;
    int exitCode = 0;
    QString output; // for standard output
    QString error;  // for standard error
};

// Parses with -h/--help and -v/--version beside the parser's own options.
// command is the program's file name; versionText what --version prints.
CommandLineEnd parseWithStandardOptions(QCommandLineParser& parser, const QStringList& arguments,
                                        const QString& command, const QString& versionText);

// The end's output and error, each on its stream.
void printCommandLineEnd(const CommandLineEnd& end);

} // namespace lumora::program
