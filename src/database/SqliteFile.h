// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::database {

// The database file as an SQLite URI that opens it read only, immutable: no
// file locks and no checks for other writers on each read.
std::string immutableFileUri(const std::string& path);

// SQLite's memory statistics take a global mutex on every allocation and no
// part of Lumora reads them. They can only be switched off before SQLite
// starts: every connection of Lumora calls this first. It runs once, also when
// two threads open their first connections at the same time.
void switchOffMemoryStatistics();

} // namespace lumora::database
