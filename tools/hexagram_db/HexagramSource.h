// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumora::tools {

class SourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text source of the hexagram database: a header row of column names, then
// one row per hexagram. Fields are tab-separated; \n, \t and \\ inside a field
// stand for a line break, a tab and a backslash.
struct HexagramSource
{
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Throws SourceError when the file cannot be read or a row does not have one
// field per column.
HexagramSource readHexagramSource(const std::filesystem::path& path);

std::string unescapeField(const std::string& field);

} // namespace lumora::tools
