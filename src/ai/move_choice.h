#pragma once

#include <cstdint>
#include <optional>

#include "ai/candidate_list.h"
#include "ai/cell_assessment.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "vocabulary/skill_level.h"

namespace tessarine::ai {

// What the opening rules need to know of the game so far.
struct GameProgress {
    std::int32_t movesMade = 0;
    board::Move firstMove;  // meaningful when movesMade >= 1
};

// The outcome of the greedy search: the best judgement and every cell that shares it, in scan
// order.
struct SearchResult {
    CellAssessment best;  // the assessment of the first cell found with the best judgement
    CandidateList candidates;
};

// The computer's move for `side`: (0, 0) to open a game, a random cell within two of the first
// mark to answer it, then a cell that wins, a cell that blocks the opponent's win, or a random
// pick among the cells judged best. The board is not changed. The result is an empty cell
// whenever the search window holds one, which it always does unless the board is bounded by a
// wall outside value and full.
//
// `rule` says which lines win, for the winning cell and for the opponent's win to block; the
// judgement of the other cells is the same under both rules.
board::Move chooseComputerMove(const board::Board& board, board::Side side, SkillLevel skill,
                               const GameProgress& progress, RandomSource& random,
                               board::WinRule rule = board::WinRule::FiveOrMore);

// The first empty cell, scanning columns from minX - 1 to maxX + 1 and each column from
// minY - 1 up to maxY + 1, where `side` would complete a winning line under `rule`.
std::optional<board::Move> findCompletingCell(const board::Board& board, board::Side side,
                                              board::WinRule rule = board::WinRule::FiveOrMore);

// The judgement of every empty cell of the window minX - 2 .. maxX + 2, minY - 2 .. maxY + 2.
SearchResult searchBestCells(const board::Board& board, board::Side side, SkillLevel skill);

}  // namespace tessarine::ai
