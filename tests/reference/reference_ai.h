#pragma once

// A deliberately plain computer player: every step exactly as the rules describe it, every cell
// read through Board::cellAt. It is slow on a spread board, and that is its purpose: the
// program's fast computer player must give the same answers, and the tests and benchmarks
// compare the two.

#include <optional>

#include "ai/cell_assessment.h"
#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "vocabulary/skill_level.h"

namespace tessarine::reference {

ai::CellAssessment assessCell(const board::Board& board, board::Side mover, board::Move cell,
                              ai::SkillLevel skill);

// Compares `current` against `best`. At Good both assessments are reordered in place first, as
// the rules say, so that each starts with its stronger side.
ai::Comparison compareAssessments(ai::CellAssessment& current, ai::CellAssessment& best,
                                  ai::SkillLevel skill);

std::optional<board::Move> findCompletingCell(const board::Board& board, board::Side side);

ai::SearchResult searchBestCells(const board::Board& board, board::Side side, ai::SkillLevel skill);

board::Move chooseComputerMove(const board::Board& board, board::Side side, ai::SkillLevel skill,
                               const ai::GameProgress& progress, ai::RandomSource& random);

}  // namespace tessarine::reference
