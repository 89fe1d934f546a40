// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Pinyin.h"

#include <array>

namespace lumora::search {

namespace {

// A letter of typed or stored pinyin: its ASCII base ('v' for ü) and the tone
// its mark gives (0: no mark).
struct Letter
{
    char base = 0;
    int tone = 0;
};

constexpr std::array<std::pair<char, std::u32string_view>, 6> kMarkedVowels{{
    {'a', U"āáǎàĀÁǍÀ"},
    {'e', U"ēéěèĒÉĚÈ"},
    {'i', U"īíǐìĪÍǏÌ"},
    {'o', U"ōóǒòŌÓǑÒ"},
    {'u', U"ūúǔùŪÚǓÙ"},
    {'v', U"ǖǘǚǜǕǗǙǛ"},
}};

Letter letterOf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return {char(c), 0};
    if (c >= U'A' && c <= U'Z')
        return {char(c - U'A' + U'a'), 0};
    if (c == U'ü' || c == U'Ü')
        return {'v', 0};
    for (const auto& [base, marked] : kMarkedVowels) {
        const std::size_t at = marked.find(c);
        if (at != std::u32string_view::npos)
            return {base, int(at % 4) + 1};
    }
    return {};
}

bool isSeparator(char32_t c)
{
    return c == U' ' || c == U'\'' || c == U'-' || c == U'’' || c == 0x3000;
}

bool isToneDigit(char32_t c)
{
    return c >= U'0' && c <= U'5';
}

} // namespace

std::vector<Syllable> parsePinyin(std::u32string_view marked)
{
    std::vector<Syllable> syllables;
    Syllable current;
    for (const char32_t c : marked) {
        const Letter letter = letterOf(c);
        if (letter.base == 0) {
            if (!current.letters.empty())
                syllables.push_back(std::move(current));
            current = {};
            continue;
        }
        current.letters += letter.base;
        if (letter.tone != 0)
            current.tone = letter.tone;
    }
    if (!current.letters.empty())
        syllables.push_back(std::move(current));
    return syllables;
}

bool looksLikePinyin(std::u32string_view text)
{
    bool anyLetter = false;
    for (const char32_t c : text) {
        if (letterOf(c).base != 0)
            anyLetter = true;
        else if (!isToneDigit(c) && !isSeparator(c))
            return false;
    }
    return anyLetter;
}

bool spellsReading(std::u32string_view text, const std::vector<Syllable>& reading)
{
    std::size_t at = 0;
    std::size_t matched = 0;
    for (const Syllable& syllable : reading) {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
        if (at == text.size())
            break;
        for (const char stored : syllable.letters) {
            if (at == text.size())
                return false;
            const Letter typed = letterOf(text[at++]);
            const bool same = typed.base == stored || (typed.base == 'u' && stored == 'v');
            if (!same || (typed.tone != 0 && typed.tone != syllable.tone))
                return false;
        }
        if (at < text.size() && isToneDigit(text[at])) {
            const int tone = int(text[at++] - U'0');
            if (tone != syllable.tone && !(tone == 5 && syllable.tone == 0))
                return false;
        }
        ++matched;
    }
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    return matched > 0 && at == text.size();
}

} // namespace lumora::search
