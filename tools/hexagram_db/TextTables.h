// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HexagramSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::tools {

// One row of table 卦名.
struct NameRow
{
    int number = 0; // King Wen, 1–64
    std::string code, name, traditionalName, fullName, traditionalFullName, pinyin, pinyinPlain,
        symbol;
    std::string leggeTitle; // table 卦名英文: "Khien", "Hsiâo Khû" …
};

// One row of table 经文: one passage of a hexagram.
struct PassageRow
{
    int number = 0;
    std::string kind; // 卦辞, 彖传, 大象, 爻辞, 小象, 用辞, 用辞小象, 文言
    int line = 0;     // 1 (bottom) … 6 for 爻辞 and 小象, 0 otherwise
    std::string simplified, traditional, english;
    int order = 0; // reading order within the hexagram, from 1
};

// The tables that join 卦象 in the shipped database; the trigrams are their
// source table as it stands (key 编码, 先天数 a number).
struct TextTables
{
    std::vector<NameRow> names;
    std::vector<PassageRow> passages;
    HexagramSource trigrams;
};

// Reads the verified texts (hexagrams.json), Legge's English keyed by King Wen
// number (legge.json) and the trigram table (a TSV as HexagramSource reads it).
// Throws SourceError on a source that lacks a hexagram, a field or a trigram,
// or whose full name does not follow from its trigrams.
TextTables readTextTables(const std::filesystem::path& hexagramsJson,
                          const std::filesystem::path& leggeJson,
                          const std::filesystem::path& trigramsTsv);

} // namespace lumora::tools
