#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/board_snapshot.h"
#include "ai/cell_assessment.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "vocabulary/skill_level.h"

namespace tessarine::ai {

// Judges candidate cells for one mover at one skill level on one position.
//
// A feature scores the four lines through its ray's anchor. Three of those lines never pass
// through the candidate cell (they run along other axes than the ray), so their scores belong to
// the anchor alone and are worked out once per anchor and side, then reused by every candidate
// whose ray ends there. Only the line along the ray's own axis is scored afresh.
class PositionAnalyzer {
public:
    PositionAnalyzer(const BoardSnapshot& board, board::Side mover, SkillLevel skill);

    // The assessment of the empty cell `cell`, as if `mover` were to play there. The board is
    // not changed: the mark on the cell is imagined.
    CellAssessment assess(board::Move cell);

private:
    // Cells are addressed by snapshot index.
    int marksFrom(std::ptrdiff_t cell, std::ptrdiff_t step, board::CellValue own) const;
    int roomFrom(std::ptrdiff_t cell, std::ptrdiff_t step, board::CellValue own, int limit) const;
    int lineScore(std::ptrdiff_t anchor, int axis, board::Side side);
    int cachedLineScore(std::ptrdiff_t anchor, int axis, board::Side side);
    int adjusted(int run, int room, bool blocked, board::Side side) const;

    const BoardSnapshot& m_board;
    board::Side m_mover;
    SkillLevel m_skill;
    std::array<std::ptrdiff_t, 4> m_axisOffsets;
    std::vector<std::int32_t> m_lineCache;  // per snapshot index, side and axis
};

// One assessment without reuse; the same result as PositionAnalyzer::assess.
CellAssessment assessCell(const BoardSnapshot& board, board::Side mover, board::Move cell,
                          SkillLevel skill);

// The part of an assessment that a skill level compares, ready for comparison: at Good the eight
// features of the stronger side, sorted from highest; at Easy and Normal the best eight of all
// sixteen features.
using RankingKey = std::array<std::int32_t, 8>;

RankingKey rankingKey(const CellAssessment& assessment, SkillLevel skill);
Comparison compareKeys(const RankingKey& current, const RankingKey& best, SkillLevel skill);

// Judges `current` against `best`: Better, Worse or Equal. Normal reads only the first two
// fields of the eight features; Easy and Good read three fields, four features at a time.
Comparison compareAssessments(const CellAssessment& current, const CellAssessment& best,
                              SkillLevel skill);

// Puts each side's features in descending order and the stronger side's list first, which is
// the form in which Good compares assessments.
void strongerSideFirst(CellAssessment& assessment);

// The first empty cell, scanning columns from minX - 1 to maxX + 1 and each column upward from
// minY - 1 to maxY + 1, where `side` would complete a winning line: winLength or more in a row,
// or under ExactlyFive a line of exactly winLength (a cell that only makes six or more is not
// one).
std::optional<board::Move> findCompletingCell(const BoardSnapshot& board, board::Side side,
                                              board::WinRule rule = board::WinRule::FiveOrMore);

// The longest run of `side`'s marks adjoining (x, y) along one axis, capped at 5; the same as
// board::neighbourRun on the board the snapshot was taken from.
int neighbourRun(const BoardSnapshot& board, std::int32_t x, std::int32_t y, board::Side side);

}  // namespace tessarine::ai
