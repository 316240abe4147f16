/*
 * Builds the padded flat copy that the computer player reads. The board's rectangle is copied in
 * row by row, and every other cell keeps the outside value. The outermost ring is then overwritten
 * with walls, and that pass must come last because it overwrites outside-value cells.
 */
#include "ai/board_snapshot.h"

#include <algorithm>

namespace tessarine::ai {

BoardSnapshot::BoardSnapshot(const board::Board& board)
    : m_minX(board.minX()),
      m_minY(board.minY()),
      m_width(board.maxX() - board.minX() + 1),
      m_height(board.maxY() - board.minY() + 1),
      m_stride(std::ptrdiff_t{m_width} + 2 * kPadding),
      m_outside(board.outsideValue()),
      m_cells(static_cast<std::size_t>(m_stride) *
                  static_cast<std::size_t>(std::ptrdiff_t{m_height} + 2 * kPadding),
              static_cast<std::uint8_t>(board.outsideValue())),
      m_data(m_cells.data()),
      m_count(m_cells.size()) {
    // The board writes its cells here as consecutive rows of m_width cells. Each row is then
    // placed into the padded array; for a 3-by-2 board the stride is 27, and row 0 lands at index
    // 12 * 27 + 12 = 336.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(m_width) *
                                   static_cast<std::size_t>(m_height));
    board.copyCells(rows.data());
    for (std::int32_t row = 0; row < m_height; ++row) {
        std::copy_n(rows.begin() + std::ptrdiff_t{row} * m_width, m_width,
                    m_cells.begin() + (row + kPadding) * m_stride + kPadding);
    }
    constexpr auto wall = static_cast<std::uint8_t>(board::CellValue::Wall);
    const std::ptrdiff_t lastRow = std::ptrdiff_t{m_height} + 2 * kPadding - 1;
    // The first and last rows of the array become wall, and the loop below walls the first and
    // last cell of every row between them.
    std::fill_n(m_cells.begin(), m_stride, wall);
    std::fill_n(m_cells.begin() + lastRow * m_stride, m_stride, wall);
    for (std::ptrdiff_t row = 1; row < lastRow; ++row) {
        m_cells[static_cast<std::size_t>(row * m_stride)] = wall;
        m_cells[static_cast<std::size_t>(row * m_stride + m_stride - 1)] = wall;
    }
}

}  // namespace tessarine::ai
