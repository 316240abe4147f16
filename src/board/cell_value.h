#pragma once

#include <cstdint>

namespace tessarine::board {

// The content of one cell. Only the low two bits carry meaning; readers mask with 3.
enum class CellValue : std::uint8_t {
    Empty = 0,
    X = 1,
    O = 2,
    Wall = 3,  // belongs to neither side; no rule of the game places one
};

// A side is stored with the value of its mark: 1 for X, 2 for O.
enum class Side : std::uint8_t {
    X = 1,
    O = 2,
};

constexpr Side opponent(Side side) {
    return side == Side::X ? Side::O : Side::X;
}

constexpr CellValue markOf(Side side) {
    return static_cast<CellValue>(side);
}

// X moves first, so the move numbered `ply` (counting from 0) is X's when `ply` is even.
constexpr Side sideAtPly(int ply) {
    return ply % 2 == 0 ? Side::X : Side::O;
}

// 0 for X, 1 for O: the index of a side in per-side arrays such as the clocks.
constexpr int sideIndex(Side side) {
    return side == Side::X ? 0 : 1;
}

}  // namespace tessarine::board
