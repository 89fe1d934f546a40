// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::program {

// The columns a text takes on a terminal: two for a wide character (CJK,
// full-width forms), one for the rest.
int terminalColumns(const QString& text);

// text in lines of at most width columns: broken at blanks between words and
// between two characters where either is CJK, never before a closing mark
// (，。、：；！？）」) or after an opening one (（「); a word longer than a line
// is cut. Line breaks in text stay.
QStringList wrapToColumns(const QString& text, int width);

// One entry of --help: the option's or argument's names and what it does.
struct HelpEntry
{
    QString names; // "-h, --help", "--cast <起卦法>", "卦名"
    QString description;
};

// What --help prints: the usage line, the description, the options and the
// arguments, each description wrapped beside its names, every line within
// kHelpWidth columns.
inline constexpr int kHelpWidth = 80;
QString helpText(const QString& usage, const QString& description, const QList<HelpEntry>& options,
                 const QList<HelpEntry>& arguments);

} // namespace lumora::program
