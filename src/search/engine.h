#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/win_rule.h"
#include "search/master_move.h"
#include "search/move_picker.h"
#include "search/search_board.h"
#include "search/search_stack.h"
#include "search/search_steadiness.h"
#include "search/threat_search.h"
#include "search/time_budget.h"
#include "search/transposition_table.h"

namespace tessarine::search {

// The master engine: at the root, the moves a position forces and the wins by fours or threats
// either side has (root_moves.cpp); then an iterative-deepening principal-variation search with
// a transposition table kept from move to move (engine.cpp). One engine serves one caller at a
// time; separate engines share nothing but read-only tables.
class Engine {
public:
    // `tableBits`: the transposition table holds 2^tableBits entries.
    explicit Engine(int tableBits = 20);

    SearchReport choose(const board::Board& board, board::Side side, board::WinRule rule,
                        const SearchLimits& limits);

private:
    // The answer when the position needs no search: the cell nearest the centre on an empty
    // board, a five to make or to block, an open four, a win by fours or by threats; the report
    // gets its score. -1 when the board has no empty cell; none when the search must decide.
    // Leaves the clock narrowed to the share the root's threat searches may spend.
    std::optional<int> answerWithoutSearch(int me, SearchReport& report);
    // Sets the node budgets of the root's searches for wins by threats from the move's time.
    void scaleThreatBudgets(std::chrono::milliseconds time);
    // The moves the root searches, best first: the best by the picker, narrowed to those that
    // stop the opponent's win by fours or by threats when it has one.
    std::vector<int> rootMoves(int me);
    void keepMovesStoppingFours(int me, std::vector<int>& moves);
    void keepMovesStoppingThreats(int me, std::vector<int>& moves);

    // Deepens the search of `moves` one ply at a time while the clock allows, the best move
    // first in the next iteration; returns the best move, its score and depth in `report`.
    int deepen(int me, std::vector<int>& moves, std::int32_t maxDepth, SearchReport& report);
    int search(int depth, int alpha, int beta, int ply, int side);
    // Appends to `moves` (those searched at `ply`) every other move the picker offers there.
    void addMovesLeftOut(int side, int ttMove, int ply, const ThreatScan& threats,
                         std::vector<int>& moves);
    // How many plies shallower the `order`th move of a quiet node is searched first.
    int lateMoveReduction(int move, int side, int depth, std::size_t order,
                          const std::array<int, 2>& killers) const;
    void store(std::uint64_t key, int best, int bestMove, int depth, int ply, int alphaIn,
               int beta);
    int evaluate(int side) const;
    // The score of a quiet leaf: the evaluation, raised when the side to move has a combination.
    int leafScore(int side) const;
    std::uint64_t positionKey(int side) const;

    std::uint64_t m_vcfNodes = 0;
    std::uint64_t m_vctNodes = 0;
    TranspositionTable m_table;
    TimeBudget m_time;
    ThreatSearch m_threats{m_time};
    MovePicker m_picker;
    SearchStack m_stack;
    SearchBoard* m_board = nullptr;
    std::vector<int> m_leftOut;
};

}  // namespace tessarine::search
