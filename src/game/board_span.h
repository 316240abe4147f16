#pragma once

#include <algorithm>
#include <cstdint>

#include "board/board.h"
#include "board/move.h"

namespace tessarine::game {

// Whether the board, widened to hold `cell`, stays within `span` cells each way.
inline bool withinSpan(const board::Board& board, board::Move cell, std::int64_t span) {
    const std::int64_t width =
        std::int64_t{std::max(board.maxX(), cell.x)} - std::min(board.minX(), cell.x) + 1;
    const std::int64_t height =
        std::int64_t{std::max(board.maxY(), cell.y)} - std::min(board.minY(), cell.y) + 1;
    return width <= span && height <= span;
}

}  // namespace tessarine::game
