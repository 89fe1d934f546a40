#pragma once

#include <string>

namespace lumora::database {

// The database file as an SQLite URI that opens it read only, immutable: no
// file locks and no checks for other writers on each read.
std::string immutableFileUri(const std::string& path);

} // namespace lumora::database
