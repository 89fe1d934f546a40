// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class QTextDocument;

namespace lumora::study_window {

// A page as a screen reader reads it. The document keeps marks in its text
// that are no characters to read: U+FFFC for each picture, U+FDD0 and U+FDD1
// where a table and each of its cells begin and where a table ends. Here a
// picture reads as its title (or not at all without one), the cells of a row
// are apart by a space and the rows, paragraphs and lines by a line break,
// one break where several meet. Offsets of the text map to the document's
// positions and back; the links are listed in the order of the page.
class PageText
{
public:
    struct Link
    {
        int start = 0, end = 0; // the document's positions
        QString href;
        QString name; // its title, else its text
    };

    PageText() = default;
    explicit PageText(const QTextDocument& document);

    const QString& text() const { return m_text; }
    const std::vector<Link>& links() const { return m_links; }
    // The offset in text() of a document's position: of the character there,
    // or, for a mark that is left out, of what stands in its place.
    int offsetOf(int position) const;
    // The document's position of an offset; a break between two blocks is
    // at the end of the first.
    int positionOf(int offset) const;

private:
    QString m_text;
    std::vector<Link> m_links;
    std::vector<int> m_offsets;   // by position, to the end of the document
    std::vector<int> m_positions; // by offset, to the end of the text
};

} // namespace lumora::study_window
