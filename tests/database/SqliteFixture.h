#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// Runs SQL on a fresh SQLite file at the path (replaced when present).
void writeSqliteFile(const std::filesystem::path& path, const std::string& sql);

// A fresh, empty directory for one test's files.
std::filesystem::path freshTestDir(const std::string& name);

} // namespace lumora::test
