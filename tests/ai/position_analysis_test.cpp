#include "ai/position_analysis.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/board_snapshot.h"
#include "board/board.h"
#include "reference_ai.h"

namespace tessarine::ai {
namespace {

using board::Board;
using board::CellValue;
using board::Move;
using board::Side;

struct Mark {
    int x, y;
    Side side;
};

Board boardWith(const std::vector<Mark>& marks) {
    Board board;
    for (const Mark& m : marks) {
        board.setCell(m.x, m.y, board::markOf(m.side));
    }
    return board;
}

// Both implementations must give the same assessment; the tests state it once for both.
CellAssessment assessBoth(const Board& board, Side mover, Move cell, SkillLevel skill) {
    CellAssessment fast = assessCell(BoardSnapshot(board), mover, cell, skill);
    CellAssessment plain = reference::assessCell(board, mover, cell, skill);
    EXPECT_EQ(fast, plain);
    return fast;
}

std::array<std::int32_t, 8> allSlots(std::int32_t value) {
    std::array<std::int32_t, 8> slots;
    slots.fill(value);
    return slots;
}

TEST(PositionAnalysis, AnIsolatedCellHasTheOpenBoardFeaturesOfEachLevel) {
    struct Case {
        SkillLevel skill;
        std::int32_t opponent;
    };
    const Case cases[] = {
        {SkillLevel::Good, 20'101'010},
        {SkillLevel::Easy, 30'202'020},
        {SkillLevel::Normal, 15'050'505},
    };
    // Marks six cells away do not reach the candidate.
    const Board board = boardWith({{6, 0, Side::O}, {-6, 6, Side::X}, {0, -6, Side::O}});
    for (const Case& c : cases) {
        const CellAssessment a = assessBoth(board, Side::X, {0, 0}, c.skill);
        EXPECT_EQ(a.features[0], allSlots(20'101'010));
        EXPECT_EQ(a.features[1], allSlots(c.opponent));
    }
}

// The claim the search's shortcut rests on: with every cell within five of the candidate empty,
// the candidate is judged exactly as on an empty board, whatever lies beyond.
TEST(PositionAnalysis, NothingBeyondFiveCellsChangesAnAssessment) {
    const Board empty;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> content(0, 3);
    for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
        const CellAssessment open = assessCell(BoardSnapshot(empty), Side::O, {0, 0}, skill);
        for (int trial = 0; trial < 20; ++trial) {
            Board board;
            for (int dx = -9; dx <= 9; ++dx) {
                for (int dy = -9; dy <= 9; ++dy) {
                    if (std::max(std::abs(dx), std::abs(dy)) >= 6) {
                        board.setCell(dx, dy, static_cast<CellValue>(content(random)));
                    }
                }
            }
            EXPECT_EQ(assessBoth(board, Side::O, {0, 0}, skill).features, open.features);
        }
    }
}

TEST(PositionAnalysis, ARayThatMeetsTheOpponentGivesZero) {
    // X's ray to the right meets O at once; X's ray to the left passes two X and meets O.
    const Board board =
        boardWith({{1, 0, Side::O}, {-1, 0, Side::X}, {-2, 0, Side::X}, {-3, 0, Side::O}});
    const CellAssessment a = assessBoth(board, Side::X, {0, 0}, SkillLevel::Good);
    EXPECT_EQ(a.features[0][4], 0);  // forward along axis 0
    EXPECT_EQ(a.features[0][0], 0);  // backward along axis 0
    EXPECT_NE(a.features[0][2], 0);  // the vertical rays are open
    // For O the backward ray stops at X right away.
    EXPECT_EQ(a.features[1][0], 0);
}

TEST(PositionAnalysis, GoodZeroesLinesWithoutRoomForFiveWhileTheOthersScoreThem) {
    // Column x = 0 shut in by O at y = -2 and y = 2: only three cells for X.
    const Board board = boardWith({{0, -2, Side::O}, {0, 2, Side::O}, {0, 1, Side::X}});
    const CellAssessment good = assessBoth(board, Side::X, {0, 0}, SkillLevel::Good);
    const CellAssessment easy = assessBoth(board, Side::X, {0, 0}, SkillLevel::Easy);
    const CellAssessment normal = assessBoth(board, Side::X, {0, 0}, SkillLevel::Normal);
    // X's forward vertical ray passes its mark at (0, 1) and meets O: 0 for all levels. The
    // backward vertical ray anchors at (0, -1); its vertical line holds (0, -1), c and (0, 1):
    // run 3 with no room for five.
    EXPECT_EQ(featureField(good.features[0][2], 0), 10);
    EXPECT_EQ(featureField(easy.features[0][2], 0), 30);
    EXPECT_EQ(featureField(normal.features[0][2], 0), 30);
}

TEST(PositionAnalysis, NormalComparesOnlyTheFirstTwoFields) {
    CellAssessment a;
    CellAssessment b;
    a.features[0] = allSlots(20'101'010);
    b.features[0] = allSlots(20'100'909);
    b.features[1] = a.features[1] = allSlots(10'101'010);
    EXPECT_EQ(compareAssessments(a, b, SkillLevel::Normal), Comparison::Equal);
    EXPECT_EQ(compareAssessments(a, b, SkillLevel::Easy), Comparison::Better);
    EXPECT_EQ(compareAssessments(a, b, SkillLevel::Good), Comparison::Better);
    EXPECT_EQ(compareAssessments(b, a, SkillLevel::Good), Comparison::Worse);
    EXPECT_EQ(reference::compareAssessments(a, b, SkillLevel::Normal), Comparison::Equal);
}

TEST(PositionAnalysis, GoodJudgesACellByItsStrongerSide) {
    CellAssessment xStrong;
    xStrong.features[0] = allSlots(30'101'010);
    xStrong.features[1] = allSlots(10'101'010);
    CellAssessment oStrong;
    oStrong.features[0] = allSlots(10'101'010);
    oStrong.features[1] = allSlots(30'101'010);
    EXPECT_EQ(compareAssessments(xStrong, oStrong, SkillLevel::Good), Comparison::Equal);
    strongerSideFirst(oStrong);
    EXPECT_EQ(oStrong.features[0], allSlots(30'101'010));
}

TEST(PositionAnalysis, FindCompletingCellScansColumnsFromTheLeftAndRowsFromTheBottom) {
    // Two open fours of X: vertical at x = 3 (ends (3, -1) and (3, 4)) and horizontal at y = -3
    // (ends (5, -3) and (10, -3)). The first found is the lowest cell of the leftmost column.
    Board board = boardWith({{3, 0, Side::X},
                             {3, 1, Side::X},
                             {3, 2, Side::X},
                             {3, 3, Side::X},
                             {6, -3, Side::X},
                             {7, -3, Side::X},
                             {8, -3, Side::X},
                             {9, -3, Side::X}});
    const auto fast = findCompletingCell(BoardSnapshot(board), Side::X);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(*fast, (Move{3, -1}));
    EXPECT_EQ(reference::findCompletingCell(board, Side::X), fast);
    EXPECT_FALSE(findCompletingCell(BoardSnapshot(board), Side::O).has_value());

    board.setCell(3, -1, CellValue::O);
    EXPECT_EQ(findCompletingCell(BoardSnapshot(board), Side::X), (Move{3, 4}));
}

}  // namespace
}  // namespace tessarine::ai
