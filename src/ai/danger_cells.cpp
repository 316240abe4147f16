/*
 * Lists the empty cells of a view where the opponent's mark would complete a line. One snapshot is
 * built so that each read takes constant time, and each cell is then tested by the opponent's run
 * around it.
 */
#include "ai/danger_cells.h"

#include "ai/board_snapshot.h"
#include "ai/position_analysis.h"
#include "board/victory.h"

namespace tessarine::ai {

std::vector<board::Move> dangerCells(const board::Board& board, board::Side sideToMove,
                                     const ViewRect& view) {
    std::vector<board::Move> cells;
    const BoardSnapshot snapshot(board);
    const board::Side opponent = board::opponent(sideToMove);
    for (std::int32_t column = 0; column < view.columns; ++column) {
        for (std::int32_t row = 0; row < view.rows; ++row) {
            const std::int32_t x = view.left + column;
            const std::int32_t y = view.top - row;
            // neighbourRun stops counting at five on each axis, so any cell with at least
            // winLength - 1 opponent marks beside it on one axis qualifies, longer lines included.
            if (snapshot.at(x, y) == board::CellValue::Empty &&
                neighbourRun(snapshot, x, y, opponent) >= board::winLength - 1) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

}  // namespace tessarine::ai
