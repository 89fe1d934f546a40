// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/HexagramRecord.h"
#include "model/HexagramCode.h"

#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora::database {

// A field read from the database whose storage class is neither TEXT nor NULL.
class DataTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct SearchRow
{
    std::string name;         // 名称
    model::HexagramCode code; // 编码
};

// The read-only connection to the hexagram database (table 卦象) and its three
// queries. Every query binds its input; nothing typed reaches the SQL text.
class HexagramDatabase
{
public:
    HexagramDatabase() = default;
    ~HexagramDatabase();
    HexagramDatabase(const HexagramDatabase&) = delete;
    HexagramDatabase& operator=(const HexagramDatabase&) = delete;

    // Replaces the connection when the file opens as a database with the table;
    // on failure the previous connection stays in use and false is returned.
    bool open(const std::string& path);
    // The connection to the file as it is now: kept when the path names the
    // file already open, unchanged (same device and inode, size, modification
    // and change times), opened anew as open() does otherwise. A file that was
    // deleted, replaced or written since fails or opens exactly as open() would.
    bool refresh(const std::string& path);
    void close();
    bool isOpen() const;

    // Rows whose 名称 contains the text (matched literally), in id order.
    // Throws DataTypeError.
    std::vector<SearchRow> searchHexagrams(const std::string& searchText);
    // Name and line statements of the first row with the code; empty texts
    // without such a row. Throws DataTypeError.
    HexagramRecord lookupLineTexts(const model::HexagramCode& code);
    // 卦辞 + "\r\n\r\n" + 卦象 of the first row with the code. Throws DataTypeError.
    std::string lookupJudgementAndImage(const model::HexagramCode& code);

private:
    // What stat() says of a file; equal when nothing has touched it.
    struct FileIdentity
    {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified = 0, changed = 0; // times in nanoseconds
        bool operator==(const FileIdentity&) const = default;
    };
    static bool identify(const std::string& path, FileIdentity& identity);

    sqlite3* m_db = nullptr;
    std::string m_path;
    FileIdentity m_identity;
    // The search, prepared when the file is opened; null when the table lacks
    // its columns.
    sqlite3_stmt* m_search = nullptr;
};

} // namespace lumora::database
