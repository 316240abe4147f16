#pragma once

#include <cstdint>

namespace tessarine::board {

// A cell of the board. x grows to the right and y grows upward; (0, 0) is the centre of a new
// board.
struct Move {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

}  // namespace tessarine::board
