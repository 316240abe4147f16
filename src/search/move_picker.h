#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "search/search_board.h"
#include "search/threat_scan.h"

namespace tessarine::search {

// Picks and orders the moves worth searching at a node. The table's move comes first, then the
// killers of the ply, then by what each cell is worth to both sides and by how often a move
// there cut the search off before (the history). A forced position gets only its forced moves.
class MovePicker {
public:
    // Before a new move's search: a history for every cell of the board, all zero.
    void reset(int cellCount);

    // The best `limit` moves for `side` to move, best first, into `out`; `ttMove` is the
    // table's move or -1. When the opponent has a five to make, the block alone; when it can
    // make an open four, its fours' cells and our own fours, all of them.
    void pick(const SearchBoard& board, int side, int ttMove, const std::array<int, 2>& killers,
              const ThreatScan& threats, int limit, std::vector<int>& out);

    // The move cut the search off at `depth`.
    void rewardCutoff(int move, int side, int depth) {
        m_history[static_cast<std::size_t>(move)][static_cast<std::size_t>(side)] += depth * depth;
    }

private:
    std::vector<std::array<std::int32_t, 2>> m_history;
    struct Scored {
        std::int32_t score;
        int order;  // when the cell was considered
        int index;
    };
    std::vector<Scored> m_scored;
};

}  // namespace tessarine::search
