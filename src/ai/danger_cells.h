#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"

namespace tessarine::ai {

// The board cells a field shows: columns left .. left + columns - 1, rows top down to
// top - rows + 1.
struct ViewRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

// The empty cells of the view where the opponent of `sideToMove` would complete a line of
// winLength with one mark: the cells the side to move must watch. Listed column by column from
// the left, each column from the top row down. Cells outside the view are not looked at.
std::vector<board::Move> dangerCells(const board::Board& board, board::Side sideToMove,
                                     const ViewRect& view);

}  // namespace tessarine::ai
