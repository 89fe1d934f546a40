// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/Downloader.h"
#include "updater/core/DownloadProfile.h"
#include "updater/core/SaveFile.h"

#include "FtpPackageServer.h"
#include "PackageServer.h"
#include "SmallFileSystem.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace lumora::update;
using lumora::test::readFile;
using namespace std::chrono_literals;

namespace {

std::string randomBytes(std::size_t size)
{
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct Event
{
    DownloadEvent event;
    std::thread::id thread;
};

// Runs one task and records its events.
class Recorder
{
public:
    explicit Recorder(int answer18 = 0) : m_answer18(answer18) {}

    DownloadEventCallback callback()
    {
        return [this](const DownloadEvent& event, Downloader&) {
            std::lock_guard lock(m_mutex);
            m_events.push_back({event, std::this_thread::get_id()});
            m_ended.notify_all();
            return event.type == DownloadEventType::SaveFileExists ? m_answer18 : 0;
        };
    }
    bool waitEnded(std::chrono::seconds limit = 30s)
    {
        return waitFor(
            [](const DownloadEvent& e) { return e.type == DownloadEventType::TaskEnded; }, 1,
            limit);
    }
    // Waits until `count` events match.
    template <typename Match>
    bool waitFor(Match match, std::size_t count, std::chrono::seconds limit = 30s)
    {
        std::unique_lock lock(m_mutex);
        return m_ended.wait_for(lock, limit, [&] {
            return static_cast<std::size_t>(
                       std::count_if(m_events.begin(), m_events.end(),
                                     [&](const Event& e) { return match(e.event); })) >= count;
        });
    }
    std::vector<Event> events()
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<DownloadEvent> of(DownloadEventType type)
    {
        std::vector<DownloadEvent> found;
        for (const Event& e : events())
            if (e.event.type == type)
                found.push_back(e.event);
        return found;
    }

private:
    int m_answer18;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::vector<Event> m_events;
};

fs::path freshDir(const std::string& name)
{
    return lumora::test::freshDirectory(fs::path(LUMORA_TEST_TMP) / "downloads", name);
}

TaskParam packageTask(const std::string& url, const fs::path& savePath, Recorder& recorder)
{
    // The updater's own task, with shorter time limits than a real network needs.
    TaskParam param = packageDownload(url, savePath.string());
    param.connectTimeout = 2000;
    param.sendTimeout = 2000;
    param.receiveTimeout = 2000;
    param.eventCallback = recorder.callback();
    return param;
}

constexpr std::int64_t kGiB = std::int64_t(1) << 30;

struct TransferCase
{
    const char* name;
    PackageServer::Options server;
    int requests = -1; // -1: not checked
    DownloadError error = DownloadError::None;
    int retries = 0;          // retry events; -1: not checked
    const char* message = ""; // a part of the message for the user
    std::int32_t receiveTimeout = 2000;
    std::int64_t maxLength = kDefaultMaxLength;
};

void PrintTo(const TransferCase& c, std::ostream* os)
{
    *os << c.name;
}

PackageServer::Options served(std::size_t size)
{
    PackageServer::Options options;
    options.body = randomBytes(size);
    return options;
}
template <typename Change> PackageServer::Options served(std::size_t size, Change change)
{
    PackageServer::Options options = served(size);
    change(options);
    return options;
}
PackageServer::Options withStatus(int status)
{
    return served(100000, [status](auto& o) { o.status = status; });
}
PackageServer::Options redirectedTo(const char* address)
{
    return served(100000, [address](auto& o) { o.redirectTo = address; });
}

class DownloaderTransfer : public ::testing::TestWithParam<TransferCase>
{
};

// Every case ends once, complete and byte-exact, or with the reason told; a
// final failure is never retried and leaves no package file behind.
TEST_P(DownloaderTransfer, FileIsByteExactOrTheFailureTold)
{
    const TransferCase& c = GetParam();
    PackageServer server(c.server);
    const fs::path save = freshDir(c.name) / "temp.zip";
    Recorder recorder;
    Downloader downloader;
    downloader.setRetryPolicy(20ms, 5);
    TaskParam param = packageTask(server.url(), save, recorder);
    param.receiveTimeout = c.receiveTimeout;
    param.maxLength = c.maxLength;
    ASSERT_TRUE(downloader.addTask(param));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    const DownloadOutcome outcome = downloader.outcome();
    const bool complete = c.error == DownloadError::None;
    EXPECT_EQ(outcome.complete, complete);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.error, c.error) << outcome.message;
    const auto ended = recorder.of(DownloadEventType::TaskEnded);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].detail, complete ? 1 : 0);
    EXPECT_EQ(ended[0].error, c.error);
    if (c.requests >= 0) {
        EXPECT_EQ(server.requests(), c.requests);
    }
    const auto retries = recorder.of(DownloadEventType::ConnectionRetry);
    if (c.retries >= 0) {
        ASSERT_EQ(retries.size(), static_cast<std::size_t>(c.retries));
        for (std::size_t i = 0; i < retries.size(); ++i) {
            EXPECT_EQ(retries[i].value, static_cast<std::int64_t>(i) + 1) << "the retry's number";
            if (c.error != DownloadError::None) {
                EXPECT_EQ(retries[i].error, c.error) << "the retry's reason";
            } else {
                EXPECT_FALSE(isFinal(retries[i].error)) << "a final failure was retried";
            }
        }
    }
    if (complete) {
        EXPECT_EQ(outcome.savedPath, save.string());
        EXPECT_EQ(outcome.totalLength, static_cast<std::int64_t>(c.server.body.size()));
        EXPECT_EQ(outcome.received, outcome.totalLength);
        ASSERT_EQ(recorder.of(DownloadEventType::TotalLength).size(), 1u);
        EXPECT_EQ(recorder.of(DownloadEventType::TotalLength)[0].value, outcome.totalLength);
        EXPECT_TRUE(readFile(save) == c.server.body) << "file differs from the package";
        EXPECT_TRUE(outcome.message.empty());
    } else {
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
        EXPECT_FALSE(outcome.message.empty());
    }
    if (outcome.savedPath.empty()) {
        EXPECT_FALSE(fs::exists(save)) << "a refused response must not leave a package file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloaderTransfer,
    ::testing::Values(
        TransferCase{"FiveRanges", served(1 << 20), 5},
        // Parts of several MiB: a connection done first shares the rest of
        // another's, so more requests than connections may be made.
        TransferCase{"PartsOfSeveralMiB", served(48 << 20)},
        TransferCase{"RangeIgnoredFallsBackToOne",
                     served(1 << 20, [](auto& o) { o.ranges = false; }), 1},
        TransferCase{"Under20480IsOneConnection", served(20000), 1},
        TransferCase{"At20480IsFive", served(20480), 5},
        TransferCase{"ConnectionsCutMidway",
                     served(1 << 20,
                            [](auto& o) {
                                o.cutResponses = 4;
                                o.cutAfter = 30000;
                            }),
                     -1, DownloadError::None, -1},
        TransferCase{"ConnectionsStallMidway",
                     served(1 << 20,
                            [](auto& o) {
                                o.cutResponses = 3;
                                o.cutAfter = 30000;
                                o.stallInsteadOfCut = true;
                            }),
                     -1, DownloadError::None, -1, "", 300},
        TransferCase{"CutWithoutRanges",
                     served(300000,
                            [](auto& o) {
                                o.ranges = false;
                                o.cutResponses = 2;
                                o.cutAfter = 100000;
                            }),
                     3, DownloadError::None, 2},
        TransferCase{"PerConnectionRateLimit",
                     served(400000, [](auto& o) { o.bytesPerSecond = 400000; }), 5},
        TransferCase{"NoContentLength",
                     served(100000,
                            [](auto& o) {
                                o.ranges = false;
                                o.sendLength = false;
                            }),
                     1, DownloadError::NoLength},
        TransferCase{"NotFoundIsFinal", withStatus(404), 1, DownloadError::Refused, 0,
                     "服务器拒绝了请求（HTTP 404）"},
        TransferCase{"ForbiddenIsFinal", withStatus(403), 1, DownloadError::Refused, 0,
                     "（HTTP 403）"},
        TransferCase{"ServerErrorIsRetried", withStatus(503), 6, DownloadError::ServerBusy, 5,
                     "（HTTP 503）"},
        TransferCase{"TooManyRequestsIsRetried", withStatus(429), 6, DownloadError::ServerBusy, 5},
        TransferCase{"RequestTimeoutIsRetried", withStatus(408), 6, DownloadError::ServerBusy, 5},
        TransferCase{"ContradictedRangeEndsAfterAFewTries",
                     served(100000, [](auto& o) { o.wrongBoundedRange = true; }), -1,
                     DownloadError::LengthContradicted, -1},
        // The same server ends its body short of its length again and again.
        TransferCase{"ShortBodyEndsAfterAFewTries", served(15000, [](auto& o) { o.endsAt = 9000; }),
                     3, DownloadError::LengthContradicted, -1, "长度前后矛盾"},
        TransferCase{"ShortBodyWithoutRangesEndsAfterAFewTries",
                     served(100000,
                            [](auto& o) {
                                o.ranges = false;
                                o.endsAt = 60000;
                            }),
                     3, DownloadError::LengthContradicted, -1},
        TransferCase{"ShortPartsEndAfterAFewTries",
                     served(100000, [](auto& o) { o.endsAt = 70000; }), -1,
                     DownloadError::LengthContradicted, -1},
        TransferCase{"RedirectToFile", redirectedTo("file:///etc/hostname"), 1,
                     DownloadError::UnsupportedProtocol},
        TransferCase{"RedirectToGopher", redirectedTo("gopher://127.0.0.1/x"), 1,
                     DownloadError::UnsupportedProtocol},
        TransferCase{"EndlessRedirects", redirectedTo("/package.zip"), 6,
                     DownloadError::TooManyRedirects},
        TransferCase{"WebPageByItsType",
                     served(100000, [](auto& o) { o.contentType = "text/html; charset=utf-8"; }), 1,
                     DownloadError::HtmlPage, 0, "网页"},
        TransferCase{"WebPageByItsStart",
                     served(100000,
                            [](auto& o) {
                                o.contentType = "application/zip";
                                o.body.replace(0, 20, " \r\n\t<!DOCTYPE html><b");
                            }),
                     1, DownloadError::HtmlPage},
        TransferCase{"ThreeGiBOverTheCap",
                     served(100000, [](auto& o) { o.announcedLength = 3 * kGiB; }), 1,
                     DownloadError::TooLarge, 0, "3.0 GB（3221225472 字节），上限为 2.0 GB"},
        TransferCase{"MoreThanTheFreeSpace",
                     served(100000, [](auto& o) { o.announcedLength = kGiB << 30; }), 1,
                     DownloadError::NoSpace, 0, "（1152921504606846976 字节），可用", 2000,
                     std::numeric_limits<std::int64_t>::max()}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A connection cut off waits out its pause; meanwhile the others, their own
// pieces done, fetch the rest of its piece, and the file is whole long before
// the pause would have ended.
TEST(Downloader, RestOfAPausingConnectionIsTakenOver)
{
    PackageServer server(served(4 << 20, [](auto& o) {
        o.cutResponses = 1; // the first answer, the probe's, inside its own piece
        o.cutAfter = 300000;
    }));
    const fs::path save = freshDir("taken-over") / "temp.zip";
    Recorder recorder;
    Downloader downloader;
    downloader.setRetryPolicy(std::chrono::hours(1), 5);
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), save, recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    EXPECT_TRUE(downloader.outcome().complete) << downloader.outcome().message;
    EXPECT_EQ(recorder.of(DownloadEventType::ConnectionRetry).size(), 1u);
    EXPECT_TRUE(readFile(save) == server.body()) << "file differs from the package";
    // The rest of the first piece, asked for by another connection.
    const auto asked = server.rangesAsked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "300000-838859"), asked.end());
}

// One connection is far slower than the others: once theirs are done they
// split the rest of its piece, and it stops where its piece now ends.
TEST(Downloader, SlowestPieceIsSharedByTheConnectionsDone)
{
    constexpr std::int64_t kSize = 20 << 20;
    PackageServer server(served(kSize, [](auto& o) {
        o.slowStart = kSize / 5 * 4; // the last piece
        o.slowRate = 2 << 20;
    }));
    const fs::path save = freshDir("slowest-shared") / "temp.zip";
    Recorder recorder;
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), save, recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    EXPECT_TRUE(downloader.outcome().complete) << downloader.outcome().message;
    EXPECT_TRUE(readFile(save) == server.body()) << "file differs from the package";
    const auto asked = server.rangesAsked();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& range) {
        return !range.empty() && std::stoll(range) > kSize / 5 * 4;
    })) << "nobody took a share of the slow piece";
}

TEST(Downloader, RefusesBadAddressesAndASecondTaskWithoutEvents)
{
    PackageServer::Options slow = served(200000);
    slow.bytesPerSecond = 50000;
    PackageServer server(slow);
    const fs::path dir = freshDir("refuses");
    Recorder recorder;
    Downloader downloader;
    for (const char* url : {"", "http:///package.zip", "gopher://127.0.0.1/x", "127.0.0.1/x",
                            "file:///etc/hostname"}) {
        EXPECT_FALSE(downloader.addTask(packageTask(url, dir / "temp.zip", recorder))) << url;
    }
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_EQ(downloader.doneLength(), 0);
    EXPECT_EQ(downloader.speed(), 0);

    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), dir / "temp.zip", recorder)));
    EXPECT_FALSE(downloader.addTask(packageTask(server.url(), dir / "other.zip", recorder)));
    downloader.release();
    EXPECT_FALSE(fs::exists(dir / "other.zip"));
}

TEST(Downloader, FtpFileIsFetchedInRanges)
{
    const std::string body = randomBytes(300000);
    FtpPackageServer server(body);
    const fs::path save = freshDir("ftp-ranges") / "temp.zip";
    Recorder recorder;
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), save, recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();
    EXPECT_TRUE(downloader.outcome().complete);
    EXPECT_EQ(server.transfers(), 5);
    EXPECT_TRUE(readFile(save) == body) << "file differs from the package";
}

TEST(Downloader, FtpAddressIsTakenAndItsFailureEndsTheTask)
{
    // Nothing listens on port 9 of the loopback: the task starts, fails, ends.
    Recorder recorder;
    Downloader downloader;
    downloader.setRetryPolicy(10ms, 1);
    ASSERT_TRUE(downloader.addTask(
        packageTask("ftp://127.0.0.1:9/package.zip", freshDir("ftp") / "temp.zip", recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();
    EXPECT_EQ(recorder.of(DownloadEventType::ConnectionRetry).size(), 1u);
    EXPECT_FALSE(downloader.outcome().complete);
    EXPECT_FALSE(downloader.outcome().stopped);
}

TEST(Downloader, ReleaseStopsTheTaskThenRaisesTaskEnded)
{
    PackageServer::Options slow = served(1 << 20);
    slow.bytesPerSecond = 20000;
    PackageServer server(slow);
    const fs::path save = freshDir("release") / "temp.zip";
    Recorder recorder;
    Downloader downloader;
    TaskParam param = packageTask(server.url(), save, recorder);
    param.stopWait = 500;
    ASSERT_TRUE(downloader.addTask(param));
    ASSERT_TRUE(recorder.waitFor(
        [](const DownloadEvent& e) {
            return e.type == DownloadEventType::ConnectionProgress && e.value > 0;
        },
        1));
    EXPECT_GT(downloader.doneLength(), 0);
    EXPECT_GT(downloader.speed(), 0);
    EXPECT_EQ(downloader.speed(), 0) << "each query resets the count";

    const auto started = std::chrono::steady_clock::now();
    downloader.release();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    const auto ended = recorder.of(DownloadEventType::TaskEnded);
    ASSERT_EQ(ended.size(), 1u) << "release returns after event 4";
    const DownloadOutcome outcome = downloader.outcome();
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(ended[0].value, outcome.received);
    EXPECT_LT(outcome.received, outcome.totalLength);
    EXPECT_EQ(downloader.doneLength(), 0);
    EXPECT_EQ(fs::file_size(save), slow.body.size()) << "created at full length";
}

// Lengths and positions past 2 GiB: the total is told whole, every part lands
// at its place, and the file takes room only for what arrived.
TEST(Downloader, ThreeGiBPackageMovesAndTakesOnlyTheRoomOfWhatArrived)
{
    const fs::path dir = freshDir("three-gib");
    if (SaveFile::freeBytes((dir / "temp.zip").string()) < 4 * kGiB)
        GTEST_SKIP() << "needs 4 GiB free beside the test's files";
    PackageServer::Options big = served(100003);
    big.announcedLength = 3 * kGiB;
    PackageServer server(big);
    Recorder recorder;
    Downloader downloader;
    TaskParam param = packageTask(server.url(), dir / "temp.zip", recorder);
    param.maxLength = 4 * kGiB;
    param.speedLimit = 2000000;
    ASSERT_TRUE(downloader.addTask(param));
    // Every connection has stored something.
    for (int connection = 0; connection < 5; ++connection) {
        ASSERT_TRUE(recorder.waitFor(
            [connection](const DownloadEvent& e) {
                return e.type == DownloadEventType::ConnectionProgress &&
                       e.connection == connection && e.value > 0;
            },
            1));
    }
    const std::int64_t done = downloader.doneLength();
    EXPECT_GT(done, 0);
    downloader.release();

    const auto total = recorder.of(DownloadEventType::TotalLength);
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].value, 3 * kGiB);
    EXPECT_EQ(downloader.outcome().totalLength, 3 * kGiB);
    EXPECT_GE(downloader.outcome().received, done);

    const fs::path save = dir / "temp.zip";
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(save)), 3 * kGiB);
    struct stat info = {};
    ASSERT_EQ(::stat(save.c_str(), &info), 0);
    EXPECT_LT(static_cast<std::int64_t>(info.st_blocks) * 512, 64 << 20)
        << "room was taken beyond what arrived";
    // The last part begins past 2 GiB; its first bytes are the package's.
    const std::int64_t lastPart = 3 * kGiB / 5 * 4;
    std::ifstream in(save, std::ios::binary);
    in.seekg(lastPart);
    std::string head(16, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::string expected;
    for (std::size_t i = 0; i < head.size(); ++i)
        expected += big.body[static_cast<std::size_t>((lastPart + static_cast<std::int64_t>(i)) %
                                                      static_cast<std::int64_t>(big.body.size()))];
    EXPECT_EQ(head, expected);
}

// 64 MiB of the target's free space are kept back: a package that would leave
// less is refused before anything is stored, one that leaves more arrives.
TEST(Downloader, FreeSpaceKeepsItsMarginBack)
{
    const lumora::test::SmallFileSystem disk(freshDir("margin") / "disk", 112 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    const struct
    {
        std::int64_t length;
        DownloadError error;
    } cases[] = {{40 << 20, DownloadError::None}, {56 << 20, DownloadError::NoSpace}};
    for (const auto& c : cases) {
        PackageServer server(served(100003, [&](auto& o) { o.announcedLength = c.length; }));
        Recorder recorder;
        Downloader downloader;
        ASSERT_TRUE(
            downloader.addTask(packageTask(server.url(), disk.path() / "temp.zip", recorder)));
        ASSERT_TRUE(recorder.waitEnded());
        downloader.release();
        EXPECT_EQ(downloader.outcome().error, c.error)
            << c.length << ": " << downloader.outcome().message;
        EXPECT_EQ(downloader.outcome().complete, c.error == DownloadError::None) << c.length;
        fs::remove(disk.path() / "temp.zip");
    }
}

// The disk fills up while the package arrives: the task ends with the cause
// told for the user, never with a signal.
TEST(Downloader, DiskFillingUpEndsTheTaskWithItsCause)
{
    const lumora::test::SmallFileSystem disk(freshDir("full-disk") / "disk", 96 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    PackageServer server(served(100003, [](auto& o) {
        o.announcedLength = 16 << 20;
        o.bytesPerSecond = 2 << 20;
    }));
    Recorder recorder;
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), disk.path() / "temp.zip", recorder)));
    ASSERT_TRUE(recorder.waitFor(
        [](const DownloadEvent& e) {
            return e.type == DownloadEventType::ConnectionProgress && e.value > 0;
        },
        1));
    disk.fill();
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    const DownloadOutcome outcome = downloader.outcome();
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.error, DownloadError::WriteFailed);
    EXPECT_NE(outcome.message.find("磁盘空间不足"), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("temp.zip"), std::string::npos) << outcome.message;
}

// The disk fills up as the file is made, and the connections, as fast as
// loopback, find it full at once, whether they write their blocks or copy
// them into the file's pages while another writes: the task ends with the
// cause, never with a signal.
TEST(Downloader, DiskFullUnderFastConnectionsEndsTheTaskWithItsCause)
{
    const lumora::test::SmallFileSystem disk(freshDir("full-fast") / "disk", 96 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    PackageServer server(served(1 << 20, [](auto& o) { o.announcedLength = 24 << 20; }));
    std::ofstream(disk.path() / "temp.zip") << "left over";
    Recorder recorder;
    TaskParam param = packageTask(server.url(), disk.path() / "temp.zip", recorder);
    // Asked about the file left over, right before the new one is made.
    param.eventCallback = [&disk, record = param.eventCallback](const DownloadEvent& event,
                                                                Downloader& owner) {
        if (event.type == DownloadEventType::SaveFileExists)
            disk.fill(12 << 20);
        return record(event, owner);
    };
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(param));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    const DownloadOutcome outcome = downloader.outcome();
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.error, DownloadError::WriteFailed) << outcome.message;
    EXPECT_NE(outcome.message.find("磁盘空间不足"), std::string::npos) << outcome.message;
}

TEST(Downloader, ExistingFileIsKeptAndTheNewOneNumbered)
{
    PackageServer server(served(50000));
    const fs::path dir = freshDir("existing");
    std::ofstream(dir / "temp.zip") << "left over";
    std::ofstream(dir / "temp(1).zip") << "also left over";
    Recorder recorder;
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), dir / "temp.zip", recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();

    const auto asked = recorder.of(DownloadEventType::SaveFileExists);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].detail, 9); // the existing file's length
    EXPECT_EQ(asked[0].value, 50000);
    EXPECT_EQ(readFile(dir / "temp.zip"), "left over");
    EXPECT_EQ(readFile(dir / "temp(1).zip"), "also left over");
    EXPECT_EQ(downloader.outcome().savedPath, (dir / "temp(2).zip").string());
    EXPECT_TRUE(downloader.outcome().complete);
    EXPECT_EQ(fs::file_size(dir / "temp(2).zip"), 50000u);
}

TEST(Downloader, DeclinedNewNameEndsTheTaskAndKeepsTheFile)
{
    PackageServer server(served(50000));
    const fs::path dir = freshDir("declined");
    std::ofstream(dir / "temp.zip") << "left over";
    Recorder recorder(1);
    Downloader downloader;
    ASSERT_TRUE(downloader.addTask(packageTask(server.url(), dir / "temp.zip", recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();
    EXPECT_FALSE(downloader.outcome().complete);
    EXPECT_EQ(readFile(dir / "temp.zip"), "left over");
}

TEST(Downloader, EventsComeFromTheDownloadersThreads)
{
    PackageServer server(served(100000));
    Recorder recorder;
    Downloader downloader;
    ASSERT_TRUE(
        downloader.addTask(packageTask(server.url(), freshDir("threads") / "temp.zip", recorder)));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();
    for (const Event& e : recorder.events())
        EXPECT_NE(e.thread, std::this_thread::get_id())
            << "event " << static_cast<int>(e.event.type);
}

TEST(Downloader, SilentServerIsRetriedThenGivenUp)
{
    PackageServer::Options silent = served(1000);
    silent.silent = true;
    PackageServer server(silent);
    Recorder recorder;
    Downloader downloader;
    downloader.setRetryPolicy(10ms, 2);
    TaskParam param = packageTask(server.url(), freshDir("silent") / "temp.zip", recorder);
    param.connectTimeout = 200;
    param.sendTimeout = 100;
    param.receiveTimeout = 200;
    ASSERT_TRUE(downloader.addTask(param));
    ASSERT_TRUE(recorder.waitEnded());
    downloader.release();
    EXPECT_EQ(recorder.of(DownloadEventType::ConnectionRetry).size(), 2u);
    EXPECT_EQ(recorder.of(DownloadEventType::ConnectionGaveUp).size(), 1u);
    EXPECT_EQ(server.requests(), 3);
    EXPECT_FALSE(downloader.outcome().complete);
}

TEST(Downloader, SharedSpeedLimitHoldsTheWholeTask)
{
    PackageServer server(served(150000));
    Recorder recorder;
    Downloader downloader;
    TaskParam param = packageTask(server.url(), freshDir("limit") / "temp.zip", recorder);
    param.speedLimit = 100000;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(downloader.addTask(param));
    ASSERT_TRUE(recorder.waitEnded());
    // 150000 bytes at 100000 per second over five connections: not under a second.
    EXPECT_GT(std::chrono::steady_clock::now() - started, 1s);
    downloader.release();
    EXPECT_TRUE(downloader.outcome().complete);
}

} // namespace
