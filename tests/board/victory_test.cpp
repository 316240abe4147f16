#include "board/victory.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarine::board {
namespace {

// Writes `side`'s marks at start + k * step for each k in `offsets`.
void placeLine(Board& board, Move start, int axis, const std::vector<int>& offsets, Side side) {
    for (int k : offsets) {
        board.setCell(start.x + k * axisSteps[axis].dx, start.y + k * axisSteps[axis].dy,
                      markOf(side));
    }
}

Move along(Move start, int axis, int k) {
    return {start.x + k * axisSteps[axis].dx, start.y + k * axisSteps[axis].dy};
}

TEST(Victory, FiveOnEveryAxisWinAndFourDoNot) {
    for (int axis = 0; axis < 4; ++axis) {
        SCOPED_TRACE(axis);
        const Move start{-1, 2};
        Board board;
        placeLine(board, start, axis, {0, 1, 2, 3}, Side::O);
        VictoryRecord record;
        EXPECT_FALSE(checkVictory(board, Side::O, along(start, axis, 3), record));
        EXPECT_FALSE(record.hasWinner());

        placeLine(board, start, axis, {4}, Side::O);
        ASSERT_TRUE(checkVictory(board, Side::O, along(start, axis, 4), record));
        EXPECT_EQ(record.winner, static_cast<std::uint8_t>(Side::O));
        EXPECT_EQ(record.lineAxis, axis);
        EXPECT_EQ(record.lineStart, start);
        EXPECT_EQ(record.lineLength, 5);
        // The other side's marks do not count for it.
        EXPECT_FALSE(checkVictory(board, Side::X, along(start, axis, 4), record));
    }
}

// A move that joins two runs of three: the whole line of seven is recorded, from its backward
// end, and a gap keeps a line from winning until it is filled.
TEST(Victory, JoiningRunsRecordsTheWholeLineFromItsBackwardEnd) {
    struct Case {
        std::vector<int> before;
        int move;
        int length;
    };
    const Case cases[] = {
        {{0, 1, 2, 4, 5, 6}, 3, 7},  // three, gap, three: seven
        {{0, 1, 3, 4}, 2, 5},        // X X _ X X: the gap is filled
        {{0, 1, 2, 3, 5, 6, 7, 8}, 4, 9},
    };
    for (int axis = 0; axis < 4; ++axis) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "axis " << axis << " move " << c.move);
            const Move start{3, -4};
            Board board;
            placeLine(board, start, axis, c.before, Side::X);
            VictoryRecord record;
            EXPECT_FALSE(checkVictory(board, Side::X, along(start, axis, c.before.back()), record));
            placeLine(board, start, axis, {c.move}, Side::X);
            ASSERT_TRUE(checkVictory(board, Side::X, along(start, axis, c.move), record));
            EXPECT_EQ(record.lineStart, start);
            EXPECT_EQ(record.lineLength, c.length);
            EXPECT_EQ(record.lineAxis, axis);
        }
    }
}

TEST(Victory, TwoLinesAtOnceRecordTheLowerAxis) {
    Board board;
    const Move centre{0, 0};
    placeLine(board, centre, 3, {-2, -1, 1, 2}, Side::X);    // rising to the left
    placeLine(board, centre, 2, {-4, -3, -2, -1}, Side::X);  // vertical
    board.setCell(0, 0, CellValue::X);
    VictoryRecord record;
    ASSERT_TRUE(checkVictory(board, Side::X, centre, record));
    EXPECT_EQ(record.lineAxis, 2);
    EXPECT_EQ(record.lineStart, (Move{0, -4}));
    EXPECT_EQ(record.lineLength, 5);
}

TEST(Victory, NeighbourRunIsCappedAtFiveAndDoesNotReadTheCellItself) {
    Board board;
    placeLine(board, {-6, 0}, 0, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}, Side::O);
    EXPECT_EQ(neighbourRun(board, 0, 0, Side::O), 5);  // 12 neighbours, capped
    EXPECT_EQ(neighbourRun(board, 0, 0, Side::X), 0);
    EXPECT_EQ(neighbourRun(board, -3, 0, Side::O), 5);  // (-3, 0) holds O itself

    Board small;
    placeLine(small, {0, 0}, 1, {-2, -1, 1}, Side::X);
    small.setCell(0, 1, CellValue::X);
    EXPECT_EQ(neighbourRun(small, 0, 0, Side::X), 3);
    EXPECT_EQ(neighbourRun(small, 5, 5, Side::X), 0);
}

TEST(Victory, IsVictoryCellFollowsTheRecordedLineAndTheMarks) {
    Board board;
    const Move start{-2, 3};
    placeLine(board, start, 1, {0, 1, 2, 3, 4, 5}, Side::O);
    board.setCell(0, 0, CellValue::O);
    VictoryRecord record;
    EXPECT_FALSE(isVictoryCell(board, record, -2, 3));  // nobody has won yet

    ASSERT_TRUE(checkVictory(board, Side::O, along(start, 1, 5), record));
    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(isVictoryCell(board, record, start.x + k, start.y + k)) << k;
    }
    EXPECT_FALSE(isVictoryCell(board, record, start.x + 6, start.y + 6));
    EXPECT_FALSE(isVictoryCell(board, record, start.x - 1, start.y - 1));
    EXPECT_FALSE(isVictoryCell(board, record, 0, 0));  // an O off the line
    EXPECT_FALSE(isVictoryCell(board, record, start.x + 1, start.y));

    board.setCell(start.x + 2, start.y + 2, CellValue::Empty);
    EXPECT_FALSE(isVictoryCell(board, record, start.x + 2, start.y + 2));

    record.winner = 0;
    EXPECT_FALSE(isVictoryCell(board, record, start.x, start.y));
}

TEST(Victory, AnOutsideValueEqualToAMarkCannotMakeTheTestEndless) {
    Board board;
    board.setOutsideValue(CellValue::X);
    board.setCell(2, 0, CellValue::X);
    VictoryRecord record;
    EXPECT_EQ(neighbourRun(board, 2, 0, Side::X), 5);
    EXPECT_TRUE(checkVictory(board, Side::X, {2, 0}, record));
}

}  // namespace
}  // namespace tessarine::board
