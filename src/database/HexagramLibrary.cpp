// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramLibrary.h"

#include "database/SqliteFile.h"
#include "database/TableReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace lumora::database {

namespace {

void readEntries(sqlite3* db, HexagramLibrary& library)
{
    TableReader rows(db, "卦名", library.missing);
    while (rows.next()) {
        HexagramEntry entry;
        entry.number = rows.number("卦序");
        entry.code = model::HexagramCode(rows.text("编码"));
        entry.name = rows.text("名称");
        entry.traditionalName = rows.text("繁体名称");
        entry.fullName = rows.text("全名");
        entry.traditionalFullName = rows.text("繁体全名");
        entry.pinyin = rows.text("拼音");
        entry.pinyinPlain = rows.text("拼音无调");
        entry.symbol = rows.text("符号");
        library.entries.push_back(std::move(entry));
    }
    std::stable_sort(library.entries.begin(), library.entries.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
}

// Legge's titles. A file without them shows the names with their pinyin
// alone, which is not worth a word in missing.
void readLeggeTitles(sqlite3* db, HexagramLibrary& library)
{
    std::vector<std::string> ignored;
    TableReader rows(db, "卦名英文", ignored);
    while (rows.next()) {
        for (HexagramEntry& entry : library.entries) {
            if (entry.number == rows.number("卦序"))
                entry.leggeTitle = rows.text("英文名称");
        }
    }
}

void readPassages(sqlite3* db, HexagramLibrary& library)
{
    struct Ordered
    {
        int order;
        Passage passage;
    };
    std::vector<Ordered> read;
    TableReader rows(db, "经文", library.missing);
    while (rows.next()) {
        const auto kind = passageKindNamed(rows.text("类别"));
        if (!kind)
            continue; // a kind of text this version does not know
        Passage passage;
        passage.number = rows.number("卦序");
        passage.kind = *kind;
        passage.line = rows.number("爻位");
        passage.simplified = rows.text("简体");
        passage.traditional = rows.text("繁体");
        passage.english = rows.text("英文");
        read.push_back({rows.number("序"), std::move(passage)});
    }
    std::stable_sort(read.begin(), read.end(), [](const Ordered& a, const Ordered& b) {
        return std::pair(a.passage.number, a.order) < std::pair(b.passage.number, b.order);
    });
    library.passages.reserve(read.size());
    for (Ordered& r : read)
        library.passages.push_back(std::move(r.passage));
}

void readTrigrams(sqlite3* db, HexagramLibrary& library)
{
    TableReader rows(db, "八卦", library.missing);
    while (rows.next()) {
        TrigramFacts facts;
        facts.code = rows.text("编码");
        facts.name = rows.text("名称");
        facts.traditionalName = rows.text("繁体名称");
        facts.symbol = rows.text("符号");
        facts.image = rows.text("象");
        facts.traditionalImage = rows.text("繁体象");
        facts.nature = rows.text("性");
        facts.traditionalNature = rows.text("繁体性");
        facts.family = rows.text("家人");
        facts.traditionalFamily = rows.text("繁体家人");
        facts.direction = rows.text("方位");
        facts.traditionalDirection = rows.text("繁体方位");
        facts.earlierHeavenNumber = rows.number("先天数");
        library.trigrams.push_back(std::move(facts));
    }
    std::stable_sort(
        library.trigrams.begin(), library.trigrams.end(),
        [](const auto& a, const auto& b) { return a.earlierHeavenNumber < b.earlierHeavenNumber; });
}

} // namespace

struct LazyClassicTexts
{
    std::filesystem::path file;
    std::once_flag once;
    ClassicTexts texts;
};

const HexagramEntry* HexagramLibrary::entry(int number) const
{
    for (const HexagramEntry& e : entries) {
        if (e.number == number)
            return &e;
    }
    return nullptr;
}

const HexagramEntry* HexagramLibrary::entryByCode(const model::HexagramCode& code) const
{
    for (const HexagramEntry& e : entries) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}

const TrigramFacts* HexagramLibrary::trigram(std::string_view code) const
{
    for (const TrigramFacts& t : trigrams) {
        if (t.code == code)
            return &t;
    }
    return nullptr;
}

std::vector<const Passage*> HexagramLibrary::passagesOf(int number) const
{
    std::vector<const Passage*> found;
    const auto first = std::lower_bound(passages.begin(), passages.end(), number,
                                        [](const Passage& p, int n) { return p.number < n; });
    for (auto it = first; it != passages.end() && it->number == number; ++it)
        found.push_back(&*it);
    return found;
}

const ClassicTexts& HexagramLibrary::classic() const
{
    if (!m_classic) {
        static const ClassicTexts none = loadClassicTexts({});
        return none;
    }
    std::call_once(m_classic->once,
                   [this] { m_classic->texts = loadClassicTexts(m_classic->file); });
    return m_classic->texts;
}

HexagramLibrary loadHexagramLibrary(const std::filesystem::path& databaseFile)
{
    HexagramLibrary library;
    library.m_classic = std::make_shared<LazyClassicTexts>();
    library.m_classic->file = databaseFile;
    switchOffMemoryStatistics();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(immutableFileUri(databaseFile.string()).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr; // every table is then missing
    }
    readEntries(db, library);
    readLeggeTitles(db, library);
    readPassages(db, library);
    readTrigrams(db, library);
    sqlite3_close(db);
    return library;
}

} // namespace lumora::database
