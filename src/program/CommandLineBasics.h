// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program/HelpText.h"

#include <QCommandLineOption>
#include <QList>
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

// What a program's command line takes besides -h/--help and -v/--version,
// and what its --help says of it.
struct CommandLineSyntax
{
    QString description;
    QList<QCommandLineOption> options;
    // The positional arguments: their names with what they are, and how the
    // usage line writes them ("[卦名]").
    QList<HelpEntry> arguments;
    QString argumentsUsage;
};

// Parses with -h/--help and -v/--version beside the syntax's options, which
// it adds to the parser. command is the program's file name; versionText what
// --version prints. --help is wrapped within 80 columns.
CommandLineEnd parseWithStandardOptions(QCommandLineParser& parser, const CommandLineSyntax& syntax,
                                        const QStringList& arguments, const QString& command,
                                        const QString& versionText);

// The end's output and error, each on its stream.
void printCommandLineEnd(const CommandLineEnd& end);

} // namespace lumora::program
