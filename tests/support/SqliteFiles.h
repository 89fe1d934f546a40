// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// Runs SQL on a fresh SQLite file at the path (replaced when present).
void writeSqliteFile(const std::filesystem::path& path, const std::string& sql);

} // namespace lumora::test
