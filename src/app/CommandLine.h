// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/CommandLineBasics.h"

#include <QString>
#include <QStringList>

namespace lumora::app {

// What Lumora's command line asks for, read before the application is made so
// that --help, --version and a wrong option need no display.
struct CommandLine : ui::CommandLineEnd
{
    // A hexagram name, written into the search box as if typed; empty: none.
    QString searchText;
};

// arguments as ui::programArguments gives them, the program first.
// versionNote, when not empty, is printed under the version.
CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote = {});

} // namespace lumora::app
