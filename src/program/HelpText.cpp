// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/HelpText.h"

#include <QStringView>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::program {

namespace {

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that close a phrase stay with the character before them (and the
// middle dot, which joins, with both); marks that open one with the character
// after them. A full stop is not among them: ".json" begins with one.
bool closes(char32_t c)
{
    return QStringView(u"，。、：；！？）」』》〉…·,;:!?)]").contains(QChar(c));
}

bool opens(char32_t c)
{
    return QStringView(u"（「『《〈([").contains(QChar(c));
}

struct Piece
{
    char32_t c;
    int columns;
};

QList<Piece> piecesOf(const QString& text)
{
    QList<Piece> pieces;
    for (const char32_t c : text.toUcs4())
        pieces.append({c, isWide(c) ? 2 : 1});
    return pieces;
}

QString textOf(const QList<Piece>& pieces, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from; i < to; ++i)
        text += QString::fromUcs4(&pieces[i].c, 1);
    return text;
}

// May a line end after pieces[i] (and the next begin with pieces[i + 1])?
bool breakAfter(const QList<Piece>& pieces, qsizetype i)
{
    const char32_t before = pieces[i].c;
    const char32_t after = pieces[i + 1].c;
    if (after == u' ')
        return false; // the blank itself is the break
    if (before == u' ')
        return true;
    if (closes(after) || opens(before) || before == U'·')
        return false;
    return isWide(before) || isWide(after);
}

void wrapLine(const QString& line, int width, QStringList& lines)
{
    const QList<Piece> pieces = piecesOf(line);
    qsizetype start = 0;
    while (start < pieces.size()) {
        // Blanks at the start of a continued line go.
        if (start > 0) {
            while (start < pieces.size() && pieces[start].c == u' ')
                ++start;
            if (start == pieces.size())
                break;
        }
        int columns = 0;
        qsizetype end = start;
        qsizetype lastBreak = -1;
        while (end < pieces.size() && columns + pieces[end].columns <= width) {
            columns += pieces[end].columns;
            if (end + 1 < pieces.size() && breakAfter(pieces, end))
                lastBreak = end + 1;
            ++end;
        }
        if (end < pieces.size() && pieces[end].c != u' ' && lastBreak > start)
            end = lastBreak;
        QString text = textOf(pieces, start, end);
        while (text.endsWith(u' '))
            text.chop(1);
        lines.append(text);
        start = std::max(end, start + 1);
    }
}

} // namespace

int terminalColumns(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += isWide(c) ? 2 : 1;
    return columns;
}

QStringList wrapToColumns(const QString& text, int width)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QStringList wrapped;
        wrapLine(line, width, wrapped);
        lines += wrapped;
    }
    return lines;
}

namespace {

// Names at the left, the description wrapped beside them from column
// descriptionColumn on; names too long for their column stand on a line of
// their own.
void appendEntries(QString& help, const QList<HelpEntry>& entries, int descriptionColumn)
{
    const QString indent(descriptionColumn, u' ');
    for (const HelpEntry& entry : entries) {
        QString first = u"  "_s + entry.names;
        const int nameColumns = terminalColumns(first);
        const QStringList lines =
            wrapToColumns(entry.description, kHelpWidth - 1 - descriptionColumn);
        if (nameColumns + 1 > descriptionColumn) {
            help += first + u'\n';
            first.clear();
        } else {
            first += QString(descriptionColumn - nameColumns, u' ');
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            help += (i == 0 && !first.isEmpty() ? first : indent) + lines[i] + u'\n';
    }
}

} // namespace

QString helpText(const QString& usage, const QString& description, const QList<HelpEntry>& options,
                 const QList<HelpEntry>& arguments)
{
    // The names' column: as wide as the widest names, up to a third of a line.
    int namesWidth = 0;
    for (const QList<HelpEntry>* entries : {&options, &arguments})
        for (const HelpEntry& entry : *entries)
            namesWidth = std::max(namesWidth, terminalColumns(entry.names));
    const int descriptionColumn = 2 + std::min(namesWidth, kHelpWidth / 3) + 2;

    QString help = wrapToColumns(usage, kHelpWidth - 1).join(u'\n') + u'\n';
    if (!description.isEmpty())
        help += wrapToColumns(description, kHelpWidth - 1).join(u'\n') + u'\n';
    if (!options.isEmpty()) {
        help += u"\nOptions:\n"_s;
        appendEntries(help, options, descriptionColumn);
    }
    if (!arguments.isEmpty()) {
        help += u"\nArguments:\n"_s;
        appendEntries(help, arguments, descriptionColumn);
    }
    return help;
}

} // namespace lumora::program
