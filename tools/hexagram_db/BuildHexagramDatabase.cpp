// Builds the shipped hexagram database from its text source:
//   lumora-build-hexagram-db SOURCE_TSV OUTPUT_DB
// Column "id" becomes the integer key, every other column a TEXT column. The
// file is written beside the output and renamed over it, so a failed build
// never leaves a half-written database behind.
#include "HexagramSource.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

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

void writeDatabase(const lumora::tools::HexagramSource& source, const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + path + ": " + message);
    }
    try {
        std::string create = "CREATE TABLE 卦象 (";
        std::string insert = "INSERT INTO 卦象 VALUES (";
        for (std::size_t i = 0; i < source.columns.size(); ++i) {
            const std::string& column = source.columns[i];
            create += (i ? ", " : "") + quoteIdentifier(column) +
                      (column == "id" ? " INTEGER PRIMARY KEY" : " TEXT");
            insert += i ? ", ?" : "?";
        }
        create += ")";
        insert += ")";
        check(db, sqlite3_exec(db, "PRAGMA journal_mode=OFF; BEGIN", nullptr, nullptr, nullptr),
              "begin");
        check(db, sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), "create table");
        sqlite3_stmt* stmt = nullptr;
        check(db, sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr), "prepare insert");
        for (const auto& row : source.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (source.columns[i] == "id")
                    sqlite3_bind_int64(stmt, int(i + 1), std::stoll(row[i]));
                else
                    sqlite3_bind_text(stmt, int(i + 1), row[i].c_str(), int(row[i].size()),
                                      SQLITE_TRANSIENT);
            }
            const int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            if (rc != SQLITE_DONE) {
                sqlite3_finalize(stmt);
                check(db, rc, "insert");
            }
        }
        sqlite3_finalize(stmt);
        // No index on 编码: 64 rows scan faster than a larger schema parses at
        // every open.
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE_TSV OUTPUT_DB\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    const std::filesystem::path scratch = output.string() + ".part";
    try {
        const auto source = lumora::tools::readHexagramSource(argv[1]);
        std::filesystem::remove(scratch);
        writeDatabase(source, scratch.string());
        std::filesystem::rename(scratch, output);
    } catch (const std::exception& e) {
        std::error_code ignored; // the scratch file is ours; a failed removal changes nothing
        std::filesystem::remove(scratch, ignored);
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
