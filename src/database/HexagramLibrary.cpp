// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramLibrary.h"

#include "database/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace lumora::database {

namespace {

constexpr std::array<std::pair<PassageKind, std::string_view>, 8> kKindNames{{
    {PassageKind::Judgement, "卦辞"},
    {PassageKind::Tuan, "彖传"},
    {PassageKind::GreatImage, "大象"},
    {PassageKind::LineText, "爻辞"},
    {PassageKind::SmallImage, "小象"},
    {PassageKind::UseText, "用辞"},
    {PassageKind::UseImage, "用辞小象"},
    {PassageKind::Wenyan, "文言"},
}};

// The rows of one table, read by column name; a column the table lacks reads
// as empty text and 0, and is named in missing once.
class TableReader
{
public:
    TableReader(sqlite3* db, const char* table, std::vector<std::string>& missing)
        : m_table(table), m_missing(missing)
    {
        const std::string sql = std::string("SELECT * FROM ") + table;
        if (db == nullptr ||
            sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            m_missing.emplace_back(table);
        }
    }
    ~TableReader() { sqlite3_finalize(m_stmt); }
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    bool next() { return m_stmt != nullptr && sqlite3_step(m_stmt) == SQLITE_ROW; }

    std::string text(const char* column)
    {
        const int index = columnIndex(column);
        const auto* value = index < 0 ? nullptr : sqlite3_column_text(m_stmt, index);
        if (value == nullptr)
            return {};
        return std::string(reinterpret_cast<const char*>(value),
                           std::size_t(sqlite3_column_bytes(m_stmt, index)));
    }

    int number(const char* column)
    {
        const int index = columnIndex(column);
        return index < 0 ? 0 : sqlite3_column_int(m_stmt, index);
    }

private:
    // Found once per column: the callers name their columns by literals, so
    // the pointer is the key.
    int columnIndex(const char* column)
    {
        for (const auto& [name, index] : m_columns) {
            if (name == column)
                return index;
        }
        int index = -1;
        const int count = sqlite3_column_count(m_stmt);
        for (int i = 0; i < count && index < 0; ++i) {
            if (std::strcmp(sqlite3_column_name(m_stmt, i), column) == 0)
                index = i;
        }
        if (index < 0)
            m_missing.push_back(m_table + "." + column);
        m_columns.emplace_back(column, index);
        return index;
    }

    std::string m_table;
    std::vector<std::string>& m_missing;
    std::vector<std::pair<const char*, int>> m_columns;
    sqlite3_stmt* m_stmt = nullptr;
};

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
        const std::string kindName = rows.text("类别");
        const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(),
                                       [&](const auto& k) { return k.second == kindName; });
        if (kind == kKindNames.end())
            continue; // a kind of text this version does not know
        Passage passage;
        passage.number = rows.number("卦序");
        passage.kind = kind->first;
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

std::string_view passageKindName(PassageKind kind)
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return name;
    }
    return {};
}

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

HexagramLibrary loadHexagramLibrary(const std::filesystem::path& databaseFile)
{
    HexagramLibrary library;
    switchOffMemoryStatistics();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(immutableFileUri(databaseFile.string()).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr; // every table is then missing
    }
    readEntries(db, library);
    readPassages(db, library);
    readTrigrams(db, library);
    sqlite3_close(db);
    return library;
}

} // namespace lumora::database
