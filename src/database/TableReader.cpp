// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/TableReader.h"

#include <sqlite3.h>

#include <cstring>

namespace lumora::database {

TableReader::TableReader(sqlite3* db, const char* table, std::vector<std::string>& missing)
    : m_table(table), m_missing(missing)
{
    const std::string sql = std::string("SELECT * FROM ") + table;
    if (db == nullptr || sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_missing.emplace_back(table);
    }
}

TableReader::~TableReader()
{
    sqlite3_finalize(m_stmt);
}

bool TableReader::next()
{
    return m_stmt != nullptr && sqlite3_step(m_stmt) == SQLITE_ROW;
}

std::string TableReader::text(const char* column)
{
    const int index = columnIndex(column);
    const auto* value = index < 0 ? nullptr : sqlite3_column_text(m_stmt, index);
    if (value == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(value),
                       std::size_t(sqlite3_column_bytes(m_stmt, index)));
}

int TableReader::number(const char* column)
{
    const int index = columnIndex(column);
    return index < 0 ? 0 : sqlite3_column_int(m_stmt, index);
}

int TableReader::columnIndex(const char* column)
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

} // namespace lumora::database
