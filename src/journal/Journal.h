// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace lumora::journal {

// What an import added; a failed import adds nothing.
struct ImportCounts
{
    int imported = 0;
    int skipped = 0; // already present (same uid)
};

// The journal of readings: one SQLite file in WAL mode with a schema version
// (PRAGMA user_version) that later versions migrate step by step. The file is
// never overwritten, truncated or recreated: a file that is not a journal, is
// damaged, or was written by a newer Lumora is left exactly as it is and the
// journal stays unavailable (or read only) with a message. Opening is tried
// again by every operation while it has not succeeded, so that a journal
// locked by another program becomes usable once it is free.
class Journal
{
public:
    // The schema this build writes.
    static constexpr int kSchemaVersion = 2;

    explicit Journal(std::filesystem::path file);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // $XDG_DATA_HOME/Lumora/journal.db, $XDG_DATA_HOME defaulting to ~/.local/share.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return m_file; }
    // Opens the file unless open; false with problem() when it cannot be used.
    bool open();
    bool isOpen() const { return m_db != nullptr; }
    bool isWritable() const { return m_db != nullptr && !m_readOnly; }
    // Why the journal is unavailable or read only; empty when all is well.
    const std::string& problem() const { return m_problem; }

    // Saves a new reading in one transaction; fills in its id (and its uid
    // when empty). Every change fails with a message for the user.
    Result<void> save(JournalEntry& entry);
    // Newest first.
    std::vector<JournalEntry> entries();
    // The same readings in the same order, one at a time: an export of the
    // whole journal holds no more than one in memory.
    Result<void> readEntries(const EntrySink& each);
    Result<void> updateNotes(std::int64_t id, const std::string& notes);
    // The moment a reading is read at, given later (a cast by hand, or a
    // reading of an older journal that has none).
    Result<void> setMoment(std::int64_t id, std::int64_t momentMs, const std::string& zone);
    Result<void> remove(const std::vector<std::int64_t>& ids);
    // All in one transaction; a reading whose uid is present is skipped.
    // Entries must be valid (see JournalJson).
    Result<ImportCounts> importEntries(const std::vector<JournalEntry>& entries);
    // The same for readings as they come: readAll hands each to the sink it is
    // given; when it fails, or a reading cannot be written, nothing is added.
    Result<ImportCounts> importEntries(const EntrySource& readAll);

private:
    bool openFile();
    bool checkAndMigrate();
    Result<void> writable();
    // The last SQLite error of the file, said for the user; what names the
    // operation that met it.
    Failure<std::string> failure(const std::string& what);
    // The file is damaged and left as it is.
    std::string damagedMessage() const;
    void closeConnection();

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    // The schema of the open file's rows: this build's, or an older one's
    // that could only be read.
    std::int64_t m_schemaVersion = kSchemaVersion;
    std::string m_problem;
};

} // namespace lumora::journal
