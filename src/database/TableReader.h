// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora::database {

// The rows of one table, read by column name; a column the table lacks reads
// as empty text and 0, and is named in missing once ("经文.英文"); a table
// that cannot be read gives no rows and is named in missing ("经文").
class TableReader
{
public:
    // db may be null: the table is then missing.
    TableReader(sqlite3* db, const char* table, std::vector<std::string>& missing);
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    bool next();
    // A field that is not text reads as its text form.
    std::string text(const char* column);
    int number(const char* column);

private:
    // Found once per column: the callers name their columns by literals, so
    // the pointer is the key.
    int columnIndex(const char* column);

    std::string m_table;
    std::vector<std::string>& m_missing;
    std::vector<std::pair<const char*, int>> m_columns;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace lumora::database
