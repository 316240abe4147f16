// The search board keeps every cell's patterns up to date stone by stone; here they are checked
// against patterns read afresh from the cells after long random sequences of moves and
// take-backs.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "search/search_board.h"

namespace tessarine::search {
namespace {

using board::CellValue;

// Also the threat counts and the rows of near and four cells, counted here over the empty cells
// near stones alone: the search trusts that no threat lies farther out.
void expectMatchesScratch(const SearchBoard& board) {
    // The kept balance of side 0 must equal the table values of all fresh patterns, summed per
    // side, X's sum minus O's. This total covers every empty window cell, while the threat and
    // four counts cover only cells near stones.
    const CellThreats& threats = CellThreats::instance();
    std::int32_t totals[2] = {0, 0};
    int threatCells[2][kThreatKinds] = {};
    int fourCells[2] = {0, 0};
    // One 64-bit mask per window row, bit n standing for column n counted from the window's first
    // cell.
    std::vector<std::uint64_t> nearRows(SearchBoard::kMaxWindowSide, 0);
    std::vector<std::uint64_t> fourRows[2] = {nearRows, nearRows};
    const int firstIndex = board.windowCells().front();
    // Indices run row by row with this stride. With stride s, an index 2s+4 past the first window
    // cell is in row 2, column 4.
    const int stride = board.indexAt(0, 1) - board.indexAt(0, 0);
    for (const int index : board.windowCells()) {
        // Stones carry no patterns to check; only empty cells are compared.
        if (!board.isEmpty(index)) {
            continue;
        }
        const int column = (index - firstIndex) % stride;
        const auto row = static_cast<std::size_t>((index - firstIndex) / stride);
        const std::uint64_t bit = std::uint64_t{1} << column;
        for (int side = 0; side < 2; ++side) {
            const PatternSet fresh = board.patternSetFromScratch(index, side);
            // ASSERT returns from the helper at the first mismatch, and the caller then stops on
            // HasFatalFailure.
            ASSERT_EQ(board.patternSet(index, side), fresh)
                << "cell " << board.moveAt(index).x << "," << board.moveAt(index).y << " side "
                << side;
            totals[side] += threats.value(fresh);
            if (board.isNearStones(index)) {
                ++threatCells[side][static_cast<int>(threats.threat(fresh))];
                if (threats.makesFour(fresh)) {
                    ++fourCells[side];
                    fourRows[side][row] |= bit;
                }
            }
        }
        if (board.isNearStones(index)) {
            nearRows[row] |= bit;
        }
    }
    EXPECT_EQ(board.balance(0), totals[0] - totals[1]);
    for (int side = 0; side < 2; ++side) {
        // Kind 0 is never compared; only kinds 1 up to kThreatKinds - 1 are counted against the
        // board.
        for (int kind = 1; kind < kThreatKinds; ++kind) {
            EXPECT_EQ(board.threatCells(side, static_cast<Threat>(kind)), threatCells[side][kind])
                << "side " << side << " threat " << kind;
        }
        EXPECT_EQ(board.fourCells(side), fourCells[side]) << "side " << side;
    }
    // Each window row holds stride - 2 * kPadding cells, so the row count is the window's cell
    // count divided by that. For example, 225 window cells in rows of 15 give 15 rows.
    const int rows =
        static_cast<int>(board.windowCells().size()) / (stride - 2 * SearchBoard::kPadding);
    bool anyNear = false;
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        EXPECT_EQ(board.emptyNearRow(row), nearRows[r]) << "row " << row;
        EXPECT_EQ(board.fourRow(0, row), fourRows[0][r]) << "row " << row;
        EXPECT_EQ(board.fourRow(1, row), fourRows[1][r]) << "row " << row;
        anyNear = anyNear || nearRows[r] != 0;
    }
    // The board must report an empty cell near stones exactly when some row mask has a bit set.
    EXPECT_EQ(board.hasEmptyCellNearStones(), anyNear);
}

// A bounded 15 by 15 board, as the manager's board arrives: walls all round.
board::Board walledBoard() {
    board::Board result;
    // Setting both corners empty first stretches the board from -7 to 7, and then every cell
    // beyond it reads as wall.
    result.setCell(-7, -7, CellValue::Empty);
    result.setCell(7, 7, CellValue::Empty);
    result.setOutsideValue(CellValue::Wall);
    return result;
}

TEST(SearchBoard, KeptPatternsEqualFreshOnesAfterRandomMovesAndTakeBacks) {
    struct Case {
        const char* name;
        bool walled;
        board::WinRule rule;
        bool blockedCells;  // walls inside the window, near the stones: never empty cells
    };
    const Case cases[] = {
        {"open board, five or more", false, board::WinRule::FiveOrMore, false},
        {"walled board, five or more", true, board::WinRule::FiveOrMore, false},
        {"walled board, exactly five", true, board::WinRule::ExactlyFive, false},
        {"walled board with blocked cells", true, board::WinRule::FiveOrMore, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board::Board start = c.walled ? walledBoard() : board::Board();
        if (c.blockedCells) {
            // Walls placed next to the starting stones, so cells the random moves would reach are
            // never empty.
            start.setCell(1, 0, CellValue::Wall);
            start.setCell(0, 2, CellValue::Wall);
            start.setCell(-2, -1, CellValue::Wall);
        }
        start.setCell(0, 0, CellValue::X);
        start.setCell(1, 1, CellValue::O);
        start.setCell(-1, 2, CellValue::X);
        SearchBoard board(start, c.rule);
        // Hash and balance are recorded here so they can be compared once every random move has
        // been taken back.
        const std::uint64_t initialHash = board.hash();
        const std::int32_t initialBalance = board.balance(0);
        // A fixed seed makes each run play the same sequence, so any mismatch can be reproduced.
        std::mt19937 random(42);
        int placed = 0;
        for (int step = 0; step < 400; ++step) {
            // Roughly one step in three is a take-back, and every step is one once more than 60
            // stones are down. Nothing is taken back at zero, so undo never goes past the starting
            // position.
            const bool takeBack = placed > 0 && (random() % 3 == 0 || placed > 60);
            if (takeBack) {
                board.undo();
                --placed;
            } else {
                // Candidates are empty window cells near stones. The starting stones make at least
                // one such cell, and the ASSERT guards the draw below from an empty list.
                std::vector<int> free;
                for (const int index : board.windowCells()) {
                    if (board.isEmpty(index) && board.isNearStones(index)) {
                        free.push_back(index);
                    }
                }
                ASSERT_FALSE(free.empty());
                // The side is drawn at random, so the sides need not alternate for the kept
                // patterns to hold.
                board.place(free[random() % free.size()], static_cast<int>(random() % 2));
                ++placed;
            }
            // The full comparison scans the whole window, so it runs every 16 steps (0, 16, …
            // 384), not after each one.
            if (step % 16 == 0) {
                expectMatchesScratch(board);
                ASSERT_FALSE(HasFatalFailure());
            }
        }
        // Every remaining stone is taken back, which must return the board exactly to its start.
        while (placed-- > 0) {
            board.undo();
        }
        expectMatchesScratch(board);
        EXPECT_EQ(board.hash(), initialHash);
        EXPECT_EQ(board.balance(0), initialBalance);
    }
}

// The open board's window follows the stones, with room to play around them; a walled board is
// played whole.
TEST(SearchBoard, WindowCoversThePlayedAreaOrTheWholeWalledBoard) {
    board::Board open;
    open.setCell(30, -4, CellValue::X);
    open.setCell(33, -2, CellValue::O);
    const SearchBoard around(open, board::WinRule::FiveOrMore);
    // The window reaches kMargin cells past the outermost stones on each side, yet still leaves
    // out (0, 0), far from them.
    EXPECT_GE(around.indexOf({30 - SearchBoard::kMargin, -4 - SearchBoard::kMargin}), 0);
    EXPECT_GE(around.indexOf({33 + SearchBoard::kMargin, -2 + SearchBoard::kMargin}), 0);
    EXPECT_EQ(around.indexOf({0, 0}), -1);
    EXPECT_EQ(around.stoneCount(), 2);

    board::Board walled = walledBoard();
    walled.setCell(7, 7, CellValue::X);
    const SearchBoard whole(walled, board::WinRule::FiveOrMore);
    // A walled board's window covers it from -7 to 7, while (8, 7), past the wall, lies outside.
    EXPECT_GE(whole.indexOf({-7, -7}), 0);
    EXPECT_EQ(whole.indexOf({8, 7}), -1);

    board::Board spread;
    spread.setCell(-500, 0, CellValue::X);
    spread.setCell(500, 0, CellValue::O);
    // Stones 1000 columns apart cannot all fit, so the window stays within kMaxWindowSide cells on
    // a side.
    const SearchBoard capped(spread, board::WinRule::FiveOrMore);
    EXPECT_LE(static_cast<int>(capped.windowCells().size()),
              SearchBoard::kMaxWindowSide * SearchBoard::kMaxWindowSide);
}

}  // namespace
}  // namespace tessarine::search
