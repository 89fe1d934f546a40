// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/HexagramDatabase.h"

#include "database/SqliteFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace lumora::database {

namespace {

struct StatementDeleter
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct StatementResetter
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_reset(stmt); }
};

// instr() matches the text literally, byte for byte: no character of it has a
// wildcard meaning. The empty text matches every row with a name.
constexpr const char* kSearchSql =
    "SELECT 名称, 编码 FROM 卦象 WHERE instr(名称, ?1) > 0 ORDER BY id";

// A statement that could not be prepared is empty: the query "cannot run" and
// gives no rows, without a message.
Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return {};
    return Statement(stmt);
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text)
{
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool nextRow(sqlite3_stmt* stmt)
{
    return stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW;
}

// The index of the column with the name, compared byte for byte; -1 when the
// statement has no such column.
int columnIndex(sqlite3_stmt* stmt, const char* column)
{
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        if (name != nullptr && std::strcmp(name, column) == 0)
            return i;
    }
    return -1;
}

// Reads a field of the current row from the column found by columnIndex.
// A missing column gives the empty text; so does NULL.
std::string readColumn(sqlite3_stmt* stmt, int index, const char* column)
{
    if (index < 0)
        return {};
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
    }
    default:
        throw DataTypeError(std::string("数据类型不匹配：") + column);
    }
}

// Reads a field of the current row by its column name.
std::string readField(sqlite3_stmt* stmt, const char* column)
{
    return readColumn(stmt, columnIndex(stmt, column), column);
}

// Bottom line first, as the record keeps them.
constexpr const char* kLineColumns[6] = {"初爻爻辞", "二爻爻辞", "三爻爻辞",
                                         "四爻爻辞", "五爻爻辞", "上爻爻辞"};

} // namespace

HexagramDatabase::~HexagramDatabase()
{
    close();
}

bool HexagramDatabase::identify(const std::string& path, FileIdentity& identity)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    auto nanoseconds = [](const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; };
    identity = {static_cast<unsigned long long>(status.st_dev),
                static_cast<unsigned long long>(status.st_ino),
                static_cast<long long>(status.st_size), nanoseconds(status.st_mtim),
                nanoseconds(status.st_ctim)};
    return true;
}

bool HexagramDatabase::refresh(const std::string& path)
{
    FileIdentity now;
    if (m_db != nullptr && path == m_path && identify(path, now) && now == m_identity)
        return true;
    return open(path);
}

bool HexagramDatabase::open(const std::string& path)
{
    switchOffMemoryStatistics();
    // Taken before the file is opened: a file replaced in between then differs
    // at the next refresh and is opened again.
    FileIdentity identity;
    const bool identified = identify(path, identity);
    sqlite3* db = nullptr;
    // Read only and never created: a missing file must fail, not become an
    // empty database. Only the user-interface thread uses the connection, so
    // it goes without SQLite's mutexes (a search opens anew on every keystroke).
    const int rc =
        sqlite3_open_v2(immutableFileUri(path).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    // SQLite reads the file only when a statement needs it; preparing a query on
    // the table makes a file that is not a database, or lacks the table, fail
    // here. The search itself serves as that query, so the keystroke that opens
    // the file prepares only once; a table without the searched columns still
    // opens, and its search gives no rows.
    sqlite3_stmt* search = nullptr;
    bool usable = rc == SQLITE_OK;
    if (usable && sqlite3_prepare_v2(db, kSearchSql, -1, &search, nullptr) != SQLITE_OK) {
        search = nullptr;
        sqlite3_stmt* probe = nullptr;
        usable =
            sqlite3_prepare_v2(db, "SELECT 1 FROM 卦象 LIMIT 0", -1, &probe, nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
    }
    if (!usable) {
        sqlite3_close(db);
        return false;
    }
    close();
    m_db = db;
    m_search = search;
    m_path = identified ? path : std::string();
    m_identity = identity;
    return true;
}

void HexagramDatabase::close()
{
    sqlite3_finalize(m_search);
    m_search = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
    m_path.clear();
}

bool HexagramDatabase::isOpen() const
{
    return m_db != nullptr;
}

std::vector<SearchRow> HexagramDatabase::searchHexagrams(const std::string& searchText)
{
    std::vector<SearchRow> rows;
    if (m_search == nullptr)
        return rows;
    // Reset on every way out, so no read stays open between keystrokes.
    const std::unique_ptr<sqlite3_stmt, StatementResetter> stmt(m_search);
    bindText(stmt.get(), 1, searchText);
    // Found once for all rows: a row of the full list would otherwise compare
    // every column name again.
    const int nameColumn = columnIndex(stmt.get(), "名称");
    const int codeColumn = columnIndex(stmt.get(), "编码");
    while (nextRow(stmt.get())) {
        SearchRow row;
        row.name = readColumn(stmt.get(), nameColumn, "名称");
        row.code = model::HexagramCode(readColumn(stmt.get(), codeColumn, "编码"));
        rows.push_back(std::move(row));
    }
    return rows;
}

HexagramRecord HexagramDatabase::lookupLineTexts(const model::HexagramCode& code)
{
    Statement stmt = prepare(m_db, "SELECT 名称, 上爻爻辞, 五爻爻辞, 四爻爻辞, 三爻爻辞, 二爻爻辞, "
                                   "初爻爻辞 FROM 卦象 WHERE 编码 = ?1 ORDER BY id LIMIT 1");
    HexagramRecord record;
    if (!stmt)
        return record;
    bindText(stmt.get(), 1, code.text());
    if (!nextRow(stmt.get()))
        return record;
    record.name = readField(stmt.get(), "名称");
    // Read in the table's order, top line first.
    for (std::size_t i = record.statements.size(); i-- > 0;)
        record.statements[i] = readField(stmt.get(), kLineColumns[i]);
    return record;
}

std::string HexagramDatabase::lookupJudgementAndImage(const model::HexagramCode& code)
{
    Statement stmt =
        prepare(m_db, "SELECT 卦辞, 卦象 FROM 卦象 WHERE 编码 = ?1 ORDER BY id LIMIT 1");
    std::string judgement;
    std::string image;
    if (stmt) {
        bindText(stmt.get(), 1, code.text());
        if (nextRow(stmt.get())) {
            judgement = readField(stmt.get(), "卦辞");
            image = readField(stmt.get(), "卦象");
        }
    }
    return judgement + "\r\n\r\n" + image;
}

} // namespace lumora::database
