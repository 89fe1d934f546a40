// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/PieceTable.h"

#include <algorithm>

namespace lumora::update {

PieceTable::PieceTable(int connections)
    : m_pieces(std::make_unique<Piece[]>(kMostPieces)),
      m_states(static_cast<std::size_t>(connections), State::Idle),
      m_rates(std::make_unique<std::atomic<std::int64_t>[]>(static_cast<std::size_t>(connections)))
{
}

void PieceTable::divide(std::int64_t total, int count)
{
    std::lock_guard lock(m_mutex);
    const std::int64_t length = total / count;
    for (int i = 0; i < count; ++i) {
        Piece& piece = m_pieces[i];
        piece.start = piece.claimed = i * length;
        piece.end = i == count - 1 ? total : (i + 1) * length;
        piece.owner = i;
        m_states[static_cast<std::size_t>(i)] = State::Receiving;
    }
    m_count.store(count, std::memory_order_release);
}

PieceTable::Claim PieceTable::claim(int index, std::size_t length)
{
    Piece& piece = m_pieces[index];
    std::lock_guard lock(piece.mutex);
    const auto take = static_cast<std::size_t>(
        std::clamp<std::int64_t>(piece.end - piece.claimed, 0, static_cast<std::int64_t>(length)));
    const Claim claim{piece.claimed, take};
    piece.claimed += static_cast<std::int64_t>(take);
    return claim;
}

std::int64_t PieceTable::stored(int index, std::size_t length)
{
    const auto bytes = static_cast<std::int64_t>(length);
    m_pieces[index].stored.fetch_add(bytes, std::memory_order_relaxed);
    return m_storedTotal.fetch_add(bytes, std::memory_order_relaxed) + bytes;
}

void PieceTable::restart(int index)
{
    Piece& piece = m_pieces[index];
    std::lock_guard lock(piece.mutex);
    piece.claimed = piece.start;
    m_storedTotal.fetch_sub(piece.stored.exchange(0), std::memory_order_relaxed);
}

std::int64_t PieceTable::next(int index) const
{
    const Piece& piece = m_pieces[index];
    std::lock_guard lock(piece.mutex);
    return piece.claimed;
}

std::int64_t PieceTable::end(int index) const
{
    const Piece& piece = m_pieces[index];
    std::lock_guard lock(piece.mutex);
    return piece.end;
}

void PieceTable::setPausing(int connection, bool pausing)
{
    std::lock_guard lock(m_mutex);
    m_states[static_cast<std::size_t>(connection)] = pausing ? State::Pausing : State::Receiving;
}

void PieceTable::noteRate(int connection, std::int64_t bytesPerSecond)
{
    m_rates[connection].store(bytesPerSecond, std::memory_order_relaxed);
}

int PieceTable::split(int victim, std::int64_t from, int connection)
{
    const int index = m_count.load(std::memory_order_relaxed);
    if (index >= kMostPieces)
        return -1;
    Piece& old = m_pieces[victim];
    Piece& piece = m_pieces[index];
    piece.start = piece.claimed = from;
    piece.end = old.end;
    piece.owner = connection;
    old.end = from;
    m_states[static_cast<std::size_t>(connection)] = State::Receiving;
    m_count.store(index + 1, std::memory_order_release);
    return index;
}

int PieceTable::takeOver(int connection)
{
    std::lock_guard lock(m_mutex);
    m_states[static_cast<std::size_t>(connection)] = State::Idle;
    const int count = m_count.load(std::memory_order_relaxed);
    const auto stateOf = [&](int index) {
        return m_states[static_cast<std::size_t>(m_pieces[index].owner)];
    };

    // The whole rest of a piece whose connection waits out its pause.
    for (int i = 0; i < count; ++i) {
        if (stateOf(i) != State::Pausing)
            continue;
        std::lock_guard pieceLock(m_pieces[i].mutex);
        if (m_pieces[i].claimed < m_pieces[i].end)
            return split(i, m_pieces[i].claimed, connection);
    }

    // Else half the rest of the piece that will take longest at the rate of
    // its connection, when that is long enough to be worth a request.
    int slowest = -1;
    double longest = kLeastTimeLeft;
    for (int i = 0; i < count; ++i) {
        if (stateOf(i) != State::Receiving || m_pieces[i].owner == connection)
            continue;
        std::int64_t rest = 0;
        {
            std::lock_guard pieceLock(m_pieces[i].mutex);
            rest = m_pieces[i].end - m_pieces[i].claimed;
        }
        const std::int64_t rate = m_rates[m_pieces[i].owner].load();
        if (rest < 2 * kLeastSplit || rate <= 0)
            continue; // too short, or its pace not known yet
        const double time = static_cast<double>(rest) / static_cast<double>(rate);
        if (time >= longest) {
            longest = time;
            slowest = i;
        }
    }
    if (slowest < 0)
        return -1;
    Piece& piece = m_pieces[slowest];
    std::lock_guard pieceLock(piece.mutex);
    const std::int64_t rest = piece.end - piece.claimed;
    if (rest < 2 * kLeastSplit)
        return -1; // it moved on meanwhile
    return split(slowest, piece.claimed + rest / 2, connection);
}

} // namespace lumora::update
