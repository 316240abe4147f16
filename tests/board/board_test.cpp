#include "board/board.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace tessarine::board {
namespace {

struct Bounds {
    int minX, maxX, minY, maxY;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds boundsOf(const Board& board) {
    return {board.minX(), board.maxX(), board.minY(), board.maxY()};
}

TEST(Board, DefaultBoardIsFiveByFiveEmptyWithCapacityForty) {
    Board board;
    EXPECT_EQ(boundsOf(board), (Bounds{-2, 2, -2, 2}));
    EXPECT_EQ(board.capacity(), 40);
    EXPECT_EQ(board.origin(), 0);
    EXPECT_EQ(board.outsideValue(), CellValue::Empty);
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            EXPECT_EQ(board.cellAt(x, y), CellValue::Empty) << x << "," << y;
        }
    }
}

TEST(Board, ReadingOutsideReturnsTheOutsideValueAndNeverGrows) {
    Board board;
    const std::pair<int, int> outside[] = {{3, 0}, {0, -3}, {1000, 1000}, {INT32_MIN, INT32_MAX}};
    for (auto [x, y] : outside) {
        EXPECT_EQ(board.cellAt(x, y), CellValue::Empty);
    }
    EXPECT_EQ(board.setOutsideValue(CellValue::Wall), CellValue::Empty);
    for (auto [x, y] : outside) {
        EXPECT_EQ(board.cellAt(x, y), CellValue::Wall);
    }
    EXPECT_EQ(boundsOf(board), (Bounds{-2, 2, -2, 2}));
}

TEST(Board, GrowingLeftWithinCapacityOnlyMovesTheOrigin) {
    Board board;
    board.setCell(1, 1, CellValue::O);
    board.setCell(-10, 0, CellValue::X);
    EXPECT_EQ(board.minX(), -10);
    EXPECT_EQ(board.capacity(), 40);
    EXPECT_EQ(board.origin(), 32);
    EXPECT_EQ(board.cellAt(-10, 0), CellValue::X);
    for (int x = -9; x <= -3; ++x) {
        EXPECT_EQ(board.cellAt(x, 0), CellValue::Empty) << x;
    }
    EXPECT_EQ(board.cellAt(-10, 2), CellValue::Empty);
    EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
}

TEST(Board, WidthFortyOneReallocatesEveryRowWithTenSpareColumns) {
    Board board;
    board.setCell(-2, -2, CellValue::X);
    board.setCell(2, 2, CellValue::O);
    board.setCell(38, 0, CellValue::O);
    EXPECT_EQ(board.capacity(), 51);
    EXPECT_EQ(board.origin(), 0);
    EXPECT_EQ(board.maxX(), 38);
    EXPECT_EQ(board.cellAt(-2, -2), CellValue::X);
    EXPECT_EQ(board.cellAt(2, 2), CellValue::O);
    EXPECT_EQ(board.cellAt(38, 0), CellValue::O);
    EXPECT_EQ(board.cellAt(37, 0), CellValue::Empty);
    EXPECT_EQ(board.cellAt(38, 1), CellValue::Empty);
}

TEST(Board, ReallocationOfWrappedRingsKeepsEveryMarkInPlace) {
    Board board;
    board.setCell(-10, 1, CellValue::X);  // origin 32: the rows now wrap around the buffer end
    board.setCell(2, -1, CellValue::O);
    board.setCell(35, 0, CellValue::X);  // width 46 > 40: reallocation from a wrapped ring
    EXPECT_EQ(board.capacity(), 56);
    EXPECT_EQ(board.origin(), 0);
    EXPECT_EQ(board.cellAt(-10, 1), CellValue::X);
    EXPECT_EQ(board.cellAt(2, -1), CellValue::O);
    EXPECT_EQ(board.cellAt(35, 0), CellValue::X);

    board.setCell(-30, 0, CellValue::O);  // width 66 > 56: reallocation growing to the left
    EXPECT_EQ(board.capacity(), 76);
    EXPECT_EQ(board.origin(), 0);
    EXPECT_EQ(board.cellAt(-30, 0), CellValue::O);
    EXPECT_EQ(board.cellAt(-10, 1), CellValue::X);
    EXPECT_EQ(board.cellAt(2, -1), CellValue::O);
    EXPECT_EQ(board.cellAt(35, 0), CellValue::X);
    EXPECT_EQ(board.cellAt(-29, 0), CellValue::Empty);
}

TEST(Board, RowsGrowAboveAndBelow) {
    Board board;
    board.setCell(0, 7, CellValue::X);
    EXPECT_EQ(board.maxY(), 7);
    board.setCell(0, -7, CellValue::O);
    EXPECT_EQ(board.minY(), -7);
    for (int y = 3; y <= 6; ++y) {
        EXPECT_EQ(board.cellAt(0, y), CellValue::Empty);
        EXPECT_EQ(board.cellAt(0, -y), CellValue::Empty);
    }
    EXPECT_EQ(board.cellAt(0, 7), CellValue::X);
    EXPECT_EQ(board.cellAt(0, -7), CellValue::O);
    EXPECT_EQ(board.cellAt(-2, 7), CellValue::Empty);
}

TEST(Board, WritingEmptyKeepsTheBoundsWidened) {
    Board board;
    board.setCell(9, -6, CellValue::X);
    board.setCell(9, -6, CellValue::Empty);
    EXPECT_EQ(board.cellAt(9, -6), CellValue::Empty);
    EXPECT_EQ(boundsOf(board), (Bounds{-2, 9, -6, 2}));
}

TEST(Board, ReadsMaskTheStoredByteWithThree) {
    Board board;
    board.setCell(0, 0, static_cast<CellValue>(0x05));
    board.setCell(1, 0, static_cast<CellValue>(0xFF));
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);
    EXPECT_EQ(board.cellAt(1, 0), CellValue::Wall);
}

TEST(Board, AssignFromIsADeepCopyWithTheSameRingLayout) {
    Board original;
    original.setCell(-10, 3, CellValue::X);
    original.setCell(4, -5, CellValue::O);

    Board copy;
    copy.assignFrom(original);
    EXPECT_EQ(boundsOf(copy), boundsOf(original));
    EXPECT_EQ(copy.capacity(), original.capacity());
    EXPECT_EQ(copy.origin(), original.origin());
    EXPECT_EQ(copy.cellAt(-10, 3), CellValue::X);

    copy.setCell(4, -5, CellValue::Empty);
    copy.setCell(50, 0, CellValue::X);
    EXPECT_EQ(original.cellAt(4, -5), CellValue::O);
    EXPECT_EQ(original.maxX(), 4);

    original.assignFrom(Board{});
    EXPECT_EQ(boundsOf(original), (Bounds{-2, 2, -2, 2}));
    EXPECT_EQ(original.cellAt(-10, 3), CellValue::Empty);
    EXPECT_EQ(original.cellAt(0, 0), CellValue::Empty);
    EXPECT_EQ(copy.cellAt(-10, 3), CellValue::X);

    Board copied(copy);
    EXPECT_EQ(copied.cellAt(50, 0), CellValue::X);
}

// Random writes spreading in every direction, checked cell by cell against a plain map. This is
// where mistakes in the ring arithmetic and in the reallocations show.
TEST(Board, AgreesWithAPlainMapUnderRandomGrowth) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> coordinate(-45, 45);
        std::uniform_int_distribution<int> value(0, 2);
        Board board;
        std::map<std::pair<int, int>, CellValue> model;
        for (int i = 0; i < 150; ++i) {
            int x = coordinate(random);
            int y = coordinate(random) / 3;
            auto v = static_cast<CellValue>(value(random));
            board.setCell(x, y, v);
            model[{x, y}] = v;
            ASSERT_LE(board.maxX() - board.minX() + 1, board.capacity());
        }
        for (int y = board.minY() - 1; y <= board.maxY() + 1; ++y) {
            for (int x = board.minX() - 1; x <= board.maxX() + 1; ++x) {
                auto it = model.find({x, y});
                CellValue expected = it == model.end() ? CellValue::Empty : it->second;
                ASSERT_EQ(board.cellAt(x, y), expected)
                    << "seed " << seed << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tessarine::board
