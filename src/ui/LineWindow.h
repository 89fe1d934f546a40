// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace lumora::ui {

// The part of one long line of text that is laid out: the characters around a
// place in it, as many as cover a width on either side of it, so that shaping
// and laying out cost the same however long the line is. Positions are those
// of the whole text; x is measured in the part's own layout, whose left edge
// is the visual left end of the part.
class LineWindow
{
public:
    // Text being composed by an input method, shown at a position of the text
    // (cursor: a position in it; formats from its start).
    struct Composition
    {
        int at = -1; // none
        QString text;
        int cursor = 0;
        QList<QTextLayout::FormatRange> formats;
    };

    // Lays out the part of text around position that reaches reach pixels
    // beyond it on either side, or the text's end on that side (a part of at
    // most kMostCharacters characters on either side, for a text that shows
    // almost nothing, as a long run of combining marks). The paragraph's
    // direction is that of the whole text.
    void layOut(const QString& text, int position, const QFont& font, Qt::LayoutDirection direction,
                qreal reach, const Composition& composition);
    // Whether the part laid out shows position with reach pixels on either side.
    bool covers(int position, qreal reach) const;
    bool isLaidOut() const { return m_laidOut; }
    void clear();

    int start() const { return m_start; }
    int end() const { return m_end; }
    // Whether the part holds the text's visual left (right) end, so that
    // nothing of the text lies beyond it on that side.
    bool holdsLeftEnd() const;
    bool holdsRightEnd() const;
    // Where a position lies relative to the part: -1 left of it, 1 right of
    // it, 0 inside.
    int sideOf(int position) const;

    int width() const; // rounded up as a line edit counts it
    int ascent() const;
    int height() const;
    // The bounding height of the part's glyphs in the font's metrics.
    int inkHeight() const { return m_inkHeight; }

    // The x of a cursor at position (inside the composition: its cursor).
    qreal xOf(int position, bool inComposition = false) const;
    // The position of the cursor nearest to x (never inside the composition).
    int positionAt(qreal x,
                   QTextLine::CursorPosition where = QTextLine::CursorBetweenCharacters) const;
    // The next and the previous cursor positions (a character: a grapheme;
    // a word), within the part.
    int nextPosition(int position, QTextLayout::CursorMode mode) const;
    int previousPosition(int position, QTextLayout::CursorMode mode) const;

    // Draws the part with the selection [selectionStart, selectionEnd) in
    // the colours given, and the cursor at position when cursorWidth > 0.
    void draw(QPainter& painter, const QPointF& at, int selectionStart, int selectionEnd,
              const QTextCharFormat& selected, const QRectF& clip) const;
    void drawCursor(QPainter& painter, const QPointF& at, int position, bool inComposition,
                    int cursorWidth) const;

    // The most characters laid out on either side of a position.
    static constexpr int kMostCharacters = 1024;

private:
    int toLayout(int position) const;
    int fromLayout(int position) const;
    void build(const QString& text, const QFont& font, Qt::LayoutDirection direction);

    QTextLayout m_layout;
    bool m_laidOut = false;
    int m_start = 0;
    int m_end = 0;
    int m_length = 0; // of the whole text
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    Composition m_composition;
    int m_inkHeight = 0;
};

} // namespace lumora::ui
