#pragma once

// Positions of a walled 15 by 15 board, from a few stones to a crowded middle game, none of them
// decided at a glance, searched at a fixed depth. The nodes that takes are the search's
// fingerprint: the same for any machine and build, and changed by any change to what the search
// does. The search tests pin it; the benchmark times it.

#include <chrono>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "search/master_move.h"

namespace tessarine::search::testing {

struct FixedDepthPosition {
    std::vector<board::Move> x;
    std::vector<board::Move> o;
};

// The depth every position is searched to.
inline constexpr std::int32_t kFingerprintDepth = 6;

// X has made as many moves as O in each, so X is to move.
inline const std::vector<FixedDepthPosition>& fixedDepthPositions() {
    static const std::vector<FixedDepthPosition> positions{
        {{{0, 2}, {-2, -2}, {1, 1}}, {{1, 2}, {-2, -1}, {2, 0}}},
        {{{0, 2}, {-2, -2}, {1, 1}, {0, 1}, {-1, 1}, {-3, 1}},
         {{1, 2}, {-2, -1}, {2, 0}, {0, 0}, {2, 1}, {-2, 1}}},
        {{{2, 2}, {1, 1}, {2, 0}, {0, 1}, {3, 2}, {3, -1}, {4, 0}, {4, -1}, {2, -1}},
         {{0, -2}, {0, 0}, {0, -1}, {2, 1}, {1, 2}, {0, 2}, {3, 1}, {4, 1}, {5, -1}}},
        {{{0, 2},
          {-2, -2},
          {1, 1},
          {0, 1},
          {-1, 1},
          {-3, 1},
          {1, 3},
          {0, 3},
          {2, 2},
          {-2, 2},
          {-1, 0},
          {3, 0}},
         {{1, 2},
          {-2, -1},
          {2, 0},
          {0, 0},
          {2, 1},
          {-2, 1},
          {-2, 0},
          {2, -1},
          {-2, 3},
          {0, 5},
          {4, 0},
          {3, -1}}},
    };
    return positions;
}

inline board::Board boardOf(const FixedDepthPosition& position) {
    board::Board result;
    result.setCell(-7, -7, board::CellValue::Empty);
    result.setCell(7, 7, board::CellValue::Empty);
    result.setOutsideValue(board::CellValue::Wall);
    for (const board::Move& m : position.x) {
        result.setCell(m.x, m.y, board::CellValue::X);
    }
    for (const board::Move& m : position.o) {
        result.setCell(m.x, m.y, board::CellValue::O);
    }
    return result;
}

// The master's search of one position at the fixed depth, with no time limit that could cut it.
inline SearchReport searchAtFixedDepth(const FixedDepthPosition& position) {
    return chooseMasterMove(boardOf(position), board::Side::X, board::WinRule::FiveOrMore,
                            {std::chrono::hours(24), kFingerprintDepth});
}

}  // namespace tessarine::search::testing
