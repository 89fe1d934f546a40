// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineWindow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace lumora::ui {

namespace {

// The characters laid out on either side at first: more than a box of any
// width shows of any text but one of characters without width.
constexpr int kFirstCharacters = 256;

// A place to cut the text at that does not split a surrogate pair.
int cutAt(const QString& text, int position)
{
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

// The text as a line shows it: control characters and line breaks as blanks,
// so that no font draws a box for them.
QString shownText(QStringView part)
{
    QString shown = part.toString();
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c.unicode() != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return shown;
}

} // namespace

void LineWindow::clear()
{
    m_layout.clearLayout();
    m_layout.setText(QString());
    m_laidOut = false;
}

void LineWindow::layOut(const QString& text, int position, const QFont& font,
                        Qt::LayoutDirection direction, qreal reach, const Composition& composition)
{
    m_length = int(text.size());
    m_direction = direction;
    m_composition = composition;
    position = std::clamp(position, 0, m_length);
    int before = kFirstCharacters;
    int after = kFirstCharacters;
    for (;;) {
        m_start = cutAt(text, std::max(0, position - before));
        m_end = cutAt(text, std::min(m_length, position + after));
        if (m_composition.at >= 0 && (m_composition.at < m_start || m_composition.at > m_end))
            m_composition = {};
        build(text, font, direction);
        const qreal x = xOf(position, m_composition.at == position);
        const bool leftShort = !holdsLeftEnd() && x < reach;
        const bool rightShort = !holdsRightEnd() && width() - x < reach;
        // In a left-to-right paragraph what comes before the part lies left of it.
        const bool ltr = direction == Qt::LeftToRight;
        const bool growBefore = (ltr ? leftShort : rightShort) && before < kMostCharacters;
        const bool growAfter = (ltr ? rightShort : leftShort) && after < kMostCharacters;
        if (!growBefore && !growAfter)
            return;
        if (growBefore)
            before = std::min(before * 4, kMostCharacters);
        if (growAfter)
            after = std::min(after * 4, kMostCharacters);
    }
}

void LineWindow::build(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    const QString shown = shownText(QStringView(text).mid(m_start, m_end - m_start));
    m_layout.clearLayout();
    m_layout.setCacheEnabled(true);
    m_layout.setFont(font);
    m_layout.setText(shown);
    QTextOption option = m_layout.textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    if (m_composition.at >= 0) {
        const int at = m_composition.at - m_start;
        m_layout.setPreeditArea(at, m_composition.text);
        QList<QTextLayout::FormatRange> formats = m_composition.formats;
        for (QTextLayout::FormatRange& range : formats)
            range.start += at;
        m_layout.setFormats(formats);
    } else {
        m_layout.setPreeditArea(-1, QString());
        m_layout.clearFormats();
    }
    m_layout.beginLayout();
    m_layout.createLine();
    m_layout.endLayout();
    m_laidOut = true;
    m_inkHeight = QFontMetrics(font).boundingRect(shown + m_composition.text).height();
}

bool LineWindow::covers(int position, qreal reach) const
{
    if (!m_laidOut || position < m_start || position > m_end)
        return false;
    const qreal x = xOf(position);
    return (holdsLeftEnd() || x >= reach) && (holdsRightEnd() || width() - x >= reach);
}

bool LineWindow::holdsLeftEnd() const
{
    return m_direction == Qt::LeftToRight ? m_start == 0 : m_end == m_length;
}

bool LineWindow::holdsRightEnd() const
{
    return m_direction == Qt::LeftToRight ? m_end == m_length : m_start == 0;
}

int LineWindow::sideOf(int position) const
{
    const int logical = position < m_start ? -1 : position > m_end ? 1 : 0;
    return m_direction == Qt::LeftToRight ? logical : -logical;
}

int LineWindow::width() const
{
    return m_laidOut ? qRound(m_layout.lineAt(0).naturalTextWidth()) : 0;
}

int LineWindow::ascent() const
{
    return m_laidOut ? qRound(m_layout.lineAt(0).ascent()) : 0;
}

int LineWindow::height() const
{
    return m_laidOut ? qRound(m_layout.lineAt(0).height()) : 0;
}

int LineWindow::toLayout(int position) const
{
    int inPart = std::clamp(position, m_start, m_end) - m_start;
    if (m_composition.at >= 0 && position > m_composition.at)
        inPart += int(m_composition.text.size());
    return inPart;
}

int LineWindow::fromLayout(int position) const
{
    if (m_composition.at >= 0) {
        const int at = m_composition.at - m_start;
        const int length = int(m_composition.text.size());
        if (position > at)
            position = position < at + length ? at : position - length;
    }
    return position + m_start;
}

qreal LineWindow::xOf(int position, bool inComposition) const
{
    if (!m_laidOut)
        return 0;
    const int at = inComposition && m_composition.at >= 0
                       ? m_composition.at - m_start + m_composition.cursor
                       : toLayout(position);
    return m_layout.lineAt(0).cursorToX(at);
}

int LineWindow::positionAt(qreal x, QTextLine::CursorPosition where) const
{
    if (!m_laidOut)
        return m_start;
    return fromLayout(m_layout.lineAt(0).xToCursor(x, where));
}

int LineWindow::nextPosition(int position, QTextLayout::CursorMode mode) const
{
    if (!m_laidOut || m_composition.at >= 0)
        return std::min(position + 1, m_end);
    return fromLayout(m_layout.nextCursorPosition(toLayout(position), mode));
}

int LineWindow::previousPosition(int position, QTextLayout::CursorMode mode) const
{
    if (!m_laidOut || m_composition.at >= 0)
        return std::max(position - 1, m_start);
    return fromLayout(m_layout.previousCursorPosition(toLayout(position), mode));
}

void LineWindow::draw(QPainter& painter, const QPointF& at, int selectionStart, int selectionEnd,
                      const QTextCharFormat& selected, const QRectF& clip) const
{
    if (!m_laidOut)
        return;
    QList<QTextLayout::FormatRange> selections;
    const int from = std::max(selectionStart, m_start);
    const int to = std::min(selectionEnd, m_end);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = toLayout(from);
        range.length = toLayout(to) - range.start;
        range.format = selected;
        selections.append(range);
    }
    m_layout.draw(&painter, at, selections, clip);
}

void LineWindow::drawCursor(QPainter& painter, const QPointF& at, int position, bool inComposition,
                            int cursorWidth) const
{
    if (!m_laidOut)
        return;
    const int inLayout = inComposition && m_composition.at >= 0
                             ? m_composition.at - m_start + m_composition.cursor
                             : toLayout(position);
    m_layout.drawCursor(&painter, at, inLayout, cursorWidth);
}

} // namespace lumora::ui
