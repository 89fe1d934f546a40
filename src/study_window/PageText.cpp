// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PageText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace lumora::study_window {

namespace {

constexpr char16_t kObject = 0xFFFC;
constexpr char16_t kFrameStart = 0xFDD0; // a table or one of its cells begins
constexpr char16_t kFrameEnd = 0xFDD1;

enum class Break
{
    None,
    Space,
    Line
};

// What a mark at position stands for: a cell after the first of its row
// stands beside the one before it.
Break frameStartBreak(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    if (const QTextTable* table = cursor.currentTable())
        return table->cellAt(cursor).column() > 0 ? Break::Space : Break::Line;
    return Break::Line;
}

QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

PageText::PageText(const QTextDocument& document)
{
    const QString raw = document.toRawText();
    const int size = static_cast<int>(raw.size());
    m_offsets.resize(static_cast<std::size_t>(size) + 1);
    Break pending = Break::None;
    int breakFrom = 0;
    auto add = [&](QStringView what, int position) {
        if (pending != Break::None && !m_text.isEmpty()) {
            m_text += pending == Break::Line ? u'\n' : u' ';
            m_positions.push_back(breakFrom);
        }
        pending = Break::None;
        m_offsets[static_cast<std::size_t>(position)] = static_cast<int>(m_text.size());
        m_text += what;
        m_positions.insert(m_positions.end(), what.size(), position);
    };
    auto breakAt = [&](Break kind, int position) {
        if (pending == Break::None)
            breakFrom = position;
        pending = std::max(pending, kind);
        // What follows comes after the break.
        m_offsets[static_cast<std::size_t>(position)] = static_cast<int>(m_text.size());
    };
    for (int position = 0; position < size; ++position) {
        const QChar c = raw[position];
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case u'\n':
        case kFrameEnd:
            breakAt(Break::Line, position);
            break;
        case kFrameStart:
            breakAt(frameStartBreak(document, position), position);
            break;
        case kObject: {
            // A picture reads as its title; one without is left out.
            const QString title = formatAt(document, position).toolTip();
            if (title.isEmpty())
                m_offsets[static_cast<std::size_t>(position)] = static_cast<int>(m_text.size());
            else
                add(title, position);
            break;
        }
        default:
            if (c.isNonCharacter())
                m_offsets[static_cast<std::size_t>(position)] = static_cast<int>(m_text.size());
            else
                add(QStringView(&raw.constData()[position], 1), position);
        }
    }
    m_offsets[static_cast<std::size_t>(size)] = static_cast<int>(m_text.size());
    m_positions.push_back(pending != Break::None ? breakFrom : size);

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!m_links.empty() && m_links.back().href == format.anchorHref() &&
                m_links.back().end == start) {
                m_links.back().end = end;
                continue;
            }
            m_links.push_back({start, end, format.anchorHref(), format.toolTip()});
        }
    }
    for (Link& link : m_links) {
        if (link.name.isEmpty()) {
            const int from = offsetOf(link.start);
            link.name = m_text.mid(from, offsetOf(link.end) - from).simplified();
        }
    }
}

int PageText::offsetOf(int position) const
{
    if (m_offsets.empty())
        return 0;
    const int last = static_cast<int>(m_offsets.size()) - 1;
    return m_offsets[static_cast<std::size_t>(std::clamp(position, 0, last))];
}

int PageText::positionOf(int offset) const
{
    if (m_positions.empty())
        return 0;
    const int last = static_cast<int>(m_positions.size()) - 1;
    return m_positions[static_cast<std::size_t>(std::clamp(offset, 0, last))];
}

} // namespace lumora::study_window
