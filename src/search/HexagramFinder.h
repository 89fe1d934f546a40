// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"
#include "search/Pinyin.h"
#include "search/ScriptFolding.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumora::search {

// What the finder knows of one hexagram.
struct HexagramNames
{
    int number = 0; // King Wen
    model::HexagramCode code;
    std::string name, traditionalName, fullName, traditionalFullName, pinyin;
    std::string leggeTitle; // "Khien", "Hsiâo Khû"; empty when the database has none
};

// Finds hexagrams by every reading of a text beside the short name itself:
// pinyin, traditional characters, the full name or a part of it, the King Wen
// number (6, ６, 第6, 第六), the hexagram symbol, the six-character line code,
// Legge's title (Khien, Kun, Hsiao Khu: his marks may be left out, Ȝ typed as
// ts; whole words from the first; in small letters only where no pinyin reads
// the text, so that li stays 离) and a name as the English interface
// lists it ("讼 sòng · Sung": the name before the first blank).
// The text is cleaned first (control characters dropped, trimmed) and loses
// its first 卦, as the name search does. Every reading counts; the hexagrams
// come in King Wen order, each once.
class HexagramFinder
{
public:
    explicit HexagramFinder(std::vector<HexagramNames> hexagrams);

    std::vector<const HexagramNames*> find(std::string_view text) const;

private:
    struct Known
    {
        HexagramNames names;
        std::u32string name, traditionalName, fullName, traditionalFullName;
        std::vector<Syllable> reading;
        std::vector<std::string> leggeWords; // folded: "hsiao", "khu"
    };

    void addByName(std::u32string_view text, std::vector<bool>& found) const;
    void addByNumber(std::u32string_view text, std::vector<bool>& found) const;
    void addBySymbols(std::u32string_view text, std::vector<bool>& found) const;
    void addByCode(std::u32string_view text, std::vector<bool>& found) const;
    void addByPinyin(std::u32string_view text, std::vector<bool>& found) const;
    void addByLegge(std::u32string_view text, std::vector<bool>& found) const;
    void addByListedName(std::u32string_view text, std::vector<bool>& found) const;

    std::vector<Known> m_known; // King Wen order
    ScriptFolding m_folding;
    std::size_t m_longestName = 0; // in characters, of any name in either script
};

} // namespace lumora::search
