// Builds the shipped hexagram database from its text sources:
//   lumora-build-hexagram-db SOURCE_TSV HEXAGRAMS_JSON LEGGE_JSON TRIGRAMS_TSV OUTPUT_DB
// Table 卦象 comes from SOURCE_TSV: column "id" becomes the integer key, every
// other column a TEXT column. Tables 卦名, 经文 and 八卦 come from the verified
// texts, Legge's English and the trigram table. The file is written beside the
// output and renamed over it, so a failed build never leaves a half-written
// database behind.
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

void writeDatabase(const lumora::tools::HexagramSource& source,
                   const lumora::tools::TextTables& tables, const std::string& path)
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
    if (argc != 6) {
        std::cerr << "usage: " << argv[0]
                  << " SOURCE_TSV HEXAGRAMS_JSON LEGGE_JSON TRIGRAMS_TSV OUTPUT_DB\n";
        return 2;
    }
    const std::filesystem::path output = argv[5];
    const std::filesystem::path scratch = output.string() + ".part";
    try {
        const auto source = lumora::tools::readHexagramSource(argv[1]);
        const auto tables = lumora::tools::readTextTables(argv[2], argv[3], argv[4]);
        std::filesystem::remove(scratch);
        writeDatabase(source, tables, scratch.string());
        std::filesystem::rename(scratch, output);
    } catch (const std::exception& e) {
        std::error_code ignored; // the scratch file is ours; a failed removal changes nothing
        std::filesystem::remove(scratch, ignored);
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
