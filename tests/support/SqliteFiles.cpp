// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SqliteFiles.h"

#include <sqlite3.h>

#include <stdexcept>

namespace lumora::test {

void writeSqliteFile(const std::filesystem::path& path, const std::string& sql)
{
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create fixture");
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + message);
}

} // namespace lumora::test
