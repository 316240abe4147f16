#pragma once

#include <array>
#include <vector>

#include "search/threat_scan.h"

namespace tessarine::search {

// What each ply of the main search keeps while the plies below it run: its threat scan, its
// moves, and the two moves that last cut the search off at that ply (the killers).
class SearchStack {
public:
    static constexpr int kPlies = 64;

    ThreatScan& scan(int ply) { return m_scans[index(ply)]; }
    std::vector<int>& moves(int ply) { return m_moves[index(ply)]; }
    const std::array<int, 2>& killers(int ply) const { return m_killers[index(ply)]; }

    // The move cut the search off at `ply`: it becomes the first killer there.
    void addKiller(int ply, int move) {
        std::array<int, 2>& killers = m_killers[index(ply)];
        if (killers[0] != move) {
            killers[1] = killers[0];
            killers[0] = move;
        }
    }
    // Before a new move's search: no killers yet.
    void clearKillers() { m_killers = {}; }

private:
    static std::size_t index(int ply) {
        return static_cast<std::size_t>(ply < kPlies ? ply : kPlies - 1);
    }

    std::array<ThreatScan, kPlies> m_scans;
    std::array<std::vector<int>, kPlies> m_moves;
    std::array<std::array<int, 2>, kPlies> m_killers{};
};

}  // namespace tessarine::search
