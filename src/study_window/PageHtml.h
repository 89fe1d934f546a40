// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::study_window {

// The pieces of rich text that the study view's pages are made of.
QString escaped(const std::string& text);
// One paragraph per line of the text.
QString paragraphs(const std::string& text, const QString& cssClass);
// A heading, with English after it when given, and a name to scroll to.
QString heading(int level, const QString& text, const QString& english = {},
                const QString& anchor = {});
// A link; its title is shown when the pointer rests on it, and is its name
// to screen readers.
QString link(const QString& href, const QString& text, const QString& title = {});
QString link(const QString& scheme, const model::HexagramCode& code, const QString& text,
             const QString& title = {});

// The anchor of the first place marked on a page.
inline const QString kMarkAnchor = QStringLiteral("mark");

// A text in code points, with stretches of it to mark (a hit's matches) and
// to link, written out piece by piece as escaped rich text.
class DecoratedText
{
public:
    DecoratedText() = default;
    explicit DecoratedText(std::string_view text);

    std::size_t size() const { return m_text.size(); }
    char32_t at(std::size_t place) const { return m_text[place]; }
    // Start and length in code points; what lies outside the text is left out.
    void mark(std::size_t start, std::size_t length);
    void mark(const std::vector<std::pair<int, int>>& ranges);
    void link(std::size_t start, std::size_t length, const QString& href);

    // The rich text of [from, to): marks as <span class="hit">, links as <a>;
    // the first mark of the page (markAnchored still false) takes the mark's
    // anchor, and sets it.
    QString html(std::size_t from, std::size_t to, bool& markAnchored) const;
    QString html(bool& markAnchored) const { return html(0, size(), markAnchored); }

private:
    struct Stretch
    {
        std::size_t start = 0, end = 0;
        QString href; // empty for a mark
    };
    std::u32string m_text;
    std::vector<Stretch> m_stretches;
};

} // namespace lumora::study_window
