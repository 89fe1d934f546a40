// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/PieceTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

using namespace lumora::update;

namespace {

constexpr std::int64_t kMiB = std::int64_t(1) << 20;

// Claims and stores the bytes of a piece, at most `length`.
std::size_t fill(PieceTable& table, int piece, std::int64_t length)
{
    const PieceTable::Claim claim = table.claim(piece, static_cast<std::size_t>(length));
    table.stored(piece, claim.length);
    return claim.length;
}

TEST(PieceTable, FileIsDividedEquallyAndTheLastPieceTakesTheRest)
{
    PieceTable table(5);
    table.divide(1003, 5);
    ASSERT_EQ(table.pieceCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table.next(i), i * 200);
        EXPECT_EQ(table.end(i), i == 4 ? 1003 : (i + 1) * 200);
    }
}

TEST(PieceTable, ClaimsStopAtThePiecesEnd)
{
    PieceTable table(2);
    table.divide(400, 2);
    EXPECT_EQ(table.claim(0, 150).length, 150u);
    const PieceTable::Claim rest = table.claim(0, 150);
    EXPECT_EQ(rest.position, 150);
    EXPECT_EQ(rest.length, 50u);
    EXPECT_EQ(table.claim(0, 10).length, 0u);
    EXPECT_TRUE(table.done(0));
    EXPECT_FALSE(table.done(1));
}

TEST(PieceTable, RestOfAPausingConnectionsPieceIsTakenWhole)
{
    PieceTable table(2);
    table.divide(8 * kMiB, 2);
    fill(table, 1, 1000);
    table.setPausing(1, true);
    fill(table, 0, 4 * kMiB);

    const int taken = table.takeOver(0);
    ASSERT_EQ(taken, 2);
    EXPECT_EQ(table.next(taken), 4 * kMiB + 1000);
    EXPECT_EQ(table.end(taken), 8 * kMiB);
    // After its pause the connection finds nothing left of its piece.
    table.setPausing(1, false);
    EXPECT_TRUE(table.done(1));
    EXPECT_EQ(table.claim(1, 4096).length, 0u);
}

struct SplitCase
{
    const char* name;
    std::int64_t rate1, rate2; // bytes per second; 0: not measured yet
    int victim;                // the piece split; -1: none
};

class PieceTableSplit : public ::testing::TestWithParam<SplitCase>
{
};

// Pieces 1 and 2 have 8 and 6 MiB left: the one that will take longer at its
// connection's rate is split at the midpoint of its rest, unless even that
// one is done in a moment, or no rate is known yet.
TEST_P(PieceTableSplit, PieceThatWillTakeLongestIsSplitAtTheMidpointOfItsRest)
{
    const SplitCase& c = GetParam();
    PieceTable table(3);
    table.divide(30 * kMiB, 3);
    fill(table, 1, 2 * kMiB);
    fill(table, 2, 4 * kMiB);
    table.noteRate(1, c.rate1);
    table.noteRate(2, c.rate2);
    fill(table, 0, 10 * kMiB);

    if (c.victim < 0) {
        EXPECT_EQ(table.takeOver(0), -1);
        EXPECT_EQ(table.end(1), 20 * kMiB);
        EXPECT_EQ(table.end(2), 30 * kMiB);
        return;
    }
    const std::int64_t next = table.next(c.victim);
    const std::int64_t end = table.end(c.victim);
    const int taken = table.takeOver(0);
    ASSERT_EQ(taken, 3);
    const std::int64_t middle = next + (end - next) / 2;
    EXPECT_EQ(table.next(taken), middle);
    EXPECT_EQ(table.end(taken), end);
    EXPECT_EQ(table.end(c.victim), middle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PieceTableSplit,
    ::testing::Values(SplitCase{"EqualRatesTheLongerRest", kMiB, kMiB, 1},
                      SplitCase{"SlowerConnectionTheShorterRest", kMiB, kMiB / 2, 2},
                      SplitCase{"OnlyAMeasuredOne", 0, kMiB, 2},
                      SplitCase{"NoRatesYetNone", 0, 0, -1},
                      SplitCase{"DoneInAMomentNone", 1024 * kMiB, 1024 * kMiB, -1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PieceTable, RestsTooShortToSplitAreLeftToTheirConnections)
{
    PieceTable table(2);
    table.divide(3 * kMiB, 2); // 1.5 MiB each: halves under 1 MiB
    fill(table, 0, 3 * kMiB);
    EXPECT_EQ(table.takeOver(0), -1);
    EXPECT_EQ(table.pieceCount(), 2);
}

// Connections claim pieces of random lengths, one pausing a while, one
// slow, the others taking over and splitting as they finish: every byte of the file is
// claimed once, and the stored total is the file's length.
TEST(PieceTable, EveryByteIsClaimedExactlyOnce)
{
    constexpr std::int64_t kSize = 24 * kMiB + 12345;
    constexpr int kConnections = 5;
    PieceTable table(kConnections);
    table.divide(kSize, kConnections);
    table.noteRate(4, kMiB);
    std::vector<std::atomic<std::uint8_t>> claims(static_cast<std::size_t>(kSize));
    std::vector<std::thread> threads;
    for (int connection = 0; connection < kConnections; ++connection) {
        threads.emplace_back([&, connection] {
            std::mt19937 random(static_cast<unsigned>(connection));
            int piece = connection;
            for (int round = 0;; ++round) {
                // One pauses now and then, one is slow.
                if (connection == 1 && round == 3) {
                    table.setPausing(connection, true);
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    table.setPausing(connection, false);
                }
                if (connection == 4)
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                const PieceTable::Claim claim = table.claim(piece, random() % 200000 + 1);
                if (claim.length == 0) {
                    if ((piece = table.takeOver(connection)) < 0)
                        return;
                    continue;
                }
                for (std::size_t i = 0; i < claim.length; ++i)
                    claims[static_cast<std::size_t>(claim.position) + i].fetch_add(1);
                table.stored(piece, claim.length);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(table.storedTotal(), kSize);
    std::int64_t wrong = 0;
    for (const auto& count : claims)
        wrong += count.load() != 1 ? 1 : 0;
    EXPECT_EQ(wrong, 0) << "bytes not claimed once";
    EXPECT_GT(table.pieceCount(), kConnections) << "nothing was taken over";
}

} // namespace
