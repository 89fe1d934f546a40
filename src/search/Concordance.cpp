// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Concordance.h"

#include "search/Utf8.h"
#include "search/VariantForms.h"

#include <algorithm>
#include <bit>

namespace lumora::search {

namespace {

constexpr char32_t kAlternateMark = 0x80000000u;
constexpr char32_t kKeyMask = ~kAlternateMark;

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
    std::vector<std::pair<std::u32string, std::u32string>> decoded;
    decoded.reserve(m_texts.size());
    for (const ConcordanceText& text : m_texts) {
        std::u32string simplified = decodeUtf8(text.simplified);
        std::u32string traditional = decodeUtf8(text.traditional);
        // A text without its traditional form is searched in one script.
        if (traditional.size() != simplified.size())
            traditional = simplified;
        m_folding.addPair(simplified, traditional);
        m_folding.addPair(decodeUtf8(text.name), decodeUtf8(text.traditionalName));
        decoded.emplace_back(std::move(simplified), std::move(traditional));
    }
    m_folding.settle();
    m_keys.push_back(0);
    m_place.push_back(0);
    for (std::size_t t = 0; t < decoded.size(); ++t)
        addParagraphs(std::uint32_t(t), decoded[t].first, decoded[t].second);
    addPhraseAlternates();
    index();
}

void Concordance::addParagraphs(std::uint32_t text, const std::u32string& simplified,
                                const std::u32string& traditional)
{
    std::uint32_t number = 0;
    for (std::size_t start = 0; start <= simplified.size();) {
        std::size_t end = simplified.find(U'\n', start);
        if (end == std::u32string::npos)
            end = simplified.size();
        Paragraph paragraph;
        paragraph.text = text;
        paragraph.kindBit =
            m_texts[text].kind >= 0 && m_texts[text].kind <= 31 ? 1u << m_texts[text].kind : 0u;
        paragraph.number = m_texts[text].number;
        paragraph.keys = std::uint32_t(m_keys.size());
        paragraph.written = std::uint32_t(m_written.size());
        paragraph.writtenSize = std::uint32_t(end - start);
        paragraph.paragraph = number++;
        paragraph.offset = std::uint32_t(start);
        for (std::size_t i = start; i < end; ++i) {
            if (!searchable(simplified[i]))
                continue;
            const char32_t key = m_folding.key(simplified[i]);
            // The traditional character where its own key is another (乾
            // over 干): a reader who types it finds the place too.
            if (const char32_t other = m_folding.key(traditional[i]); other != key)
                m_alternates.push_back({std::uint32_t(m_keys.size()), other});
            m_keys.push_back(key);
            m_place.push_back(std::uint32_t(i - start));
        }
        paragraph.keyCount = std::uint32_t(m_keys.size()) - paragraph.keys;
        if (paragraph.keyCount > 0) {
            m_written.append(simplified, start, end - start);
            m_paragraphs.push_back(paragraph);
            m_keys.push_back(0);
            m_place.push_back(0);
        }
        start = end + 1;
    }
}

void Concordance::addPhraseAlternates()
{
    auto keysOf = [&](std::u32string_view phrase) {
        std::u32string keys;
        for (const char32_t c : phrase)
            keys += m_folding.key(c);
        return keys;
    };
    // Each way: where the texts print one form, the other matches too.
    auto add = [&](const std::u32string& found, const std::u32string& alternate) {
        if (found.empty() || found.size() != alternate.size())
            return;
        for (auto at = std::search(m_keys.begin(), m_keys.end(), found.begin(), found.end());
             at != m_keys.end();
             at = std::search(at + 1, m_keys.end(), found.begin(), found.end())) {
            const auto place = std::uint32_t(at - m_keys.begin());
            for (std::size_t i = 0; i < found.size(); ++i) {
                if (alternate[i] != found[i])
                    m_alternates.push_back({place + std::uint32_t(i), alternate[i]});
            }
        }
    };
    for (const auto& [printed, typed] : variantPhrases()) {
        const std::u32string printedKeys = keysOf(printed);
        const std::u32string typedKeys = keysOf(typed);
        add(printedKeys, typedKeys);
        add(typedKeys, printedKeys);
    }
    std::sort(m_alternates.begin(), m_alternates.end(), [](const Alternate& a, const Alternate& b) {
        return std::pair(a.at, a.key) < std::pair(b.at, b.key);
    });
    m_alternates.erase(std::unique(m_alternates.begin(), m_alternates.end(),
                                   [](const Alternate& a, const Alternate& b) {
                                       return a.at == b.at && a.key == b.key;
                                   }),
                       m_alternates.end());
}

void Concordance::index()
{
    // Counted, then filled in place order: each key's places come sorted.
    auto build = [](auto&& forEach, std::unordered_map<char32_t, Postings>& table,
                    std::vector<std::uint32_t>& positions) {
        // Counted in a slot per key of the basic plane, then into the table.
        std::vector<std::uint32_t> plane(0x10000, 0);
        forEach([&](std::uint32_t, char32_t key) {
            if (key < plane.size())
                ++plane[key];
            else
                ++table[key].count;
        });
        for (char32_t key = 0; key < plane.size(); ++key) {
            if (plane[key] != 0)
                table[key].count = plane[key];
        }
        std::uint32_t first = 0;
        for (auto& [key, postings] : table) {
            postings.first = first;
            first += postings.count;
            postings.count = 0;
        }
        positions.resize(first);
        // The next free place of each key, by slot where it has one.
        std::vector<Postings*> slots(plane.size(), nullptr);
        for (auto& [key, postings] : table) {
            if (key < slots.size())
                slots[key] = &postings;
        }
        forEach([&](std::uint32_t at, char32_t key) {
            Postings& postings = key < slots.size() ? *slots[key] : table[key];
            positions[postings.first + postings.count++] = at;
        });
    };
    build(
        [&](auto&& visit) {
            for (std::uint32_t at = 0; at < m_keys.size(); ++at) {
                if (m_keys[at] != 0)
                    visit(at, m_keys[at]);
            }
        },
        m_index, m_positions);
    build(
        [&](auto&& visit) {
            for (const Alternate& a : m_alternates)
                visit(a.at, a.key);
        },
        m_alternateIndex, m_alternatePositions);
    for (const Alternate& a : m_alternates)
        m_keys[a.at] |= kAlternateMark;

    m_paragraphOf.assign(m_keys.size(), 0);
    m_blockKinds.assign(m_paragraphs.size() / kBlock + 1, 0);
    for (std::uint32_t p = 0; p < m_paragraphs.size(); ++p) {
        const Paragraph& paragraph = m_paragraphs[p];
        // The zero after it too: no term ends there, so it does not matter.
        std::fill_n(m_paragraphOf.begin() + paragraph.keys, paragraph.keyCount + 1, p);
        m_blockKinds[p / kBlock] |= paragraph.kindBit;
    }
}

std::span<const std::uint32_t>
Concordance::postings(const std::unordered_map<char32_t, Postings>& table,
                      const std::vector<std::uint32_t>& positions, char32_t key) const
{
    const auto it = table.find(key);
    if (it == table.end())
        return {};
    return std::span(positions).subspan(it->second.first, it->second.count);
}

bool Concordance::hasAlternate(std::uint32_t at, char32_t key) const
{
    const auto first =
        std::lower_bound(m_alternates.begin(), m_alternates.end(), at,
                         [](const Alternate& a, std::uint32_t place) { return a.at < place; });
    for (auto it = first; it != m_alternates.end() && it->at == at; ++it) {
        if (it->key == key)
            return true;
    }
    return false;
}

bool Concordance::matchesAt(std::uint32_t at, const Term& term) const
{
    for (std::size_t i = 0; i < term.keys.size(); ++i) {
        const char32_t here = m_keys[at + i];
        if ((here & kKeyMask) == term.keys[i])
            continue;
        if (!(here & kAlternateMark) || !hasAlternate(at + std::uint32_t(i), term.keys[i]))
            return false;
    }
    return true;
}

// Where the term starts in the blocks of the scope, in place order, without
// overlaps: the places of its rarest character, each checked with the rest
// of the term around it.
void Concordance::termOccurrences(const Term& term, std::uint32_t kinds,
                                  std::vector<std::uint32_t>& into) const
{
    into.clear();
    const auto length = std::uint32_t(term.keys.size());
    const auto anchor = std::uint32_t(term.anchor);
    const char32_t key = term.keys[term.anchor];
    const std::span<const std::uint32_t> own = postings(m_index, m_positions, key);
    const std::span<const std::uint32_t> alternate =
        postings(m_alternateIndex, m_alternatePositions, key);
    const auto keyCount = std::uint32_t(m_keys.size());
    // The first place at or after `from` in a sorted list, from `at` on.
    auto seek = [](std::span<const std::uint32_t> places, std::size_t at, std::uint32_t from) {
        return std::size_t(
            std::lower_bound(places.begin() + std::ptrdiff_t(at), places.end(), from) -
            places.begin());
    };
    std::uint32_t end = 0; // of the last occurrence
    std::size_t a = 0, b = 0;
    while (a < own.size() || b < alternate.size()) {
        // Both lists are sorted: merged, the places come in order.
        const bool fromOwn = b == alternate.size() || (a < own.size() && own[a] < alternate[b]);
        const std::uint32_t place = fromOwn ? own[a] : alternate[b];
        const std::uint32_t block = m_paragraphOf[place] / kBlock;
        if (!(m_blockKinds[block] & kinds)) {
            // On from the first key of the next block.
            const std::uint32_t next = (block + 1) * kBlock;
            const std::uint32_t past =
                next < m_paragraphs.size() ? m_paragraphs[next].keys : keyCount;
            a = seek(own, a, past);
            b = seek(alternate, b, past);
            continue;
        }
        if (fromOwn)
            ++a;
        else
            ++b;
        if (place < anchor)
            continue;
        const std::uint32_t start = place - anchor;
        if (start < end || start + length > keyCount)
            continue;
        if (length > 1 && !matchesAt(start, term))
            continue;
        into.push_back(start);
        end = start + length;
    }
}

void Concordance::search(std::string_view query, std::uint32_t kinds,
                         ConcordanceResult& result) const
{
    result.hits.clear();
    result.matches.clear();
    result.hexagrams = 0;
    std::vector<Term> terms;
    for (const std::u32string& written : termsOf(query)) {
        Term term;
        std::size_t rarest = SIZE_MAX;
        for (std::size_t i = 0; i < written.size(); ++i) {
            const char32_t key = m_folding.key(written[i]);
            term.keys.push_back(key);
            const std::size_t count = postings(m_index, m_positions, key).size() +
                                      postings(m_alternateIndex, m_alternatePositions, key).size();
            if (count < rarest) {
                rarest = count;
                term.anchor = i;
            }
        }
        terms.push_back(std::move(term));
    }
    if (terms.empty() || kinds == 0 || m_paragraphs.empty())
        return;
    auto& occurrences = result.m_occurrences;
    if (occurrences.size() < terms.size())
        occurrences.resize(terms.size());
    for (std::size_t t = 0; t < terms.size(); ++t) {
        termOccurrences(terms[t], kinds, occurrences[t]);
        if (occurrences[t].empty())
            return;
    }

    // The paragraphs that hold the first term, in order; each is a hit when
    // its kind is in scope and every other term is in it too.
    std::vector<std::size_t> cursor(terms.size(), 0);
    std::uint64_t hexagrams = 0;
    const std::vector<std::uint32_t>& first = occurrences[0];
    auto add = [&](std::uint32_t start, std::size_t length) {
        // From the first to the last character as written, so that the
        // punctuation a phrase runs across is marked with it.
        const std::uint32_t from = m_place[start];
        const std::uint32_t to = m_place[start + length - 1];
        result.matches.push_back({from, to - from + 1});
    };
    for (std::size_t i = 0; i < first.size();) {
        const std::uint32_t paragraph = m_paragraphOf[first[i]];
        const Paragraph& p = m_paragraphs[paragraph];
        const std::uint32_t end = p.keys + p.keyCount;
        std::size_t next = i + 1;
        while (next < first.size() && first[next] < end)
            ++next;
        bool every = (p.kindBit & kinds) != 0;
        for (std::size_t t = 1; every && t < terms.size(); ++t) {
            const std::vector<std::uint32_t>& o = occurrences[t];
            while (cursor[t] < o.size() && o[cursor[t]] < p.keys)
                ++cursor[t];
            every = cursor[t] < o.size() && o[cursor[t]] < end;
        }
        if (every) {
            const auto firstMatch = std::uint32_t(result.matches.size());
            for (std::size_t k = i; k < next; ++k)
                add(first[k], terms[0].keys.size());
            for (std::size_t t = 1; t < terms.size(); ++t) {
                const std::vector<std::uint32_t>& o = occurrences[t];
                for (std::size_t k = cursor[t]; k < o.size() && o[k] < end; ++k)
                    add(o[k], terms[t].keys.size());
            }
            if (terms.size() > 1)
                std::sort(result.matches.begin() + firstMatch, result.matches.end(),
                          [](const auto& x, const auto& y) { return x.start < y.start; });
            if (p.number >= 1 && p.number <= 64)
                hexagrams |= std::uint64_t(1) << (p.number - 1);
            result.hits.push_back(
                {paragraph, firstMatch, std::uint32_t(result.matches.size()) - firstMatch});
        }
        i = next;
    }
    result.hexagrams = std::popcount(hexagrams);
}

ConcordanceResult Concordance::search(std::string_view query, std::uint32_t kinds) const
{
    ConcordanceResult result;
    search(query, kinds, result);
    return result;
}

const ConcordanceText& Concordance::textOf(const ConcordanceHit& hit) const
{
    return m_texts[m_paragraphs[hit.paragraph].text];
}

HitPlace Concordance::placeOf(const ConcordanceHit& hit) const
{
    const Paragraph& p = m_paragraphs[hit.paragraph];
    return {p.paragraph, p.offset};
}

std::u32string_view Concordance::paragraphOf(const ConcordanceHit& hit) const
{
    const Paragraph& p = m_paragraphs[hit.paragraph];
    return std::u32string_view(m_written).substr(p.written, p.writtenSize);
}

std::vector<SnippetPart> Concordance::snippet(const ConcordanceResult& result,
                                              const ConcordanceHit& hit, std::size_t context,
                                              Script script) const
{
    std::u32string_view written = paragraphOf(hit);
    // The two forms of a text agree place by place; one that does not keeps
    // the simplified form.
    std::u32string traditional;
    if (script == Script::Traditional) {
        traditional = decodeUtf8(textOf(hit).traditional);
        const std::size_t offset = placeOf(hit).offset;
        if (traditional.size() >= offset + written.size())
            written = std::u32string_view(traditional).substr(offset, written.size());
    }
    const std::span<const ConcordanceMatch> matches = result.matchesOf(hit);
    std::vector<SnippetPart> parts;
    if (matches.empty())
        return parts;
    const std::size_t from = matches.front().start > context ? matches.front().start - context : 0;
    const std::size_t firstEnd = matches.front().start + matches.front().length;
    const std::size_t to = std::min(written.size(), firstEnd + context);
    auto add = [&](std::u32string_view text, bool match) {
        if (!text.empty())
            parts.push_back({encodeUtf8(text), match});
    };
    if (from > 0)
        add(U"…", false);
    std::size_t at = from;
    for (const ConcordanceMatch& m : matches) {
        const std::size_t start = std::max<std::size_t>(m.start, at);
        const std::size_t end = std::min<std::size_t>(m.start + m.length, to);
        if (start >= end)
            continue;
        add(written.substr(at, start - at), false);
        add(written.substr(start, end - start), true);
        at = end;
    }
    add(written.substr(at, to - at), false);
    if (to < written.size())
        add(U"…", false);
    return parts;
}

} // namespace lumora::search
