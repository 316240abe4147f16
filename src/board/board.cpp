/*
 * Implements the growing board: setCell widens the columns, then the rows, then writes the cell.
 * Widening to the right reuses free ring slots or reallocates every row. Widening to the left
 * steps the origin back or reallocates with the old columns shifted right. New columns are always
 * written as Empty, and new rows are fresh buffers of the current capacity.
 */
#include "board/board.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tessarine::board {

namespace {

// Widths are computed in 64 bits: coordinates are full 32-bit values and their differences
// would overflow. A width that a 32-bit capacity cannot hold is not a board anyone can
// allocate.
std::int32_t checkedWidth(std::int64_t width) {
    // The limit leaves room for the spare columns that reallocation adds, so width + kSpareColumns
    // cannot overflow.
    if (width > std::numeric_limits<std::int32_t>::max() - Board::kSpareColumns) {
        throw std::length_error("board width out of range");
    }
    return static_cast<std::int32_t>(width);
}

std::int32_t floorMod(std::int64_t value, std::int32_t modulus) {
    // C++ % keeps the dividend's sign: -3 % 40 is -3, which is then adjusted to 37.
    std::int64_t r = value % modulus;
    return static_cast<std::int32_t>(r < 0 ? r + modulus : r);
}

}  // namespace

Board::Board() {
    for (std::int32_t y = m_minY; y <= m_maxY; ++y) {
        Row* row = newRow();
        if (m_tail) {
            m_tail->next = row;
        } else {
            m_head = row;
        }
        m_tail = row;
    }
}

Board::~Board() {
    freeRows();
}

Board::Board(const Board& other) : Board() {
    assignFrom(other);
}

Board& Board::operator=(const Board& other) {
    assignFrom(other);
    return *this;
}

CellValue Board::cellAt(std::int32_t x, std::int32_t y) const {
    if (!contains(x, y)) {
        return m_outsideValue;
    }
    return static_cast<CellValue>(rowAt(y)->cells[ringIndex(x)] & 3);
}

void Board::setCell(std::int32_t x, std::int32_t y, CellValue value) {
    // Columns come first, because reallocation only touches existing rows; rows added afterwards
    // are created at the final capacity.
    growColumnsTo(x);
    growRowsTo(y);
    rowAt(y)->cells[ringIndex(x)] = static_cast<std::uint8_t>(value);
}

CellValue Board::setOutsideValue(CellValue value) {
    return std::exchange(m_outsideValue, value);
}

void Board::assignFrom(const Board& other) {
    // Without this check, freeRows would destroy the very rows about to be copied.
    if (this == &other) {
        return;
    }
    freeRows();
    m_minX = other.m_minX;
    m_maxX = other.m_maxX;
    m_minY = other.m_minY;
    m_maxY = other.m_maxY;
    // The capacity must be set before newRow, so each new buffer matches the copied one.
    m_capacity = other.m_capacity;
    m_origin = other.m_origin;
    m_outsideValue = other.m_outsideValue;
    for (const Row* source = other.m_head; source; source = source->next) {
        Row* row = newRow();
        std::copy_n(source->cells.get(), m_capacity, row->cells.get());
        if (m_tail) {
            m_tail->next = row;
        } else {
            m_head = row;
        }
        m_tail = row;
    }
}

void Board::copyCells(std::uint8_t* out) const {
    const std::int32_t width = m_maxX - m_minX + 1;
    // For example, width 5, capacity 40 and origin 38 give a first run of 2 cells (indices 38 and
    // 39), then 3 cells from index 0.
    const std::int32_t firstRun = std::min(width, m_capacity - m_origin);
    for (const Row* row = m_head; row; row = row->next) {
        std::copy_n(row->cells.get() + m_origin, firstRun, out);
        std::copy_n(row->cells.get(), width - firstRun, out + firstRun);
        for (std::int32_t i = 0; i < width; ++i) {
            out[i] &= 3;
        }
        out += width;
    }
}

Board::Row* Board::newRow() const {
    auto* row = new Row;
    row->cells = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_capacity));
    return row;
}

const Board::Row* Board::rowAt(std::int32_t y) const {
    const Row* row = m_head;
    // Precondition: y lies within minY..maxY. The count is taken in 64 bits because y - minY can
    // exceed the int32 range.
    for (std::int64_t steps = std::int64_t{y} - m_minY; steps > 0; --steps) {
        row = row->next;
    }
    return row;
}

Board::Row* Board::rowAt(std::int32_t y) {
    return const_cast<Row*>(std::as_const(*this).rowAt(y));
}

std::int32_t Board::ringIndex(std::int32_t x) const {
    // With minX -2 and origin 0, column -2 is at index 0. After widening left to -5 within
    // capacity 40, origin becomes 37: column -5 maps to 37, and column -2 maps to (3 + 37) mod 40
    // = 0, so no cell moved.
    return floorMod(std::int64_t{x} - m_minX + m_origin, m_capacity);
}

void Board::growColumnsTo(std::int32_t x) {
    if (x > m_maxX) {
        std::int32_t width = checkedWidth(std::int64_t{x} - m_minX + 1);
        if (width > m_capacity) {
            // With index 0 the old columns stay at the start of the buffer, and the new ones to
            // their right are cleared next.
            reallocateRows(width + kSpareColumns, 0);
        }
        clearColumns(m_maxX + 1, x);
        m_maxX = x;
    } else if (x < m_minX) {
        std::int32_t width = checkedWidth(std::int64_t{m_maxX} - x + 1);
        std::int32_t added = m_minX - x;
        if (width > m_capacity) {
            // The old minX lands at index `added`, which leaves indices 0..added-1 for the new
            // columns.
            reallocateRows(width + kSpareColumns, added);
        } else {
            m_origin = floorMod(std::int64_t{m_origin} - added, m_capacity);
        }
        std::int32_t oldMinX = m_minX;
        // minX must change before clearing, because ringIndex reads it to locate the new columns.
        m_minX = x;
        clearColumns(x, oldMinX - 1);
    }
}

void Board::growRowsTo(std::int32_t y) {
    for (; y < m_minY; --m_minY) {
        Row* row = newRow();
        row->next = m_head;
        m_head = row;
    }
    for (; y > m_maxY; ++m_maxY) {
        Row* row = newRow();
        // The tail is never null here, because every board holds at least one row.
        m_tail->next = row;
        m_tail = row;
    }
}

// Moves every row into a buffer of `newCapacity` cells, column minX at `firstColumnIndex`.
void Board::reallocateRows(std::int32_t newCapacity, std::int32_t firstColumnIndex) {
    const std::int32_t width = m_maxX - m_minX + 1;
    // The used cells of a ring are at most two runs: from origin to the buffer end, then from 0.
    const std::int32_t firstRun = std::min(width, m_capacity - m_origin);
    for (Row* row = m_head; row; row = row->next) {
        auto cells = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(newCapacity));
        std::copy_n(row->cells.get() + m_origin, firstRun, cells.get() + firstColumnIndex);
        std::copy_n(row->cells.get(), width - firstRun, cells.get() + firstColumnIndex + firstRun);
        row->cells = std::move(cells);
    }
    m_capacity = newCapacity;
    // Origin 0 is correct only once minX is the column at index 0: the old minX after widening
    // right, or the new x once the caller sets it after widening left.
    m_origin = 0;
}

// Empties the columns fromX..toX (inclusive, inside the current bounds) in every row.
void Board::clearColumns(std::int32_t fromX, std::int32_t toX) {
    if (toX < fromX) {
        return;
    }
    const std::int32_t count = toX - fromX + 1;
    const std::int32_t start = ringIndex(fromX);
    // The range may wrap the ring: start 37 with count 5 in capacity 40 fills indices 37..39, then
    // 0..1.
    const std::int32_t firstRun = std::min(count, m_capacity - start);
    constexpr auto empty = static_cast<std::uint8_t>(CellValue::Empty);
    for (Row* row = m_head; row; row = row->next) {
        std::fill_n(row->cells.get() + start, firstRun, empty);
        std::fill_n(row->cells.get(), count - firstRun, empty);
    }
}

void Board::freeRows() {
    while (m_head) {
        Row* next = m_head->next;
        delete m_head;
        m_head = next;
    }
    // The loop leaves the head null, and resetting the tail makes the list empty, ready for
    // assignFrom to append.
    m_tail = nullptr;
}

}  // namespace tessarine::board
