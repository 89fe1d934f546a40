// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumora::search {

// The key a character of the texts or of a query is found by: its simplified
// form as the texts pair the scripts, then the printed form of a variant that
// readers type (variantCharacters). 龍 and 龙 share a key, so do 無 and 无.
//
// A traditional character takes the simplified form the texts convert it to
// when every text that converts it agrees on that form and converts it more
// often than the texts leave it as it is (a simplified text showing the
// character itself counts as leaving it): 於 is 于 although one note leaves
// it; 乾, which the texts keep (乾卦) and twice write 干 (噬乾肉), keeps its
// own key, and so does 巳, which stands for 已 and for 己.
class TextFolding
{
public:
    // A simplified text and its traditional form, position by position.
    // Texts of different lengths pair nothing.
    void addPair(std::u32string_view simplified, std::u32string_view traditional);
    // Settles the keys from the pairs added; call after the last.
    void settle();

    char32_t key(char32_t c) const;

private:
    struct Votes
    {
        char32_t simplified = 0; // what the converting texts give
        bool disagree = false;
        std::uint32_t converted = 0, kept = 0;
    };
    std::unordered_map<char32_t, Votes> m_votes; // by traditional character
    std::unordered_map<char32_t, char32_t> m_keys;
    // The keys of the basic plane, looked up by index once settled.
    std::vector<char32_t> m_plane;
};

} // namespace lumora::search
