#include "search/Concordance.h"

#include "search/Utf8.h"

#include <algorithm>
#include <set>

namespace lumora::search {

namespace {

bool searchable(char32_t c)
{
    return !isPunctuation(c) && !isSpace(c) && !isIgnorable(c);
}

// The terms of a query: cut at blanks, each without punctuation.
std::vector<std::u32string> termsOf(std::string_view query)
{
    std::vector<std::u32string> terms(1);
    for (const char32_t c : cleanInput(query)) {
        if (isSpace(c)) {
            if (!terms.back().empty())
                terms.emplace_back();
        } else if (searchable(c)) {
            terms.back() += c;
        }
    }
    if (terms.back().empty())
        terms.pop_back();
    return terms;
}

} // namespace

Concordance::Concordance(std::vector<ConcordanceText> texts) : m_texts(std::move(texts))
{
    for (std::size_t t = 0; t < m_texts.size(); ++t) {
        const std::u32string simplified = decodeUtf8(m_texts[t].simplified);
        std::u32string traditional = decodeUtf8(m_texts[t].traditional);
        // A text without its traditional form is searched in one script.
        if (traditional.size() != simplified.size())
            traditional = simplified;
        m_folding.addPair(simplified, traditional);
        m_folding.addPair(decodeUtf8(m_texts[t].name), decodeUtf8(m_texts[t].traditionalName));
        std::size_t start = 0;
        while (start <= simplified.size()) {
            std::size_t end = simplified.find(U'\n', start);
            if (end == std::u32string::npos)
                end = simplified.size();
            Paragraph paragraph;
            paragraph.text = t;
            paragraph.written = simplified.substr(start, end - start);
            for (std::size_t i = start; i < end; ++i) {
                if (!searchable(simplified[i]))
                    continue;
                paragraph.simplified += simplified[i];
                paragraph.traditional += traditional[i];
                paragraph.place.push_back(std::uint32_t(i - start));
            }
            if (!paragraph.simplified.empty())
                m_paragraphs.push_back(std::move(paragraph));
            start = end + 1;
        }
    }
}

ConcordanceResult Concordance::search(std::string_view query, std::uint32_t kinds) const
{
    ConcordanceResult result;
    std::vector<ScriptQuery> terms;
    for (const std::u32string& term : termsOf(query))
        terms.push_back(scriptQuery(term, m_folding));
    if (terms.empty())
        return result;
    std::set<int> hexagrams;
    for (std::size_t p = 0; p < m_paragraphs.size(); ++p) {
        const Paragraph& paragraph = m_paragraphs[p];
        const ConcordanceText& text = m_texts[paragraph.text];
        if (text.kind < 0 || text.kind > 31 || !(kinds & (1u << text.kind)))
            continue;
        ConcordanceHit hit{p, {}};
        bool every = true;
        for (const ScriptQuery& term : terms) {
            const std::size_t length = term.written.size();
            bool found = false;
            for (std::size_t at = 0;; at += length) {
                at = findInBothScripts(paragraph.simplified, paragraph.traditional, term, at);
                if (at >= paragraph.simplified.size())
                    break;
                found = true;
                // From the first to the last character as written, so that the
                // punctuation a phrase runs across is marked with it.
                const std::size_t first = paragraph.place[at];
                const std::size_t last = paragraph.place[at + length - 1];
                hit.matches.push_back({first, last - first + 1});
            }
            if (!found) {
                every = false;
                break;
            }
        }
        if (!every)
            continue;
        std::sort(hit.matches.begin(), hit.matches.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        hexagrams.insert(text.number);
        result.hits.push_back(std::move(hit));
    }
    result.hexagrams = int(hexagrams.size());
    return result;
}

const ConcordanceText& Concordance::textOf(const ConcordanceHit& hit) const
{
    return m_texts[m_paragraphs[hit.paragraph].text];
}

std::vector<SnippetPart> Concordance::snippet(const ConcordanceHit& hit, std::size_t context) const
{
    const std::u32string& written = m_paragraphs[hit.paragraph].written;
    std::vector<SnippetPart> parts;
    if (hit.matches.empty())
        return parts;
    const std::size_t from =
        hit.matches.front().start > context ? hit.matches.front().start - context : 0;
    const std::size_t firstEnd = hit.matches.front().start + hit.matches.front().length;
    const std::size_t to = std::min(written.size(), firstEnd + context);
    auto add = [&](std::u32string_view text, bool match) {
        if (!text.empty())
            parts.push_back({encodeUtf8(text), match});
    };
    if (from > 0)
        add(U"…", false);
    std::size_t at = from;
    for (const ConcordanceHit::Match& m : hit.matches) {
        const std::size_t start = std::max(m.start, at);
        const std::size_t end = std::min(m.start + m.length, to);
        if (start >= end)
            continue;
        add(std::u32string_view(written).substr(at, start - at), false);
        add(std::u32string_view(written).substr(start, end - start), true);
        at = end;
    }
    add(std::u32string_view(written).substr(at, to - at), false);
    if (to < written.size())
        add(U"…", false);
    return parts;
}

} // namespace lumora::search
