// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/SqliteFile.h"

#include <sqlite3.h>

namespace lumora::database {

// The database file as a URI with immutable=1: no file locks and no checks
// for other writers on each read. Nothing writes the file in place; an update
// puts a new file there by rename, which an open connection does not see (it
// keeps reading the file it opened), and the next keystroke opens the new one.
std::string immutableFileUri(const std::string& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // An absolute path gets an empty authority so that "//" cannot start one.
    std::string uri = !path.empty() && path.front() == '/' ? "file://" : "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?immutable=1";
}

void switchOffMemoryStatistics()
{
    // When something else started SQLite first the call fails, which is
    // ignored on purpose (only a little speed is lost).
    [[maybe_unused]] static const int result = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

} // namespace lumora::database
