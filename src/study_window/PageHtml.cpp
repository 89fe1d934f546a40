// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PageHtml.h"

#include <QStringList>

#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString paragraphs(const std::string& text, const QString& cssClass)
{
    QString html;
    for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts))
        html += u"<p class=\""_s + cssClass + u"\">"_s + line.toHtmlEscaped() + u"</p>"_s;
    return html;
}

QString heading(int level, const QString& text, const QString& english, const QString& anchor)
{
    const QString tag = u"h"_s + QString::number(level);
    QString html = u"<"_s + tag + u">"_s;
    // An empty anchor names the character after it and is not styled as a link.
    if (!anchor.isEmpty())
        html += u"<a name=\""_s + anchor + u"\"></a>"_s;
    html += text.toHtmlEscaped();
    if (!english.isEmpty())
        html += u" <span class=\"enhead\">"_s + english.toHtmlEscaped() + u"</span>"_s;
    return html + u"</"_s + tag + u">"_s;
}

QString link(const QString& href, const QString& text, const QString& title)
{
    QString html = u"<a href=\""_s + href.toHtmlEscaped() + u"\""_s;
    if (!title.isEmpty())
        html += u" title=\""_s + title.toHtmlEscaped() + u"\""_s;
    return html + u">"_s + text.toHtmlEscaped() + u"</a>"_s;
}

QString link(const QString& scheme, const model::HexagramCode& code, const QString& text,
             const QString& title)
{
    return link(scheme + u":"_s + QString::fromStdString(code.text()), text, title);
}

DecoratedText::DecoratedText(std::string_view text)
    : m_text(QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String())
{
}

void DecoratedText::mark(std::size_t start, std::size_t length)
{
    if (start < m_text.size() && length > 0)
        m_stretches.push_back({start, std::min(m_text.size(), start + length), {}});
}

void DecoratedText::mark(const std::vector<std::pair<int, int>>& ranges)
{
    for (const auto& [start, length] : ranges) {
        if (start >= 0 && length > 0)
            mark(std::size_t(start), std::size_t(length));
    }
}

void DecoratedText::link(std::size_t start, std::size_t length, const QString& href)
{
    if (start < m_text.size() && length > 0)
        m_stretches.push_back({start, std::min(m_text.size(), start + length), href});
}

QString DecoratedText::html(std::size_t from, std::size_t to, bool& markAnchored) const
{
    to = std::min(to, m_text.size());
    if (from >= to)
        return {};
    // Cut at every edge of a stretch; each piece lies wholly inside or
    // outside each stretch.
    std::set<std::size_t> cuts{from, to};
    for (const Stretch& s : m_stretches) {
        for (const std::size_t edge : {s.start, s.end}) {
            if (edge > from && edge < to)
                cuts.insert(edge);
        }
    }
    QString html;
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        const std::size_t start = *cut, end = *std::next(cut);
        const QString piece =
            QString::fromUcs4(m_text.data() + start, qsizetype(end - start)).toHtmlEscaped();
        QString href;
        bool marked = false;
        for (const Stretch& s : m_stretches) {
            if (s.start <= start && end <= s.end) {
                if (s.href.isEmpty())
                    marked = true;
                else
                    href = s.href;
            }
        }
        QString written = marked ? u"<span class=\"hit\">"_s + piece + u"</span>"_s : piece;
        if (!href.isEmpty())
            written = u"<a href=\""_s + href.toHtmlEscaped() + u"\">"_s + written + u"</a>"_s;
        // Empty, so that it names the first character marked without a link's style.
        if (marked && !markAnchored) {
            written = u"<a name=\""_s + kMarkAnchor + u"\"></a>"_s + written;
            markAnchored = true;
        }
        html += written;
    }
    return html;
}

} // namespace lumora::study_window
