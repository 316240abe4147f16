#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search/search_board.h"
#include "search/threat_scan.h"
#include "search/time_budget.h"

namespace tessarine::search {

// Searches for forced wins: by continuous fours (VCF), where every attacking move is a four and
// the defender's only reply is the block, and by threats (VCT), where open threes join the fours
// and every defence of a three is tried (a block of the line, or a four of the defender's own).
// Each search stops at its node budget, its move limit, or the move's deadline.
class ThreatSearch {
public:
    explicit ThreatSearch(TimeBudget& time) : m_time(time) {}

    // The length in own moves of a win by fours for `side` to move on `board` within
    // `movesLeft` own moves and `nodes` nodes; 0 when none is found. `first` receives its first
    // move.
    int winByFours(SearchBoard& board, int side, int movesLeft, std::uint64_t nodes, int* first);
    // Whether `side` to move wins by threats within `movesLeft` own moves and `nodes` nodes;
    // `first` receives its first move.
    bool winByThreats(SearchBoard& board, int side, int movesLeft, std::uint64_t nodes, int* first);

private:
    static constexpr int kLevels = 64;

    int vcf(int side, int movesLeft, int* first);
    bool vct(int side, int movesLeft, int* first);
    // The defender's answers to the attack just played on `move`: the block of a four, or else
    // every cell where either side makes a four (which also blocks or outruns an open three).
    void defencesTo(int move, int side, std::vector<int>& out) const;
    ThreatScan& scanAtLevel();
    std::vector<int>& movesAtLevel();

    TimeBudget& m_time;
    SearchBoard* m_board = nullptr;
    std::uint64_t m_vcfBudget = 0;
    std::uint64_t m_vctBudget = 0;
    int m_level = 0;
    std::array<ThreatScan, kLevels> m_scans;
    std::array<std::vector<int>, kLevels> m_moves;
};

}  // namespace tessarine::search
