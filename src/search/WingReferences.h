// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/ClassicTexts.h"
#include "database/HexagramLibrary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumora::search {

// A place where a paragraph of the other wings names or quotes a hexagram.
struct WingReference
{
    std::uint32_t start = 0, length = 0; // code points of the paragraph
    int number = 0;                      // King Wen number of the hexagram
};

// Finds the hexagrams that the paragraphs of the books name, in the way each
// book names them:
// - 系辞: the hexagram a sage took an invention from (盖取诸离, both of
//   盖取诸乾坤), and a line or judgement it quotes (易曰：负且乘，致寇至;
//   鸣鹤在阴 …), on the first clause quoted; a clause that more than one
//   hexagram has (吉无不利) names none;
// - 说卦: a trigram that opens a clause (乾，健也; 乾为天), as the hexagram
//   of that trigram doubled (乾为天, 坎为水 …), whose page shows the
//   trigram's facts; a trigram inside a clause (帝出乎震) stays plain;
// - 序卦: the hexagram each sentence brings in (故受之以屯);
// - 杂卦: each hexagram's name in the phrase that names it (比乐师忧), as
//   table 卦传 cuts them, so that a name used as a word (涣，离也) stays
//   plain.
// Positions hold for both scripts, which match character by character.
class WingReferences
{
public:
    explicit WingReferences(const database::HexagramLibrary& library);

    // In the order they stand, none overlapping.
    std::vector<WingReference> find(database::WingBook book, std::string_view simplified) const;

private:
    // The hexagram whose name stands at at, longest name first; 0 for none.
    int nameAt(const std::u32string& text, std::size_t at, std::size_t* length) const;
    void quotes(const std::u32string& text, std::vector<WingReference>& into) const;
    void trigrams(const std::u32string& text, std::vector<WingReference>& into) const;
    void afterPhrase(const std::u32string& text, std::u32string_view phrase,
                     std::vector<WingReference>& into) const;
    void miscellany(const std::u32string& text, std::vector<WingReference>& into) const;

    const database::HexagramLibrary& m_library;
    std::unordered_map<std::u32string, int> m_names;   // short name → number
    std::unordered_map<char32_t, int> m_doubled;       // trigram name → its doubled hexagram
    std::unordered_map<std::u32string, int> m_clauses; // a clause of a line → number; 0 if shared
    // The judgements and lines without punctuation, for the quotes after 易曰.
    std::vector<std::pair<std::u32string, int>> m_lines;
};

} // namespace lumora::search
