#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/win_rule.h"
#include "search/master_move.h"
#include "search/search_board.h"
#include "search/transposition_table.h"

namespace tessarine::search {

// The master engine: threat checks, a search for a win by continuous fours (VCF) for either
// side, and an iterative-deepening principal-variation search with a transposition table kept
// from move to move. One engine serves one caller at a time; separate engines share nothing
// but read-only tables.
class Engine {
public:
    // `tableBits`: the transposition table holds 2^tableBits entries.
    explicit Engine(int tableBits = 20);

    SearchReport choose(const board::Board& board, board::Side side, board::WinRule rule,
                        const SearchLimits& limits);

private:
    // The forcing facts of a position for the side to move, gathered in one pass.
    struct Scan {
        int ownFive = -1;
        int otherFive = -1;
        int otherFives = 0;
        int ownOpenFour = -1;
        bool otherOpenFour = false;
        std::vector<int> ownFours;
        std::vector<int> otherFours;
        std::vector<int> near;  // every empty cell near a stone
    };

    int search(int depth, int alpha, int beta, int ply, int side);
    // The length in own moves of a win by continuous fours for `side` to move, 0 when none is
    // found within `movesLeft` own moves; `first` receives its first move.
    int vcf(int side, int movesLeft, int* first);
    // Whether `side` to move wins by threats: fours and open threes, against every defence of
    // a three (a block of the line or a four of the defender's own), within `movesLeft` own
    // moves; `first` receives its first move.
    bool vct(int side, int movesLeft, int* first);
    void scan(int side, Scan& out) const;
    // The moves worth searching at a node, best first.
    void selectMoves(int side, int ply, int ttMove, const Scan& threats, int limit,
                     std::vector<int>& out);
    int fiveCellThrough(int index, int side) const;
    int evaluate(int side) const;
    std::uint64_t positionKey(int side) const;
    Scan& frame(int level);
    bool outOfTime();

    TranspositionTable m_table;
    SearchBoard* m_board = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stop = false;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_vcfBudget = 0;
    int m_vcfLevel = 0;
    std::uint64_t m_vctBudget = 0;
    std::vector<std::array<std::int32_t, 2>> m_history;
    std::array<std::array<int, 2>, 128> m_killers{};
    std::vector<Scan> m_scans;
    std::array<std::vector<int>, 128> m_moveLists;
    std::vector<std::pair<std::int32_t, int>> m_scored;
};

}  // namespace tessarine::search
