#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"

namespace tessarine::ai {

// A flat copy of the board's stored rectangle with a border of `kPadding` cells holding the
// outside value, read in constant time. Every cell reads exactly what Board::cellAt would give,
// so every answer computed on a snapshot is the answer the board would give.
//
// Hot loops address cells by index: the index of (x, y) plus a step's offset is the index of
// the neighbour. The outermost ring of the border holds a wall instead of the outside value. No
// read of the computer player reaches that far (its walks end within eight cells of the
// rectangle), but a wall stops every walk, so that no walk can leave the array even on a board
// whose outside value were a side's mark.
class BoardSnapshot {
public:
    static constexpr std::int32_t kPadding = 12;
    // How far outside the rectangle indexed reads may go; the ring beyond is the wall.
    static constexpr std::int32_t kIndexedReach = kPadding - 1;

    explicit BoardSnapshot(const board::Board& board);
    BoardSnapshot(const BoardSnapshot&) = delete;
    BoardSnapshot& operator=(const BoardSnapshot&) = delete;

    board::CellValue at(std::int32_t x, std::int32_t y) const {
        const std::int64_t column = std::int64_t{x} - m_minX;
        const std::int64_t row = std::int64_t{y} - m_minY;
        if (column < 0 || column >= m_width || row < 0 || row >= m_height) {
            return m_outside;
        }
        return static_cast<board::CellValue>(
            m_cells[static_cast<std::size_t>((row + kPadding) * m_stride + column + kPadding)]);
    }
    board::CellValue at(board::Move cell) const { return at(cell.x, cell.y); }

    // The index of a cell within kPadding of the stored rectangle.
    std::ptrdiff_t indexOf(std::int32_t x, std::int32_t y) const {
        return (std::ptrdiff_t{y} - m_minY + kPadding) * m_stride + (std::ptrdiff_t{x} - m_minX) +
               kPadding;
    }
    std::ptrdiff_t offsetOf(std::int32_t dx, std::int32_t dy) const {
        return std::ptrdiff_t{dy} * m_stride + dx;
    }
    // A cell by index: within kIndexedReach of the rectangle, or the wall ring around it.
    board::CellValue atIndex(std::ptrdiff_t index) const {
        return static_cast<board::CellValue>(m_data[index]);
    }
    std::size_t indexCount() const { return m_count; }

    std::int32_t minX() const { return m_minX; }
    std::int32_t minY() const { return m_minY; }
    std::int32_t maxX() const { return m_minX + m_width - 1; }
    std::int32_t maxY() const { return m_minY + m_height - 1; }
    board::CellValue outsideValue() const { return m_outside; }

private:
    std::int32_t m_minX;
    std::int32_t m_minY;
    std::int32_t m_width;
    std::int32_t m_height;
    std::ptrdiff_t m_stride;
    board::CellValue m_outside;
    std::vector<std::uint8_t> m_cells;
    // The hot reads go through these rather than the vector, which keeps them to one compare
    // and one load.
    const std::uint8_t* m_data;
    std::size_t m_count;
};

}  // namespace tessarine::ai
