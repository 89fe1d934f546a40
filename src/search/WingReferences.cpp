// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/WingReferences.h"

#include "search/Utf8.h"

#include <algorithm>
#include <map>
#include <set>

namespace lumora::search {

namespace {

using database::PassageKind;

// Shorter clauses (无咎, 贞吉) stand in too many places to tell a quotation.
constexpr std::size_t kQuotedClause = 4;
// Characters of a quotation compared with the lines after 易曰.
constexpr std::size_t kQuotedStart = 5;

std::u32string withoutPunctuation(std::u32string_view text)
{
    std::u32string bare;
    for (char32_t c : text) {
        if (!isPunctuation(c) && c != U'\n')
            bare += c;
    }
    return bare;
}

// The clauses of a text: runs between punctuation, with where each starts.
std::vector<std::pair<std::size_t, std::u32string_view>> clausesOf(std::u32string_view text)
{
    std::vector<std::pair<std::size_t, std::u32string_view>> clauses;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isPunctuation(text[i]) || text[i] == U'\n') {
            if (i > start)
                clauses.emplace_back(start, text.substr(start, i - start));
            start = i + 1;
        }
    }
    return clauses;
}

} // namespace

WingReferences::WingReferences(const database::HexagramLibrary& library) : m_library(library)
{
    for (const database::HexagramEntry& entry : library.entries)
        m_names.emplace(decodeUtf8(entry.name), entry.number);
    for (const database::TrigramFacts& trigram : library.trigrams) {
        const std::u32string name = decodeUtf8(trigram.name);
        const database::HexagramEntry* doubled =
            library.entryByCode(model::HexagramCode(trigram.code + trigram.code));
        if (name.size() == 1 && doubled)
            m_doubled.emplace(name[0], doubled->number);
    }
    for (const database::Passage& p : library.passages) {
        if (p.kind != PassageKind::Judgement && p.kind != PassageKind::LineText &&
            p.kind != PassageKind::UseText)
            continue;
        const std::u32string text = decodeUtf8(p.simplified);
        m_lines.emplace_back(withoutPunctuation(text), p.number);
        for (const auto& [at, clause] : clausesOf(text)) {
            if (clause.size() < kQuotedClause)
                continue;
            const auto [place, added] = m_clauses.emplace(std::u32string(clause), p.number);
            if (!added && place->second != p.number)
                place->second = 0; // more than one hexagram says it
        }
    }
}

int WingReferences::nameAt(const std::u32string& text, std::size_t at, std::size_t* length) const
{
    for (std::size_t size = 2; size >= 1; --size) {
        if (at + size > text.size())
            continue;
        const auto found = m_names.find(text.substr(at, size));
        if (found != m_names.end()) {
            *length = size;
            return found->second;
        }
    }
    return 0;
}

std::vector<WingReference> WingReferences::find(database::WingBook book,
                                                std::string_view simplified) const
{
    const std::u32string text = decodeUtf8(simplified);
    std::vector<WingReference> found;
    switch (book) {
    case database::WingBook::XiciUpper:
    case database::WingBook::XiciLower:
        afterPhrase(text, U"取诸", found);
        quotes(text, found);
        break;
    case database::WingBook::Shuogua:
        trigrams(text, found);
        break;
    case database::WingBook::Xugua:
        afterPhrase(text, U"受之以", found);
        break;
    case database::WingBook::Zagua:
        miscellany(text, found);
        break;
    }
    std::sort(found.begin(), found.end(),
              [](const WingReference& a, const WingReference& b) { return a.start < b.start; });
    // Where two rules meet the same characters, the first one found stays.
    std::vector<WingReference> apart;
    for (const WingReference& r : found) {
        if (apart.empty() || r.start >= apart.back().start + apart.back().length)
            apart.push_back(r);
    }
    return apart;
}

void WingReferences::afterPhrase(const std::u32string& text, std::u32string_view phrase,
                                 std::vector<WingReference>& into) const
{
    for (std::size_t at = text.find(phrase); at != std::u32string::npos;
         at = text.find(phrase, at + 1)) {
        // 盖取诸乾坤: every name that follows.
        std::size_t next = at + phrase.size(), length = 0;
        while (const int number = nameAt(text, next, &length)) {
            into.push_back({std::uint32_t(next), std::uint32_t(length), number});
            next += length;
        }
    }
}

void WingReferences::quotes(const std::u32string& text, std::vector<WingReference>& into) const
{
    // 易曰： and the first characters of the quotation: the line that begins
    // with them, else the one line that holds them (憧憧往来 after 贞吉悔亡).
    std::map<std::size_t, int> announced;
    constexpr std::u32string_view kSays = U"易曰：";
    for (std::size_t at = text.find(kSays); at != std::u32string::npos;
         at = text.find(kSays, at + 1)) {
        const std::size_t quote = at + kSays.size();
        const std::u32string start =
            withoutPunctuation(std::u32string_view(text).substr(quote, 2 * kQuotedStart))
                .substr(0, kQuotedStart);
        if (start.size() < 3)
            continue;
        for (const bool beginning : {true, false}) {
            std::set<int> numbers;
            for (const auto& [line, number] : m_lines) {
                if (beginning ? line.starts_with(start) : line.find(start) != std::u32string::npos)
                    numbers.insert(number);
            }
            if (numbers.size() == 1) {
                announced.emplace(quote, *numbers.begin());
                break;
            }
            if (numbers.size() > 1)
                break; // said by several: none of them
        }
    }

    // Every clause that a single hexagram's judgement or line has, the first
    // of a run of them: 鸣鹤在阴，其子和之 is one quotation of 中孚.
    int last = 0;
    for (const auto& [at, clause] : clausesOf(text)) {
        int number = 0;
        if (const auto said = announced.find(at); said != announced.end()) {
            number = said->second;
        } else {
            for (std::size_t size = clause.size(); size >= kQuotedClause && number == 0; --size) {
                const auto known = m_clauses.find(std::u32string(clause.substr(0, size)));
                if (known != m_clauses.end() && known->second != 0)
                    number = known->second;
            }
        }
        if (number != 0 && number != last)
            into.push_back({std::uint32_t(at), std::uint32_t(clause.size()), number});
        // A short clause (或击之) may be the quotation's too.
        if (number != 0 || clause.size() >= kQuotedClause)
            last = number;
    }
}

void WingReferences::trigrams(const std::u32string& text, std::vector<WingReference>& into) const
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && !isPunctuation(text[at - 1]) && text[at - 1] != U'\n')
            continue;
        if (const auto doubled = m_doubled.find(text[at]); doubled != m_doubled.end())
            into.push_back({std::uint32_t(at), 1, doubled->second});
    }
}

void WingReferences::miscellany(const std::u32string& text, std::vector<WingReference>& into) const
{
    const database::ClassicTexts& classic = m_library.classic();
    for (const database::HexagramEntry& entry : m_library.entries) {
        const database::HexagramWing* wing = classic.miscellany(entry.number);
        if (!wing)
            continue;
        // The phrase as 卦传 cuts it ends in a full stop where the book may
        // go on with a comma (乾刚坤柔。 in 乾刚坤柔，比乐师忧).
        std::u32string phrase = decodeUtf8(wing->simplified);
        while (!phrase.empty() && isPunctuation(phrase.back()))
            phrase.pop_back();
        const std::size_t at = phrase.empty() ? std::u32string::npos : text.find(phrase);
        if (at == std::u32string::npos)
            continue;
        const std::u32string name = decodeUtf8(entry.name);
        const std::size_t named = std::u32string_view(text).substr(at, phrase.size()).find(name);
        if (named != std::u32string::npos)
            into.push_back({std::uint32_t(at + named), std::uint32_t(name.size()), entry.number});
    }
}

} // namespace lumora::search
