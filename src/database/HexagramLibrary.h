// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/ClassicTexts.h"
#include "database/PassageKind.h"
#include "model/HexagramCode.h"

#include <filesystem>
#include <memory>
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
    std::string leggeTitle;          // table 卦名英文: Legge's "Khien"; empty without it
};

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

struct LazyClassicTexts;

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

    // The other wings, the commentaries and the rest of Legge's English, read
    // from the library's file the first time they are asked for (nothing at
    // start needs them) and kept; safe to call from any thread. A library not
    // read from a file has none, and names every table of them missing.
    const ClassicTexts& classic() const;

private:
    friend HexagramLibrary loadHexagramLibrary(const std::filesystem::path& databaseFile);
    std::shared_ptr<LazyClassicTexts> m_classic;
};

// Reads the tables from the database file. Never throws: a missing file,
// table or column gives what there is and is named in missing; a field that
// is not text reads as its text form.
HexagramLibrary loadHexagramLibrary(const std::filesystem::path& databaseFile);

} // namespace lumora::database
