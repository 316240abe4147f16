#pragma once

#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "search/search_board.h"

namespace tessarine::search::testing {

// A walled 15 by 15 board from -7 to 7 with the given stones, as the search sees it.
inline SearchBoard searchBoardWith(const std::vector<board::Move>& x,
                                   const std::vector<board::Move>& o) {
    board::Board board;
    board.setCell(-7, -7, board::CellValue::Empty);
    board.setCell(7, 7, board::CellValue::Empty);
    board.setOutsideValue(board::CellValue::Wall);
    for (const board::Move& m : x) {
        board.setCell(m.x, m.y, board::CellValue::X);
    }
    for (const board::Move& m : o) {
        board.setCell(m.x, m.y, board::CellValue::O);
    }
    return SearchBoard(board, board::WinRule::FiveOrMore);
}

}  // namespace tessarine::search::testing
