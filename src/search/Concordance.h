// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "model/HexagramCode.h"
#include "search/TextFolding.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumora::search {

// One text as the concordance searches it, and where it lies, in the
// caller's terms (search/SearchSources.h fills them from the library).
struct ConcordanceText
{
    int number = 0; // King Wen number of its hexagram; 0 for a text of none (系辞 …)
    model::HexagramCode code;
    std::string name, traditionalName;
    int kind = 0; // the caller's kind of text, 0–31: the bit of the search's scope
    int line = 0; // 1 (bottom) … 6 for a line's text, or the line of a note's passage
    // A paragraph of a book: its book and paragraph (from 1). A note: the kind
    // of the passage it is on (line above) and its order among its
    // commentator's notes on the hexagram.
    int book = 0, paragraph = 0;
    int chapter = 0; // of a book's paragraph: 朱熹's chapter in 系辞 and 说卦, else 0
    int passageKind = 0, note = 0;
    std::string simplified, traditional; // the same text, position by position
};

// An occurrence of a term: code points of its paragraph as written, from the
// first character matched to the last (with the punctuation between).
struct ConcordanceMatch
{
    std::uint32_t start = 0, length = 0;
};

// A paragraph of a text (the text cut at its line breaks) that holds every
// term of the query.
struct ConcordanceHit
{
    std::uint32_t paragraph = 0;                  // the concordance's own numbering
    std::uint32_t firstMatch = 0, matchCount = 0; // in ConcordanceResult::matches
};

struct ConcordanceResult
{
    std::vector<ConcordanceHit> hits;      // in the order of the texts
    std::vector<ConcordanceMatch> matches; // every occurrence of every term, hit by hit, in order
    int hexagrams = 0;                     // how many hexagrams the hits lie in

    std::span<const ConcordanceMatch> matchesOf(const ConcordanceHit& hit) const
    {
        return std::span(matches).subspan(hit.firstMatch, hit.matchCount);
    }

private:
    friend class Concordance;
    std::vector<std::vector<std::uint32_t>> m_occurrences; // of each term, kept for the next search
};

// Where a hit's paragraph lies in its text.
struct HitPlace
{
    std::size_t paragraph = 0; // of the text cut at its line breaks, from 0
    std::size_t offset = 0;    // code point of the text where that paragraph starts
};

// One piece of a hit's context: the text, and whether it is a match.
struct SnippetPart
{
    std::string text;
    bool match = false;
};

// Every phrase of every text, in both scripts. A query is one term or several
// separated by blanks, all of which must occur in the same paragraph; each
// term matches across the punctuation of the texts, in either script (龍
// finds 龙, 無 finds 无) and in the variant forms readers type for what the
// texts print (太极 finds 大极; search/VariantForms.h).
//
// The texts are held once as one row of character keys with an index of
// where each key stands; a search looks up the rarest character of each term
// and checks the others beside it, so a keystroke costs about as much as
// there are occurrences of that character, whatever the length of the texts.
class Concordance
{
public:
    explicit Concordance(std::vector<ConcordanceText> texts);

    // kinds: bit k set for the texts of kind k to be searched. The result's
    // vectors are refilled in place, so a caller that keeps one result
    // allocates nothing once they have grown.
    void search(std::string_view query, std::uint32_t kinds, ConcordanceResult& result) const;
    ConcordanceResult search(std::string_view query, std::uint32_t kinds) const;

    const std::vector<ConcordanceText>& texts() const { return m_texts; }
    const ConcordanceText& textOf(const ConcordanceHit& hit) const;
    HitPlace placeOf(const ConcordanceHit& hit) const;
    // The hit's paragraph as written.
    std::u32string_view paragraphOf(const ConcordanceHit& hit) const;
    // The paragraph around the first match: up to context characters before
    // and after it, with every match inside marked; "…" where it was cut. In
    // the traditional script, the same places of the text's traditional form.
    std::vector<SnippetPart> snippet(const ConcordanceResult& result, const ConcordanceHit& hit,
                                     std::size_t context, Script script = Script::Simplified) const;

private:
    struct Paragraph
    {
        std::uint32_t text = 0;
        std::uint32_t kindBit = 0;  // of its text's kind
        int number = 0;             // its text's hexagram
        std::uint32_t keys = 0;     // where its keys start in m_keys
        std::uint32_t keyCount = 0; // its searchable characters
        std::uint32_t written = 0;  // where it starts in m_written
        std::uint32_t writtenSize = 0;
        std::uint32_t paragraph = 0; // within its text, from 0
        std::uint32_t offset = 0;    // code point of its text where it starts
    };
    // Where one key stands: a slice of m_positions.
    struct Postings
    {
        std::uint32_t first = 0, count = 0;
    };
    struct Term
    {
        std::vector<char32_t> keys;
        std::size_t anchor = 0; // the character looked up
    };

    void addParagraphs(std::uint32_t text, const std::u32string& simplified,
                       const std::u32string& traditional);
    void addPhraseAlternates();
    void index();
    bool matchesAt(std::uint32_t at, const Term& term) const;
    bool hasAlternate(std::uint32_t at, char32_t key) const;
    void termOccurrences(const Term& term, std::uint32_t kinds,
                         std::vector<std::uint32_t>& into) const;
    std::span<const std::uint32_t> postings(const std::unordered_map<char32_t, Postings>& table,
                                            const std::vector<std::uint32_t>& positions,
                                            char32_t key) const;

    std::vector<ConcordanceText> m_texts;
    std::vector<Paragraph> m_paragraphs;
    TextFolding m_folding;
    // The keys of every paragraph's searchable characters, each paragraph
    // between zeros, which no character's key is; the top bit marks a place
    // that also has alternate keys.
    std::vector<char32_t> m_keys;
    std::vector<std::uint32_t> m_place;       // of each key: its code point in its paragraph
    std::vector<std::uint32_t> m_paragraphOf; // of each key: its paragraph
    // Paragraphs in blocks of kBlock, with the kinds of text each block
    // holds: a search skips the blocks outside its scope.
    static constexpr std::uint32_t kBlock = 32;
    std::vector<std::uint32_t> m_blockKinds;
    std::u32string m_written; // every paragraph as written, one after the other
    std::unordered_map<char32_t, Postings> m_index;
    std::vector<std::uint32_t> m_positions;
    // Places where a reader's key also matches: the traditional character
    // where the texts convert it otherwise (乾 in 噬干肉), the variant
    // phrases readers type (太 in 大极). Sorted by place.
    struct Alternate
    {
        std::uint32_t at = 0;
        char32_t key = 0;
    };
    std::vector<Alternate> m_alternates;
    std::unordered_map<char32_t, Postings> m_alternateIndex;
    std::vector<std::uint32_t> m_alternatePositions;
};

} // namespace lumora::search
