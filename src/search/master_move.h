#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"

namespace tessarine::search {

struct SearchLimits {
    std::chrono::milliseconds time{1000};
    std::int32_t maxDepth = 64;
    // Set from another thread, it ends the search early with the best move found so far.
    const std::atomic<bool>* abandon = nullptr;
    // What a settled position spends, when less than `time`: under a match clock an unsettled
    // search may stretch its aim towards `time`, and a settled one stops sooner. 0: `time`.
    std::chrono::milliseconds aim{0};
};

struct SearchReport {
    board::Move move;
    std::int32_t depth = 0;  // the deepest iteration completed
    std::uint64_t nodes = 0;
    std::int32_t score = 0;  // for the side to move; beyond kWinThreshold a forced result
    bool forcedWin = false;
};

// Scores at or beyond this (in either sign) announce a forced win or loss.
inline constexpr std::int32_t kWinScore = 1'000'000;
inline constexpr std::int32_t kWinThreshold = kWinScore - 1000;

// The master's move for `side` on `board` (stones of both sides; Wall cells end lines). Never
// changes the board and answers within `limits.time`; when `limits.maxDepth` is reached first,
// the answer depends on the position alone. Safe to call from any thread.
SearchReport chooseMasterMove(const board::Board& board, board::Side side, board::WinRule rule,
                              const SearchLimits& limits);

}  // namespace tessarine::search
