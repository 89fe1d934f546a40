// SPDX-License-Identifier: GPL-3.0-or-later
#include "concordance_window/ElidedLine.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace lumora::concordance_window {

void elideLine(QTextDocument& document, qreal width)
{
    if (document.idealWidth() <= width)
        return;
    const QTextBlock block = document.firstBlock();
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const QTextLine line = layout->lineAt(0);
    const QString ellipsis = QStringLiteral("…");
    const qreal room = width - 2 * document.documentMargin();
    QTextCursor cursor(&document);
    // The ellipsis takes the format of the character before it: a cut in a
    // match makes it bold, and wider.
    auto endsAt = [&](int cut) {
        cursor.setPosition(block.position() + cut);
        return line.cursorToX(cut) +
               QFontMetricsF(cursor.charFormat().font()).horizontalAdvance(ellipsis);
    };
    int cut = line.xToCursor(room, QTextLine::CursorBetweenCharacters);
    while (cut > 0 && endsAt(cut) > room)
        cut = layout->previousCursorPosition(cut);
    cursor.setPosition(block.position() + cut);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(ellipsis);
    // A cut inside a ligature (the f of "fi") leaves a wider letter than the
    // layout gave its half: one character less until the line fits.
    while (document.idealWidth() > width) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter);
        if (cursor.position() <= block.position())
            break;
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace lumora::concordance_window
