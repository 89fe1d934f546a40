#pragma once

#include "model/HexagramCode.h"
#include "search/ScriptFolding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::search {

// One passage of a hexagram as the concordance searches it.
struct ConcordanceText
{
    int number = 0; // King Wen number of its hexagram
    model::HexagramCode code;
    std::string name, traditionalName;
    int kind = 0; // the caller's kind of text, 0–31
    int line = 0;
    std::string simplified, traditional; // the same text, position by position
};

// A paragraph of a passage that holds every term of the query. Places count
// code points of the paragraph as written.
struct ConcordanceHit
{
    std::size_t paragraph = 0;
    struct Match
    {
        std::size_t start = 0, length = 0;
    };
    std::vector<Match> matches; // every occurrence of every term, in order
};

struct ConcordanceResult
{
    std::vector<ConcordanceHit> hits; // in hexagram and reading order
    int hexagrams = 0;                // how many hexagrams the hits lie in
};

// One piece of a hit's context: the text, and whether it is a match.
struct SnippetPart
{
    std::string text;
    bool match = false;
};

// Every phrase of every text, in both scripts. A query is one term or several
// separated by blanks, all of which must occur in the same paragraph; each
// term matches across the punctuation of the texts and in either script (龍
// finds 龙, 无 finds 無 written 无).
class Concordance
{
public:
    explicit Concordance(std::vector<ConcordanceText> texts);

    // kinds: bit k set for the texts of kind k to be searched.
    ConcordanceResult search(std::string_view query, std::uint32_t kinds) const;

    const ConcordanceText& textOf(const ConcordanceHit& hit) const;
    // The paragraph around the first match: up to context characters before
    // and after it, with every match inside marked; "…" where it was cut.
    std::vector<SnippetPart> snippet(const ConcordanceHit& hit, std::size_t context) const;

private:
    struct Paragraph
    {
        std::size_t text = 0;
        std::u32string written;                 // as the passage has it
        std::u32string simplified, traditional; // without punctuation and blanks
        std::vector<std::uint32_t> place;       // of each kept character in written
    };

    std::vector<ConcordanceText> m_texts;
    std::vector<Paragraph> m_paragraphs;
    ScriptFolding m_folding;
};

} // namespace lumora::search
