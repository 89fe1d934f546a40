// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::search {

// One syllable of a reading: its letters in ASCII ('v' for ü) and its tone
// (1–4; 0 for the neutral tone).
struct Syllable
{
    std::string letters;
    int tone = 0;
};

// A reading with tone marks ("xiǎo xù") as syllables.
std::vector<Syllable> parsePinyin(std::u32string_view marked);

// Whether the text is spelled in pinyin at all: Latin letters (with or
// without tone marks), tone digits and separators only.
bool looksLikePinyin(std::u32string_view text);

// Whether the text spells the first syllables of the reading, whole:
// case-insensitive; tone marks or digits, where given, must agree; syllables
// joined or apart; ü written ü, v or u.
bool spellsReading(std::u32string_view text, const std::vector<Syllable>& reading);

} // namespace lumora::search
