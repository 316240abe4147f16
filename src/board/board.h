#pragma once

#include <cstdint>
#include <memory>

#include "board/cell_value.h"

namespace tessarine::board {

// The unbounded board: a rectangle of cells that starts as 5 by 5 around the origin and widens
// in whichever direction a cell is written outside it. It never shrinks.
//
// The rectangle is a singly linked list of rows, head at row minY. Every row buffer holds
// `capacity` cells used as a ring that all rows share: column x lives at index
// (x - minX + origin) mod capacity. Growing to the left within the spare capacity therefore
// moves no cell; only `origin` steps back. When the width outgrows the capacity, every row is
// reallocated with 10 spare columns.
//
// Reads walk the row list, so a read costs time proportional to y - minY. Code that reads
// many cells (the computer player) works on a flat snapshot instead.
class Board {
public:
    static constexpr int kDefaultCapacity = 40;
    static constexpr int kSpareColumns = 10;

    // The default board: cells -2..2 in both directions, all empty, outside value Empty.
    Board();
    ~Board();

    // Copies are deep and keep the ring layout of the original.
    Board(const Board& other);
    Board& operator=(const Board& other);

    // The stored cell masked with 3, or the outside value for a cell outside the rectangle.
    CellValue cellAt(std::int32_t x, std::int32_t y) const;

    // Widens the columns to include x, then the rows to include y, then stores the value.
    void setCell(std::int32_t x, std::int32_t y, CellValue value);

    // Replaces the value read outside the rectangle and returns the previous one.
    CellValue setOutsideValue(CellValue value);
    CellValue outsideValue() const { return m_outsideValue; }

    std::int32_t minX() const { return m_minX; }
    std::int32_t maxX() const { return m_maxX; }
    std::int32_t minY() const { return m_minY; }
    std::int32_t maxY() const { return m_maxY; }
    std::int32_t capacity() const { return m_capacity; }
    std::int32_t origin() const { return m_origin; }

    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= m_minX && x <= m_maxX && y >= m_minY && y <= m_maxY;
    }

    // Copies the stored rectangle row by row, from row minY up, each row from column minX to
    // maxX, masked with 3. One pass over the rows, for readers that need many cells.
    void copyCells(std::uint8_t* out) const;

    // Frees this board's rows, then copies the scalar fields and every row buffer of `other`
    // (all capacity cells, so the copy has the same ring layout).
    void assignFrom(const Board& other);

private:
    struct Row {
        std::unique_ptr<std::uint8_t[]> cells;
        Row* next = nullptr;
    };

    Row* newRow() const;
    const Row* rowAt(std::int32_t y) const;
    Row* rowAt(std::int32_t y);
    std::int32_t ringIndex(std::int32_t x) const;
    void growColumnsTo(std::int32_t x);
    void growRowsTo(std::int32_t y);
    void reallocateRows(std::int32_t newCapacity, std::int32_t firstColumnIndex);
    void clearColumns(std::int32_t fromX, std::int32_t toX);
    void freeRows();

    std::int32_t m_minX = -2;
    std::int32_t m_maxX = 2;
    std::int32_t m_minY = -2;
    std::int32_t m_maxY = 2;
    std::int32_t m_capacity = kDefaultCapacity;
    std::int32_t m_origin = 0;
    CellValue m_outsideValue = CellValue::Empty;
    Row* m_head = nullptr;
    Row* m_tail = nullptr;
};

}  // namespace tessarine::board
