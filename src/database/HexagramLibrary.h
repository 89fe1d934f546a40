// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::database {

// One row of table 卦名.
struct HexagramEntry
{
    int number = 0; // King Wen, 1–64
    model::HexagramCode code;
    std::string name;
    std::string traditionalName;
    std::string fullName;            // 乾为天, 天水讼 …
    std::string traditionalFullName; // 乾為天, 天水訟 …
    std::string pinyin;              // with tone marks: "xiǎo xù"
    std::string pinyinPlain;         // without: "xiao xu"
    std::string symbol;              // U+4DC0 …
};

// The kinds of text in table 经文, in their reading order.
enum class PassageKind
{
    Judgement,  // 卦辞
    Tuan,       // 彖传
    GreatImage, // 大象
    LineText,   // 爻辞
    SmallImage, // 小象
    UseText,    // 用辞: 用九 / 用六
    UseImage,   // 用辞小象
    Wenyan,     // 文言
};

// The 类别 text of a kind ("卦辞" …).
std::string_view passageKindName(PassageKind kind);

// One passage of table 经文.
struct Passage
{
    int number = 0; // King Wen number of its hexagram
    PassageKind kind = PassageKind::Judgement;
    int line = 0; // 1 (bottom) … 6 for a line text or its small image, 0 otherwise
    std::string simplified;
    std::string traditional;
    std::string english; // Legge's; empty where he has none
};

// One row of table 八卦.
struct TrigramFacts
{
    std::string code; // three characters, bottom line first
    std::string name, traditionalName;
    std::string symbol;                          // ☰ …
    std::string image, traditionalImage;         // 象: 天, 泽 …
    std::string nature, traditionalNature;       // 性: 健, 说 …
    std::string family, traditionalFamily;       // 家人: 父, 少女 …
    std::string direction, traditionalDirection; // 方位, after heaven: 西北 …
    int earlierHeavenNumber = 0;                 // 先天数: 乾 1 … 坤 8
};

// The name, text and trigram tables of the hexagram database, read once.
struct HexagramLibrary
{
    std::vector<HexagramEntry> entries; // by King Wen number
    std::vector<Passage> passages;      // by hexagram, then reading order
    std::vector<TrigramFacts> trigrams; // by earlier-heaven number
    // Tables ("经文") or columns ("经文.英文") that the file lacks; empty for a
    // complete database.
    std::vector<std::string> missing;

    // Null when there is no such hexagram or trigram.
    const HexagramEntry* entry(int number) const;
    const HexagramEntry* entryByCode(const model::HexagramCode& code) const;
    const TrigramFacts* trigram(std::string_view code) const;
    // The passages of one hexagram in reading order.
    std::vector<const Passage*> passagesOf(int number) const;
};

// Reads the tables from the database file. Never throws: a missing file,
// table or column gives what there is and is named in missing; a field that
// is not text reads as its text form.
HexagramLibrary loadHexagramLibrary(const std::filesystem::path& databaseFile);

} // namespace lumora::database
