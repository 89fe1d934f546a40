// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace lumora::update {

// How a task's connections share the file: pieces that partition it, each
// filled from its start by the one connection that owns it. A connection
// whose piece is done takes over the rest of a piece whose connection waits
// out a retry pause, or, while none does, splits the piece that will take
// longest at the midpoint of its rest (once its connection's pace is known);
// the owner of a piece that shrank stops at its new end. Every byte is handed to exactly one write.
class PieceTable
{
public:
    // Pieces a task makes at most; past that no piece is split any more.
    static constexpr int kMostPieces = 4096;
    // A receiving piece is split only when each half is at least this long
    // and its connection would take at least this many seconds for the rest:
    // a new request costs more than a shorter one saves.
    static constexpr std::int64_t kLeastSplit = std::int64_t(1) << 20;
    static constexpr double kLeastTimeLeft = 0.25;

    explicit PieceTable(int connections);
    PieceTable(const PieceTable&) = delete;
    PieceTable& operator=(const PieceTable&) = delete;

    // Divides [0, total) into `count` pieces of equal length (the last takes
    // the remainder), piece i owned by connection i. Called once.
    void divide(std::int64_t total, int count);
    int pieceCount() const { return m_count.load(std::memory_order_acquire); }

    // The bytes the owner of `piece` stores next: from its next position, at
    // most `length`, never past the piece's end (0 once it is done). The owner
    // writes them and then calls stored().
    struct Claim
    {
        std::int64_t position = 0;
        std::size_t length = 0;
    };
    Claim claim(int piece, std::size_t length);
    // The claimed bytes are in the file; the total of every piece's.
    std::int64_t stored(int piece, std::size_t length);
    // Without byte ranges a retry starts the piece over.
    void restart(int piece);

    // The first byte not yet claimed, and the end (exclusive).
    std::int64_t next(int piece) const;
    std::int64_t end(int piece) const;
    bool done(int piece) const { return next(piece) >= end(piece); }
    std::int64_t storedTotal() const { return m_storedTotal.load(std::memory_order_relaxed); }

    // A connection waits out a retry pause, or receives again.
    void setPausing(int connection, bool pausing);
    // A connection's rate on its current piece, for telling the slowest.
    void noteRate(int connection, std::int64_t bytesPerSecond);
    // Work for `connection`, whose own piece is done: the index of a piece
    // now its own, or -1 when nothing is worth taking now.
    int takeOver(int connection);

private:
    enum class State
    {
        Idle,
        Receiving,
        Pausing,
    };
    struct Piece
    {
        mutable std::mutex mutex; // guards end and claimed
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::int64_t claimed = 0;
        std::atomic<std::int64_t> stored{0};
        int owner = -1; // guarded by the table's mutex
    };
    // A new piece of the rest [from, to) of `victim`, owned by `connection`.
    int split(int victim, std::int64_t from, int connection);

    std::unique_ptr<Piece[]> m_pieces;
    std::atomic<int> m_count{0};
    std::atomic<std::int64_t> m_storedTotal{0};
    std::mutex m_mutex; // guards the states, owners and adding pieces
    std::vector<State> m_states;
    std::unique_ptr<std::atomic<std::int64_t>[]> m_rates;
};

} // namespace lumora::update
