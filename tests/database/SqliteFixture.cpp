#include "SqliteFixture.h"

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

std::filesystem::path freshTestDir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(LUMORA_TEST_TMP) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace lumora::test
