#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/win_rule.h"
#include "pbrain/move_budget.h"
#include "search/engine.h"

namespace tessarine::pbrain {

// The transposition table's size, as a power of two of entries, for a manager's memory limit in
// bytes (0: none): the largest table that takes at most half of the limit, from 2^10 up to the
// 2^20 the engine plays with when memory is no concern.
int tableBitsFor(std::uint64_t maxMemory);

// The master's engine in the brain. Its transposition table takes tens of megabytes, and the
// first touch of that much memory costs a slow machine a few hundred milliseconds: it is made
// when a game starts, before any clock runs, and made again only when the manager's memory
// limit asks for another size. The table is kept from move to move and game to game.
class MasterSearch {
public:
    // Makes the engine for `maxMemory` bytes (0: no limit) unless one of that size is ready.
    void prepare(std::uint64_t maxMemory);
    bool ready() const { return m_engine != nullptr; }
    int tableBits() const { return m_bits; }

    // Searches within `time`; an engine not made yet is made first, on the move's time.
    search::SearchReport choose(const board::Board& position, board::Side side, board::WinRule rule,
                                MoveTime time);

private:
    std::unique_ptr<search::Engine> m_engine;
    int m_bits = 0;
    std::uint64_t m_maxMemory = 0;
};

}  // namespace tessarine::pbrain
