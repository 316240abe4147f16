#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "ai/random_source.h"
#include "board/move.h"

namespace tessarine::ai {

// The cells that share the best judgement so far, distinct, in the order they were added.
class CandidateList {
public:
    void add(board::Move cell) {
        if (std::find(m_cells.begin(), m_cells.end(), cell) == m_cells.end()) {
            m_cells.push_back(cell);
        }
    }
    // Adds a cell the caller knows is not in the list yet, without looking.
    void addNew(board::Move cell) { m_cells.push_back(cell); }
    void clear() { m_cells.clear(); }

    // The member at position r mod count for one draw r; nothing on an empty list.
    std::optional<board::Move> pickRandom(RandomSource& random) const {
        if (m_cells.empty()) {
            return std::nullopt;
        }
        return m_cells[static_cast<std::size_t>(random.next()) % m_cells.size()];
    }

    const std::vector<board::Move>& cells() const { return m_cells; }
    std::size_t size() const { return m_cells.size(); }
    bool empty() const { return m_cells.empty(); }

private:
    std::vector<board::Move> m_cells;
};

}  // namespace tessarine::ai
