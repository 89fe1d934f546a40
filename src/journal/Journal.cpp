// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/Journal.h"

#include "base/Translation.h"
#include "journal/JournalLines.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace lumora::journal {

namespace {

// "Lumr": marks the file as a Lumora journal.
constexpr int kApplicationId = 0x4C756D72;
constexpr int kBusyTimeoutMs = 300;

// Schema steps: step n brings user_version n - 1 to n. Later versions append.
constexpr const char* kMigrations[] = {
    R"sql(
    CREATE TABLE reading (
        id INTEGER PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE,
        cast_at_ms INTEGER NOT NULL,
        cast_at TEXT NOT NULL,
        time_zone TEXT NOT NULL,
        question TEXT NOT NULL,
        method TEXT NOT NULL,
        line_values TEXT NOT NULL,
        line_tosses TEXT NOT NULL,
        primary_code TEXT NOT NULL,
        changed_code TEXT NOT NULL,
        lunar_date TEXT NOT NULL,
        notes TEXT NOT NULL DEFAULT ''
    );
    CREATE INDEX reading_by_time ON reading (cast_at_ms DESC, id DESC);
    )sql",
    // The moment each reading is read at. A reading cast in Lumora was read at
    // the moment of its cast; one cast by hand was cast elsewhere, at a time
    // nobody gave, and stays without one until the reader gives it.
    R"sql(
    ALTER TABLE reading ADD COLUMN moment_ms INTEGER;
    ALTER TABLE reading ADD COLUMN moment_zone TEXT NOT NULL DEFAULT '';
    UPDATE reading SET moment_ms = cast_at_ms, moment_zone = time_zone WHERE method <> 'hand';
    )sql",
};
static_assert(std::size(kMigrations) == Journal::kSchemaVersion);

constexpr const char* kColumns = "id, uid, cast_at_ms, cast_at, time_zone, question, method, "
                                 "line_values, line_tosses, primary_code, changed_code, "
                                 "lunar_date, notes, moment_ms, moment_zone";
// A journal of the first schema that cannot be migrated (a file only to be
// read) is shown without moments.
constexpr const char* kFirstSchemaColumns =
    "id, uid, cast_at_ms, cast_at, time_zone, question, method, line_values, line_tosses, "
    "primary_code, changed_code, lunar_date, notes, NULL, ''";

struct StatementDeleter
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return {};
    return Statement(stmt);
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text)
{
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Valid until the statement steps on.
std::string_view columnView(sqlite3_stmt* stmt, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return text
               ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)))
               : std::string_view();
}

std::string columnText(sqlite3_stmt* stmt, int index)
{
    return std::string(columnView(stmt, index));
}

// The first column of the first row as an integer; -1 when it cannot be read.
std::int64_t pragmaNumber(sqlite3* db, const char* sql)
{
    Statement stmt = prepare(db, sql);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int64(stmt.get(), 0);
}

bool execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool startsLikeSqlite(const std::filesystem::path& file)
{
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                         'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::equal(header, header + 16, kHeader);
}

// Without any write permission, or not writable by this user.
bool madeReadOnly(const std::filesystem::path& file)
{
    struct stat info = {};
    if (::stat(file.c_str(), &info) != 0)
        return false; // what cannot be seen is for SQLite to report
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// Committed readings not yet in the file itself.
bool hasWal(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

// "file:" and the path, every byte but the plainest percent-encoded.
std::string fileUri(const std::filesystem::path& file)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

// Rolls back an open transaction on every way out that did not commit.
class Transaction
{
public:
    explicit Transaction(sqlite3* db) : m_db(db) { m_started = execute(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (m_started && !m_committed)
            execute(m_db, "ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool started() const { return m_started; }
    bool commit()
    {
        m_committed = execute(m_db, "COMMIT");
        return m_committed;
    }

private:
    sqlite3* m_db;
    bool m_started = false;
    bool m_committed = false;
};

void readEntry(sqlite3_stmt* stmt, JournalEntry& entry)
{
    entry.id = sqlite3_column_int64(stmt, 0);
    entry.uid = columnText(stmt, 1);
    entry.castAtMs = sqlite3_column_int64(stmt, 2);
    entry.castAt = columnText(stmt, 3);
    entry.timeZone = columnText(stmt, 4);
    entry.question = columnText(stmt, 5);
    entry.method = columnText(stmt, 6);
    entry.lines = linesFromText(columnView(stmt, 7), columnView(stmt, 8));
    entry.primaryCode = model::HexagramCode(columnText(stmt, 9));
    entry.changedCode = model::HexagramCode(columnText(stmt, 10));
    entry.lunarDate = columnText(stmt, 11);
    entry.notes = columnText(stmt, 12);
    if (sqlite3_column_type(stmt, 13) == SQLITE_INTEGER) {
        entry.momentMs = sqlite3_column_int64(stmt, 13);
        entry.momentZone = columnText(stmt, 14);
    }
}

// Binds every column but id and notes' default, from ?1 (uid) on.
void bindEntry(sqlite3_stmt* stmt, const JournalEntry& entry)
{
    bindText(stmt, 1, entry.uid);
    sqlite3_bind_int64(stmt, 2, entry.castAtMs);
    bindText(stmt, 3, entry.castAt);
    bindText(stmt, 4, entry.timeZone);
    bindText(stmt, 5, entry.question);
    bindText(stmt, 6, entry.method);
    bindText(stmt, 7, valuesText(entry.lines));
    bindText(stmt, 8, tossesText(entry.lines));
    bindText(stmt, 9, entry.primaryCode.text());
    bindText(stmt, 10, entry.changedCode.text());
    bindText(stmt, 11, entry.lunarDate);
    bindText(stmt, 12, entry.notes);
    if (entry.momentMs) {
        sqlite3_bind_int64(stmt, 13, *entry.momentMs);
        bindText(stmt, 14, entry.momentZone);
    } else {
        sqlite3_bind_null(stmt, 13);
        bindText(stmt, 14, std::string());
    }
}

constexpr const char* kInsert =
    "INSERT INTO reading (uid, cast_at_ms, cast_at, time_zone, question, method, line_values, "
    "line_tosses, primary_code, changed_code, lunar_date, notes, moment_ms, moment_zone) VALUES "
    "(coalesce(nullif(?1, ''), lower(hex(randomblob(16)))), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
    "?10, ?11, ?12, ?13, ?14)";

// A question or notes longer than a reading keeps is refused whole, never cut.
Result<void> fitsReading(std::string_view what, const std::string& text)
{
    if (text.size() <= kMaxReadingText)
        return {};
    const char* message =
        what == "所问"
            ? QT_TRANSLATE_NOOP("Journal",
                                "所问过长（%1 字节），占卜记录至多存 %2 字节（约 35 万字），未存入")
            : QT_TRANSLATE_NOOP(
                  "Journal", "笔记过长（%1 字节），占卜记录至多存 %2 字节（约 35 万字），未存入");
    return fail(fillIn(translate("Journal", message),
                       {std::to_string(text.size()), std::to_string(kMaxReadingText)}));
}

// "占卜记录保存失败：…" for what failed (打开, 检查, 读取, 升级, 保存, 删除, 导入).
std::string actionFailed(std::string_view what, const std::string& file, const std::string& detail)
{
    static constexpr std::pair<std::string_view, const char*> kMessages[] = {
        {"打开", QT_TRANSLATE_NOOP("Journal", "占卜记录打开失败：%1（%2）")},
        {"检查", QT_TRANSLATE_NOOP("Journal", "占卜记录检查失败：%1（%2）")},
        {"读取", QT_TRANSLATE_NOOP("Journal", "占卜记录读取失败：%1（%2）")},
        {"升级", QT_TRANSLATE_NOOP("Journal", "占卜记录升级失败：%1（%2）")},
        {"保存", QT_TRANSLATE_NOOP("Journal", "占卜记录保存失败：%1（%2）")},
        {"删除", QT_TRANSLATE_NOOP("Journal", "占卜记录删除失败：%1（%2）")},
        {"导入", QT_TRANSLATE_NOOP("Journal", "占卜记录导入失败：%1（%2）")},
    };
    for (const auto& [action, message] : kMessages) {
        if (action == what)
            return fillIn(translate("Journal", message), {file, detail});
    }
    // Not reached: every operation is named above.
    return "占卜记录" + std::string(what) + "失败：" + file + "（" + detail + "）";
}

} // namespace

Journal::Journal(std::filesystem::path file) : m_file(std::move(file)) {}

Journal::~Journal()
{
    closeConnection();
}

std::filesystem::path Journal::defaultFile()
{
    std::filesystem::path base;
    // The XDG rule: a relative XDG_DATA_HOME is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute())
        base = dataHome;
    else if (const char* home = std::getenv("HOME"))
        base = std::filesystem::path(home) / ".local" / "share";
    return base / "Lumora" / "journal.db";
}

void Journal::closeConnection()
{
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool Journal::open()
{
    if (m_db)
        return true;
    if (openFile())
        return true;
    closeConnection();
    return false;
}

bool Journal::openFile()
{
    m_readOnly = false;
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        m_problem = fillIn(translate("Journal", "无法建立占卜记录的文件夹 %1：%2"),
                           {m_file.parent_path().string(), error.message()});
        return false;
    }
    const bool existed = std::filesystem::file_size(m_file, error) > 0 && !error;
    // Checked before SQLite sees the file: whatever it is, it stays as it is.
    if (existed && !startsLikeSqlite(m_file)) {
        m_problem = fillIn(
            translate("Journal", "占卜记录文件已损坏或不是占卜记录，已原样保留，未作任何改动：%1"),
            {m_file.string()});
        return false;
    }
    // A file made read-only is only read, also for root, whom SQLite would let
    // write it: as update.ini is left alone. Without a WAL to read it is read
    // as it stands, so that no -shm is left behind, read-only like the file,
    // to keep the journal unwritable once the file may be written again.
    std::string name = m_file.string();
    int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (existed && madeReadOnly(m_file)) {
        mode = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = fileUri(m_file) + (hasWal(m_file) ? "" : "?immutable=1");
    }
    // The connection is this object's and used by one thread at a time: SQLite
    // need not lock it for every column read.
    if (sqlite3_open_v2(name.c_str(), &m_db, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        m_problem = failure("打开").error;
        return false;
    }
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (existed) {
        // Nothing is written to a damaged file, not even the switch to WAL.
        Statement check = prepare(m_db, "PRAGMA quick_check");
        const int rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(m_db);
        if (rc != SQLITE_ROW || columnText(check.get(), 0) != "ok") {
            m_problem = rc == SQLITE_ROW ? damagedMessage() : failure("检查").error;
            return false;
        }
    }
    return checkAndMigrate();
}

bool Journal::checkAndMigrate()
{
    const std::int64_t applicationId = pragmaNumber(m_db, "PRAGMA application_id");
    const std::int64_t version = pragmaNumber(m_db, "PRAGMA user_version");
    const std::int64_t tables = pragmaNumber(m_db, "SELECT count(*) FROM sqlite_master");
    if (applicationId < 0 || version < 0 || tables < 0) {
        m_problem = failure("读取").error;
        return false;
    }
    if (applicationId != kApplicationId && (applicationId != 0 || tables > 0)) {
        m_problem = fillIn(translate("Journal", "这个文件不是 Lumora 的占卜记录，已原样保留：%1"),
                           {m_file.string()});
        return false;
    }
    m_schemaVersion = std::max<std::int64_t>(version, kSchemaVersion);
    if (version > kSchemaVersion) {
        m_readOnly = true;
        m_problem = fillIn(
            translate("Journal", "占卜记录由较新版本的 Lumora 写成，这一版只能查看，不能写入：%1"),
            {m_file.string()});
        return true;
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        m_readOnly = true;
        m_problem =
            fillIn(translate("Journal", "占卜记录文件不可写入，只能查看：%1"), {m_file.string()});
        m_schemaVersion = version;
        return version >= 1;
    }
    // WAL: a reader never waits for a save, and a save that is cut off by a
    // crash leaves every earlier reading intact. NORMAL keeps every committed
    // reading across a crash of the program; only a power cut may lose the last.
    Statement mode = prepare(m_db, "PRAGMA journal_mode = WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) {
        m_problem = failure("打开").error;
        return false;
    }
    // WAL needs its two files beside the journal; without them it stays off.
    if (columnText(mode.get(), 0) != "wal") {
        m_problem = fillIn(translate("Journal", "占卜记录所在的文件夹不可写入：%1"),
                           {m_file.parent_path().string()});
        return false;
    }
    mode.reset();
    execute(m_db, "PRAGMA synchronous = NORMAL");
    if (version == kSchemaVersion)
        return true;
    Transaction transaction(m_db);
    if (!transaction.started()) {
        m_problem = failure("升级").error;
        return false;
    }
    // Read again inside the transaction: another Lumora may have migrated.
    for (std::int64_t step = pragmaNumber(m_db, "PRAGMA user_version"); step < kSchemaVersion;
         ++step) {
        if (!execute(m_db, kMigrations[step])) {
            m_problem = failure("升级").error;
            return false;
        }
    }
    const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!execute(m_db, stamp.c_str()) || !transaction.commit()) {
        m_problem = failure("升级").error;
        return false;
    }
    return true;
}

Failure<std::string> Journal::failure(const std::string& what)
{
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN;
    const std::string detail = m_db ? sqlite3_errmsg(m_db) : "";
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return fail(fillIn(translate("Journal", "占卜记录正被另一个 Lumora 使用，请稍后再试：%1"),
                           {m_file.string()}));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return fail(damagedMessage());
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return fail(fillIn(translate("Journal", "占卜记录文件不可写入：%1（%2）"),
                           {m_file.string(), detail}));
    case SQLITE_FULL:
        return fail(
            fillIn(translate("Journal", "磁盘已满，占卜记录无法写入：%1"), {m_file.string()}));
    default:
        return fail(actionFailed(what, m_file.string(), detail));
    }
}

std::string Journal::damagedMessage() const
{
    return fillIn(translate("Journal", "占卜记录文件已损坏，已原样保留，未作任何改动：%1"),
                  {m_file.string()});
}

Result<void> Journal::writable()
{
    if (!open() || m_readOnly)
        return fail(m_problem);
    return {};
}

Result<void> Journal::save(JournalEntry& entry)
{
    if (Result<void> fits = fitsReading("所问", entry.question); !fits)
        return fits;
    if (Result<void> fits = fitsReading("笔记", entry.notes); !fits)
        return fits;
    if (Result<void> ready = writable(); !ready)
        return ready;
    Statement insert = prepare(m_db, std::string(kInsert) + " RETURNING id, uid");
    if (!insert)
        return failure("保存");
    bindEntry(insert.get(), entry);
    if (sqlite3_step(insert.get()) != SQLITE_ROW)
        return failure("保存");
    entry.id = sqlite3_column_int64(insert.get(), 0);
    entry.uid = columnText(insert.get(), 1);
    // The insert is done only when its statement has run to the end.
    if (sqlite3_step(insert.get()) != SQLITE_DONE)
        return failure("保存");
    return {};
}

std::vector<JournalEntry> Journal::entries()
{
    std::vector<JournalEntry> all;
    if (!open())
        return all;
    const char* columns = m_schemaVersion >= 2 ? kColumns : kFirstSchemaColumns;
    // Counted first, so that the readings are not moved as the vector grows.
    if (const std::int64_t count = pragmaNumber(m_db, "SELECT count(*) FROM reading"); count > 0)
        all.reserve(static_cast<std::size_t>(count));
    // The table in the order of its row ids, newest row first, without a look
    // into it from the index for every row: readings are mostly saved in the
    // order of their casts, so the rows come nearly in order and are sorted here.
    Statement select =
        prepare(m_db, std::string("SELECT ") + columns + " FROM reading ORDER BY id DESC");
    while (select && sqlite3_step(select.get()) == SQLITE_ROW)
        readEntry(select.get(), all.emplace_back());
    const auto newerFirst = [](const JournalEntry& a, const JournalEntry& b) {
        return a.castAtMs > b.castAtMs;
    };
    // Stable: readings cast at the same moment stay newest row first.
    if (!std::is_sorted(all.begin(), all.end(), newerFirst))
        std::stable_sort(all.begin(), all.end(), newerFirst);
    return all;
}

Result<void> Journal::readEntries(const EntrySink& each)
{
    if (!open())
        return fail(m_problem);
    const char* columns = m_schemaVersion >= 2 ? kColumns : kFirstSchemaColumns;
    // Through the index of times: the order entries() sorts into.
    Statement select = prepare(m_db, std::string("SELECT ") + columns +
                                         " FROM reading ORDER BY cast_at_ms DESC, id DESC");
    if (!select)
        return failure("读取");
    JournalEntry entry;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        entry = JournalEntry();
        readEntry(select.get(), entry);
        if (Result<void> taken = each(entry); !taken)
            return taken;
    }
    if (step != SQLITE_DONE)
        return failure("读取");
    return {};
}

Result<void> Journal::updateNotes(std::int64_t id, const std::string& notes)
{
    if (Result<void> fits = fitsReading("笔记", notes); !fits)
        return fits;
    if (Result<void> ready = writable(); !ready)
        return ready;
    Statement update = prepare(m_db, "UPDATE reading SET notes = ?1 WHERE id = ?2");
    if (!update)
        return failure("保存");
    bindText(update.get(), 1, notes);
    sqlite3_bind_int64(update.get(), 2, id);
    if (sqlite3_step(update.get()) != SQLITE_DONE)
        return failure("保存");
    return {};
}

Result<void> Journal::setMoment(std::int64_t id, std::int64_t momentMs, const std::string& zone)
{
    if (Result<void> ready = writable(); !ready)
        return ready;
    Statement update =
        prepare(m_db, "UPDATE reading SET moment_ms = ?1, moment_zone = ?2 WHERE id = ?3");
    if (!update)
        return failure("保存");
    sqlite3_bind_int64(update.get(), 1, momentMs);
    bindText(update.get(), 2, zone);
    sqlite3_bind_int64(update.get(), 3, id);
    if (sqlite3_step(update.get()) != SQLITE_DONE)
        return failure("保存");
    if (sqlite3_changes(m_db) != 1)
        return fail(translate("Journal", "这一卦已不在占卜记录中"));
    return {};
}

Result<void> Journal::remove(const std::vector<std::int64_t>& ids)
{
    if (Result<void> ready = writable(); !ready)
        return ready;
    Transaction transaction(m_db);
    Statement erase = prepare(m_db, "DELETE FROM reading WHERE id = ?1");
    if (!transaction.started() || !erase)
        return failure("删除");
    for (const std::int64_t id : ids) {
        sqlite3_bind_int64(erase.get(), 1, id);
        if (sqlite3_step(erase.get()) != SQLITE_DONE)
            return failure("删除");
        sqlite3_reset(erase.get());
    }
    if (!transaction.commit())
        return failure("删除");
    return {};
}

Result<ImportCounts> Journal::importEntries(const std::vector<JournalEntry>& entries)
{
    return importEntries([&entries](const EntrySink& sink) -> Result<void> {
        for (const JournalEntry& entry : entries) {
            if (Result<void> taken = sink(entry); !taken)
                return taken;
        }
        return {};
    });
}

Result<ImportCounts> Journal::importEntries(const EntrySource& readAll)
{
    if (Result<void> ready = writable(); !ready)
        return fail(ready.error());
    Transaction transaction(m_db);
    Statement insert = prepare(m_db, std::string(kInsert) + " ON CONFLICT (uid) DO NOTHING");
    if (!transaction.started() || !insert)
        return failure("导入");
    ImportCounts counts;
    const Result<void> read = readAll([&](const JournalEntry& entry) -> Result<void> {
        bindEntry(insert.get(), entry);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            return failure("导入");
        (sqlite3_changes(m_db) == 1 ? counts.imported : counts.skipped) += 1;
        sqlite3_reset(insert.get());
        return {};
    });
    if (!read)
        return fail(read.error());
    if (!transaction.commit())
        return failure("导入");
    return counts;
}

} // namespace lumora::journal
