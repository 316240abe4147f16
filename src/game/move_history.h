#pragma once

#include <cstdint>
#include <vector>

#include "board/move.h"

namespace tessarine::game {

// The moves of the current game in the order played. Moves 0..top-1 count; moves top..
// redoLimit-1 were taken back and can be redone. After a win the winning move sits at
// items[top], uncounted, so it is never redoable.
class MoveHistory {
public:
    static constexpr std::int32_t kInitialCapacity = 10;
    static constexpr std::int32_t kGrowth = 10;

    MoveHistory() : m_items(kInitialCapacity) {}

    std::int32_t capacity() const { return static_cast<std::int32_t>(m_items.size()); }
    std::int32_t top() const { return m_top; }
    std::int32_t redoLimit() const { return m_redoLimit; }

    // The move at `index`; (0, 0) for an index never written or outside the array.
    board::Move at(std::int32_t index) const {
        return index >= 0 && index < capacity() ? m_items[index] : board::Move{};
    }

    // Stores a move at `index`. The array only grows: when `index` is past its end, a new array
    // of index + 10 entries replaces it, keeping the earlier moves.
    void store(std::int32_t index, board::Move move) {
        if (index >= capacity()) {
            m_items.resize(static_cast<std::size_t>(index) + kGrowth);
        }
        m_items[index] = move;
    }

    void setTop(std::int32_t top) { m_top = top; }
    void setRedoLimit(std::int32_t limit) { m_redoLimit = limit; }

private:
    std::vector<board::Move> m_items;
    std::int32_t m_top = 0;
    std::int32_t m_redoLimit = 0;
};

}  // namespace tessarine::game
