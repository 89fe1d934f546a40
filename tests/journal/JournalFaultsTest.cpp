// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/JournalSamples.h"

#include "journal/Journal.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace lumora;
using namespace lumora::journal;
using test::sampleEntry;

namespace {

namespace fs = std::filesystem;

// A second connection to the same file, as a second Lumora would hold it.
class OtherConnection
{
public:
    explicit OtherConnection(const fs::path& file)
    {
        sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherConnection() { sqlite3_close(m_db); }
    bool run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == 0; }

private:
    sqlite3* m_db = nullptr;
};

void saveOne(Journal& journal, const char* question)
{
    JournalEntry entry = sampleEntry("hand", "789968", 1'000, question);
    ASSERT_TRUE(journal.save(entry).ok()) << journal.problem();
}

TEST(JournalFaults, AnUnwritableFolderIsReportedAndNothingIsMade)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "unwritable");
    // A file where the folder should be: no one, root included, can make it.
    test::writeFile(dir / "data", "not a folder");
    Journal journal(dir / "data" / "Lumora" / "journal.db");
    EXPECT_FALSE(journal.open());
    EXPECT_NE(journal.problem().find("无法建立占卜记录的文件夹"), std::string::npos)
        << journal.problem();
    JournalEntry entry = sampleEntry("hand", "789968", 1'000, "问");
    const Result<void> saved = journal.save(entry);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), journal.problem());
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(test::readFile(dir / "data"), "not a folder");

    if (geteuid() != 0) {
        // A folder without write permission (root would pass the check).
        const fs::path locked = dir / "locked";
        fs::create_directories(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        Journal inLocked(locked / "journal.db");
        EXPECT_FALSE(inLocked.save(entry).ok());
        EXPECT_NE(inLocked.problem().find("不可写入"), std::string::npos) << inLocked.problem();
        fs::permissions(locked, fs::perms::owner_all);
    }
}

TEST(JournalFaults, ASecondLumoraHoldingTheWriteLockDelaysNothingButTheSave)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, "locked") / "journal.db";
    Journal journal(file);
    saveOne(journal, "先存的一卦");
    OtherConnection other(file);
    ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));

    JournalEntry entry = sampleEntry("coins", "777777", 2'000, "锁住时");
    const Result<void> saved = journal.save(entry);
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("正被另一个 Lumora 使用"), std::string::npos) << saved.error();
    EXPECT_FALSE(journal.importEntries({sampleEntry("coins", "888888", 3'000, "导入")}).ok());
    // Reading goes on beside the other writer.
    EXPECT_EQ(journal.entries().size(), 1u);

    ASSERT_TRUE(other.run("ROLLBACK"));
    EXPECT_TRUE(journal.save(entry).ok());
    EXPECT_EQ(journal.entries().size(), 2u);
}

TEST(JournalFaults, AJournalLockedAtOpeningOpensOnceItIsFree)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, "locked_open") / "journal.db";
    {
        Journal first(file);
        saveOne(first, "一");
    }
    auto other = std::make_unique<OtherConnection>(file);
    // Exclusive locking keeps every other connection out, readers too.
    ASSERT_TRUE(other->run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"));
    Journal journal(file);
    EXPECT_FALSE(journal.open());
    EXPECT_NE(journal.problem().find("正被另一个 Lumora 使用"), std::string::npos)
        << journal.problem();
    other.reset();
    EXPECT_TRUE(journal.open()) << journal.problem();
    EXPECT_EQ(journal.entries().size(), 1u);
}

// Damaged files, and files that are not a journal, are kept byte for byte.
TEST(JournalFaults, ADamagedOrForeignFileIsKeptAsItIs)
{
    const fs::path dir = test::freshDirectory(LUMORA_TEST_TMP, "corrupt");
    std::string damagedJournal;
    {
        const fs::path good = dir / "good.db";
        Journal journal(good);
        for (int i = 0; i < 200; ++i)
            saveOne(journal, "一段足够长的问题，好让记录占满好几页。一段足够长的问题。");
    }
    {
        OtherConnection checkpoint(dir / "good.db");
        checkpoint.run("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    damagedJournal = test::readFile(dir / "good.db");
    ASSERT_GT(damagedJournal.size(), 8192u);
    // Overwrite the third page and beyond with noise; the header stays valid.
    for (std::size_t i = 8192; i < damagedJournal.size(); i += 7)
        damagedJournal[i] = static_cast<char>(i * 31);
    fs::remove_all(dir / "good.db");

    const fs::path foreign = dir / "foreign.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(foreign.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const struct
    {
        const char* name;
        std::string content;
        const char* message;
    } cases[] = {
        {"noise", std::string(5000, '\x7f'), "已损坏或不是占卜记录"},
        {"header_only", std::string("SQLite format 3\0", 16) + std::string(100, 'x'), "已损坏"},
        {"damaged_pages", damagedJournal, "已损坏"},
        {"foreign", test::readFile(foreign), "不是 Lumora 的占卜记录"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir / c.name / "journal.db";
        test::writeFile(file, c.content);
        Journal journal(file);
        EXPECT_FALSE(journal.open()) << c.name;
        EXPECT_NE(journal.problem().find(c.message), std::string::npos)
            << c.name << ": " << journal.problem();
        JournalEntry entry = sampleEntry("hand", "789968", 1'000, "问");
        EXPECT_FALSE(journal.save(entry).ok()) << c.name;
        EXPECT_FALSE(journal.updateNotes(1, "x").ok()) << c.name;
        EXPECT_FALSE(journal.remove({1}).ok()) << c.name;
        EXPECT_TRUE(journal.entries().empty()) << c.name;
        EXPECT_TRUE(test::readFile(file) == c.content) << c.name << " was changed";
    }
}

TEST(JournalFaults, AJournalFromANewerVersionIsOnlyRead)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, "newer") / "journal.db";
    {
        Journal journal(file);
        saveOne(journal, "旧卦");
    }
    {
        OtherConnection newer(file);
        ASSERT_TRUE(newer.run("PRAGMA user_version = 99; PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    const std::string before = test::readFile(file);
    Journal journal(file);
    EXPECT_TRUE(journal.open());
    EXPECT_FALSE(journal.isWritable());
    EXPECT_NE(journal.problem().find("较新版本"), std::string::npos) << journal.problem();
    EXPECT_EQ(journal.entries().size(), 1u);
    JournalEntry entry = sampleEntry("hand", "789968", 2'000, "新卦");
    EXPECT_FALSE(journal.save(entry).ok());
    EXPECT_TRUE(test::readFile(file) == before);
}

// A journal file made read-only is only read, by root too (who could write
// it): as update.ini is left alone.
TEST(JournalFaults, AReadOnlyJournalFileIsOnlyRead)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, "read_only") / "journal.db";
    {
        Journal journal(file);
        saveOne(journal, "旧卦");
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = test::readFile(file);
    Journal journal(file);
    EXPECT_TRUE(journal.open());
    EXPECT_FALSE(journal.isWritable());
    EXPECT_NE(journal.problem().find("不可写入，只能查看"), std::string::npos) << journal.problem();
    EXPECT_EQ(journal.entries().size(), 1u);
    JournalEntry entry = sampleEntry("hand", "789968", 2'000, "新卦");
    const Result<void> saved = journal.save(entry);
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("只能查看"), std::string::npos) << saved.error();
    const std::int64_t id = journal.entries().front().id;
    EXPECT_FALSE(journal.updateNotes(id, "笔记").ok());
    EXPECT_FALSE(journal.importEntries({sampleEntry("coins", "888888", 3'000, "导入")}).ok());
    EXPECT_FALSE(journal.remove({id}).ok());
    EXPECT_EQ(journal.entries().size(), 1u);
    EXPECT_TRUE(test::readFile(file) == before);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Reading it left nothing that would keep it unwritable once it may be
    // written again.
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    Journal writable(file);
    EXPECT_TRUE(writable.save(entry).ok()) << writable.problem();
    EXPECT_EQ(writable.entries().size(), 2u);
}

// A Lumora killed while it saves loses at most the reading it was saving.
TEST(JournalFaults, AKillDuringSavesLosesNoSavedReading)
{
    const fs::path file = test::freshDirectory(LUMORA_TEST_TMP, "killed") / "journal.db";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        Journal journal(file);
        for (std::int64_t i = 0;; ++i) {
            JournalEntry entry = sampleEntry("coins", "789968", i, std::string(2000, 'q'));
            if (!journal.save(entry).ok())
                _exit(3);
            // Reported only once the save has returned.
            if (write(pipeEnds[1], &entry.id, sizeof entry.id) != sizeof entry.id)
                _exit(4);
        }
    }
    close(pipeEnds[1]);
    std::vector<std::int64_t> reported;
    std::int64_t id = 0;
    while (reported.size() < 300 && read(pipeEnds[0], &id, sizeof id) == sizeof id)
        reported.push_back(id);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
    ASSERT_EQ(reported.size(), 300u);

    Journal journal(file);
    ASSERT_TRUE(journal.open()) << journal.problem();
    std::vector<std::int64_t> kept;
    for (const JournalEntry& entry : journal.entries())
        kept.push_back(entry.id);
    for (const std::int64_t saved : reported)
        EXPECT_NE(std::find(kept.begin(), kept.end(), saved), kept.end()) << saved;
    JournalEntry after = sampleEntry("hand", "777777", 1, "之后");
    EXPECT_TRUE(journal.save(after).ok());
}

} // namespace
