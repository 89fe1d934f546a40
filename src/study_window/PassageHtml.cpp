// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PassageHtml.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

QString noteHtml(const PassageNote& note, bool& markAnchored)
{
    return u"<p class=\""_s + note.cssClass + u"\"><span class=\"notelabel\">"_s +
           note.label.toHtmlEscaped() + u"</span>　"_s + note.text.html(markAnchored) + u"</p>"_s;
}

} // namespace

QString passageHtml(const DecoratedText& text, const std::vector<PassageNote>& notes,
                    const std::vector<QStringList>& english, bool& markAnchored)
{
    // The paragraphs: [start, end) between line breaks.
    std::vector<std::pair<std::size_t, std::size_t>> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == U'\n') {
            paragraphs.emplace_back(start, i);
            start = i + 1;
        }
    }
    // Where each note stands: a place just after a line break is the end of
    // the paragraph before it.
    std::vector<std::pair<std::size_t, const PassageNote*>> placed;
    for (const PassageNote& note : notes) {
        std::size_t at = std::min(note.position, text.size());
        while (at > 0 && text.at(at - 1) == U'\n')
            --at;
        placed.emplace_back(at, &note);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    QString html;
    auto next = placed.begin();
    for (std::size_t n = 0; n < paragraphs.size(); ++n) {
        const auto [from, to] = paragraphs[n];
        const bool last = n + 1 == paragraphs.size();
        std::size_t written = from;
        auto writeTo = [&](std::size_t place) {
            if (place > written)
                html +=
                    u"<p class=\"text\">"_s + text.html(written, place, markAnchored) + u"</p>"_s;
            written = std::max(written, place);
        };
        // The notes inside the paragraph, each after the words before it.
        for (; next != placed.end() && next->first < to; ++next) {
            writeTo(next->first);
            html += noteHtml(*next->second, markAnchored);
        }
        writeTo(to);
        if (n < english.size()) {
            for (const QString& paragraph : english[n])
                html += u"<p class=\"en\">"_s + paragraph.toHtmlEscaped() + u"</p>"_s;
        }
        // Those after its last words: under its English.
        for (; next != placed.end() && (next->first <= to || last); ++next)
            html += noteHtml(*next->second, markAnchored);
    }
    return html;
}

} // namespace lumora::study_window
