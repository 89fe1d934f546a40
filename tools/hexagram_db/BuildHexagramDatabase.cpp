// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the shipped hexagram database from its text sources:
//   lumora-build-hexagram-db SOURCE_TSV HEXAGRAMS_JSON LEGGE_JSON TRIGRAMS_TSV
//       WINGS_JSON COMMENTARY_JSON BENYI_JSON LEGGE_APPENDICES_JSON LEGGE_PARAGRAPHS_TSV
//       OUTPUT_DB
// Table 卦象 comes from SOURCE_TSV: column "id" becomes the integer key, every
// other column a TEXT column. Tables 卦名, 经文 and 八卦 come from the verified
// texts, Legge's English and the trigram table; the tables of the other wings,
// the two commentaries and the rest of Legge's English from their sources. The
// file is written beside the output and renamed over it, so a failed build
// never leaves a half-written database behind.
#include "ClassicTables.h"
#include "HexagramSource.h"
#include "TextTables.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string quoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void check(sqlite3* db, int rc, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const std::string& sql, const char* what)
{
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), what);
}

// A prepared insert; bind() then step() per row.
class Insert
{
public:
    Insert(sqlite3* db, const std::string& sql) : m_db(db)
    {
        check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr), "prepare insert");
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& text(int index, const std::string& value)
    {
        sqlite3_bind_text(m_stmt, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& number(int index, long long value)
    {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    void step()
    {
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        check(m_db, rc, "insert");
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// A table of the text source as it stands: each column of the type typeOf
// gives it; INTEGER columns hold the number their text reads.
void writeTable(sqlite3* db, const std::string& table, const lumora::tools::HexagramSource& source,
                const std::function<const char*(const std::string&)>& typeOf)
{
    std::string create = "CREATE TABLE " + table + " (";
    std::string insert = "INSERT INTO " + table + " VALUES (";
    std::vector<bool> numeric;
    for (std::size_t i = 0; i < source.columns.size(); ++i) {
        const std::string type = typeOf(source.columns[i]);
        create += (i ? ", " : "") + quoteIdentifier(source.columns[i]) + " " + type;
        insert += i ? ", ?" : "?";
        numeric.push_back(type.starts_with("INTEGER"));
    }
    exec(db, create + ")", "create table");
    Insert rows(db, insert + ")");
    for (const auto& row : source.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (numeric[i])
                rows.number(int(i + 1), std::stoll(row[i]));
            else
                rows.text(int(i + 1), row[i]);
        }
        rows.step();
    }
}

void writeTextTables(sqlite3* db, const lumora::tools::TextTables& tables)
{
    exec(db,
         "CREATE TABLE 卦名 (卦序 INTEGER PRIMARY KEY, 编码 TEXT, 名称 TEXT, 繁体名称 TEXT, "
         "全名 TEXT, 繁体全名 TEXT, 拼音 TEXT, 拼音无调 TEXT, 符号 TEXT)",
         "create 卦名");
    Insert name(db, "INSERT INTO 卦名 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.names) {
        name.number(1, row.number)
            .text(2, row.code)
            .text(3, row.name)
            .text(4, row.traditionalName)
            .text(5, row.fullName)
            .text(6, row.traditionalFullName)
            .text(7, row.pinyin)
            .text(8, row.pinyinPlain)
            .text(9, row.symbol)
            .step();
    }

    // Legge's titles in a table of their own, so that 卦名 stays as it was.
    exec(db, "CREATE TABLE 卦名英文 (卦序 INTEGER PRIMARY KEY, 英文名称 TEXT)", "create 卦名英文");
    Insert title(db, "INSERT INTO 卦名英文 VALUES (?, ?)");
    for (const auto& row : tables.names)
        title.number(1, row.number).text(2, row.leggeTitle).step();

    exec(db,
         "CREATE TABLE 经文 (卦序 INTEGER, 类别 TEXT, 爻位 INTEGER, 简体 TEXT, 繁体 TEXT, "
         "英文 TEXT, 序 INTEGER)",
         "create 经文");
    Insert passage(db, "INSERT INTO 经文 VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.passages) {
        passage.number(1, row.number)
            .text(2, row.kind)
            .number(3, row.line)
            .text(4, row.simplified)
            .text(5, row.traditional)
            .text(6, row.english)
            .number(7, row.order)
            .step();
    }

    // The trigram table as it stands: 编码 the key, 先天数 a number.
    writeTable(db, "八卦", tables.trigrams, [](const std::string& column) {
        return column == "编码" ? "TEXT PRIMARY KEY" : column == "先天数" ? "INTEGER" : "TEXT";
    });
}

// The wings, the notes and the rest of Legge's English. Each table is keyed as
// it is read (WITHOUT ROWID: the key is the table, no index beside it), so a
// plain SELECT gives the rows in reading order.
void writeClassicTables(sqlite3* db, const lumora::tools::ClassicTables& tables)
{
    exec(db, "CREATE TABLE 传 (篇序 INTEGER PRIMARY KEY, 篇名 TEXT, 繁体篇名 TEXT, 英文篇名 TEXT)",
         "create 传");
    Insert book(db, "INSERT INTO 传 VALUES (?, ?, ?, ?)");
    for (const auto& row : tables.books)
        book.number(1, row.book)
            .text(2, row.title)
            .text(3, row.traditionalTitle)
            .text(4, row.englishTitle)
            .step();

    exec(db,
         "CREATE TABLE 传文 (篇序 INTEGER, 节 INTEGER, 章 INTEGER, 简体 TEXT, 繁体 TEXT, "
         "PRIMARY KEY (篇序, 节)) WITHOUT ROWID",
         "create 传文");
    Insert paragraph(db, "INSERT INTO 传文 VALUES (?, ?, ?, ?, ?)");
    for (const auto& row : tables.paragraphs)
        paragraph.number(1, row.book)
            .number(2, row.paragraph)
            .number(3, row.chapter)
            .text(4, row.simplified)
            .text(5, row.traditional)
            .step();

    exec(db,
         "CREATE TABLE 传文英文 (篇序 INTEGER, 节 INTEGER, 序 INTEGER, 章 INTEGER, 段 TEXT, "
         "英文 TEXT, PRIMARY KEY (篇序, 节, 序)) WITHOUT ROWID",
         "create 传文英文");
    Insert english(db, "INSERT INTO 传文英文 VALUES (?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.bookEnglish)
        english.number(1, row.book)
            .number(2, row.paragraph)
            .number(3, row.order)
            .number(4, row.chapter)
            .text(5, row.label)
            .text(6, row.english)
            .step();

    exec(db,
         "CREATE TABLE 卦传 (卦序 INTEGER, 篇序 INTEGER, 简体 TEXT, 繁体 TEXT, 释 TEXT, "
         "繁体释 TEXT, 英文 TEXT, PRIMARY KEY (卦序, 篇序)) WITHOUT ROWID",
         "create 卦传");
    Insert wing(db, "INSERT INTO 卦传 VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.hexagramWings)
        wing.number(1, row.number)
            .number(2, row.book)
            .text(3, row.simplified)
            .text(4, row.traditional)
            .text(5, row.gloss)
            .text(6, row.traditionalGloss)
            .text(7, row.english)
            .step();

    exec(db,
         "CREATE TABLE 注 (注家 TEXT, 卦序 INTEGER, 序 INTEGER, 类别 TEXT, 爻位 INTEGER, "
         "位置 INTEGER, 简体 TEXT, 繁体 TEXT, 别本 TEXT, PRIMARY KEY (注家, 卦序, 序)) "
         "WITHOUT ROWID",
         "create 注");
    Insert note(db, "INSERT INTO 注 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.notes)
        note.text(1, row.commentator)
            .number(2, row.number)
            .number(3, row.order)
            .text(4, row.kind)
            .number(5, row.line)
            .number(6, row.position)
            .text(7, row.simplified)
            .text(8, row.traditional)
            .text(9, row.otherWitness)
            .step();

    exec(db,
         "CREATE TABLE 本义异文 (卦序 INTEGER, 序 INTEGER, 行 INTEGER, 底本 TEXT, 校本 TEXT, "
         "旁证一 TEXT, 旁证二 TEXT, 类 TEXT, 定 TEXT, PRIMARY KEY (卦序, 序, 行)) WITHOUT ROWID",
         "create 本义异文");
    Insert variant(db, "INSERT INTO 本义异文 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.variants)
        variant.number(1, row.number)
            .number(2, row.order)
            .number(3, row.row)
            .text(4, row.base)
            .text(5, row.other)
            .text(6, row.firstWitness)
            .text(7, row.secondWitness)
            .text(8, row.kind)
            .text(9, row.final)
            .step();

    exec(db,
         "CREATE TABLE 经文英文 (卦序 INTEGER, 类别 TEXT, 爻位 INTEGER, 段 INTEGER, 序 INTEGER, "
         "章 INTEGER, 节 INTEGER, 英文 TEXT, PRIMARY KEY (卦序, 类别, 爻位, 序)) WITHOUT ROWID",
         "create 经文英文");
    Insert passage(db, "INSERT INTO 经文英文 VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& row : tables.passageEnglish)
        passage.number(1, row.number)
            .text(2, row.kind)
            .number(3, row.line)
            .number(4, row.paragraph)
            .number(5, row.order)
            .number(6, row.chapter)
            .number(7, row.leggeParagraph)
            .text(8, row.english)
            .step();
}

void writeDatabase(const lumora::tools::HexagramSource& source,
                   const lumora::tools::TextTables& tables,
                   const lumora::tools::ClassicTables& classic, const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + path + ": " + message);
    }
    try {
        exec(db, "PRAGMA journal_mode=OFF; BEGIN", "begin");
        writeTable(db, "卦象", source, [](const std::string& column) {
            return column == "id" ? "INTEGER PRIMARY KEY" : "TEXT";
        });
        writeTextTables(db, tables);
        writeClassicTables(db, classic);
        // No index on 编码: 64 rows scan faster than a larger schema parses at
        // every open.
        exec(db, "COMMIT", "commit");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 11) {
        std::cerr << "usage: " << argv[0]
                  << " SOURCE_TSV HEXAGRAMS_JSON LEGGE_JSON TRIGRAMS_TSV WINGS_JSON "
                     "COMMENTARY_JSON BENYI_JSON LEGGE_APPENDICES_JSON LEGGE_PARAGRAPHS_TSV "
                     "OUTPUT_DB\n";
        return 2;
    }
    const std::filesystem::path output = argv[10];
    const std::filesystem::path scratch = output.string() + ".part";
    try {
        const auto source = lumora::tools::readHexagramSource(argv[1]);
        const auto tables = lumora::tools::readTextTables(argv[2], argv[3], argv[4]);
        const auto classic = lumora::tools::readClassicTables(
            {argv[2], argv[5], argv[6], argv[7], argv[8], argv[9]});
        std::filesystem::remove(scratch);
        writeDatabase(source, tables, classic, scratch.string());
        std::filesystem::rename(scratch, output);
    } catch (const std::exception& e) {
        std::error_code ignored; // the scratch file is ours; a failed removal changes nothing
        std::filesystem::remove(scratch, ignored);
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
