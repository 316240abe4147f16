// The fast computer player against the plain one that reads every cell through Board::cellAt:
// on random positions of several spreads, at every level and for both sides, the two must find
// the same best judgement, the same candidates in the same order, and so the same move for the
// same random draws.

#include <gtest/gtest.h>

#include <random>

#include "ai/move_choice.h"
#include "ai/position_analysis.h"
#include "board/board.h"
#include "reference_ai.h"

namespace tessarine::ai {
namespace {

using board::Board;
using board::CellValue;
using board::Move;
using board::Side;

struct Position {
    Board board;
    int marks = 0;
    Move first;
};

// Marks scattered over a square of `spread` cells, some in clusters so that runs, blocked lines
// and near-wins appear, and sometimes a wall.
Position randomPosition(std::mt19937& random, int spread, int marks, bool walls) {
    Position p;
    std::uniform_int_distribution<int> coordinate(-spread / 2, spread / 2);
    std::uniform_int_distribution<int> nearby(-2, 2);
    std::uniform_int_distribution<int> percent(0, 99);
    Move last{0, 0};
    for (int i = 0; i < marks; ++i) {
        Move m = percent(random) < 60 ? Move{last.x + nearby(random), last.y + nearby(random)}
                                      : Move{coordinate(random), coordinate(random)};
        if (p.board.cellAt(m.x, m.y) != CellValue::Empty) {
            continue;
        }
        CellValue v = i % 2 == 0 ? CellValue::X : CellValue::O;
        if (walls && percent(random) < 3) {
            v = CellValue::Wall;
        }
        p.board.setCell(m.x, m.y, v);
        if (p.marks == 0) {
            p.first = m;
        }
        ++p.marks;
        last = m;
    }
    return p;
}

CellAssessment comparable(CellAssessment a, SkillLevel skill) {
    if (skill == SkillLevel::Good) {
        strongerSideFirst(a);
    }
    return a;
}

void expectSameChoice(const Position& p, std::uint32_t seed) {
    for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
        for (Side side : {Side::X, Side::O}) {
            SCOPED_TRACE(testing::Message() << "skill " << static_cast<int>(skill) << " side "
                                            << static_cast<int>(side) << " seed " << seed);
            const SearchResult fast = searchBestCells(p.board, side, skill);
            const SearchResult plain = reference::searchBestCells(p.board, side, skill);
            ASSERT_EQ(fast.candidates.cells(), plain.candidates.cells());
            EXPECT_EQ(comparable(fast.best, skill), comparable(plain.best, skill));

            EXPECT_EQ(findCompletingCell(p.board, side),
                      reference::findCompletingCell(p.board, side));

            LcgRandom fastRandom(seed);
            LcgRandom plainRandom(seed);
            const GameProgress progress{p.marks, p.first};
            EXPECT_EQ(chooseComputerMove(p.board, side, skill, progress, fastRandom),
                      reference::chooseComputerMove(p.board, side, skill, progress, plainRandom));
        }
    }
}

TEST(ComputerPlayerDifferential, SameAnswersAsThePlainPlayerOnSmallAndMediumSpreads) {
    std::mt19937 random(20261212);
    struct Spread {
        int size;
        int marks;
        int positions;
    };
    for (const Spread& s : {Spread{6, 3, 40}, Spread{12, 12, 40}, Spread{15, 40, 30},
                            Spread{25, 60, 15}, Spread{40, 80, 6}}) {
        for (int i = 0; i < s.positions; ++i) {
            SCOPED_TRACE(testing::Message() << "spread " << s.size << " position " << i);
            const Position p = randomPosition(random, s.size, s.marks, i % 5 == 4);
            expectSameChoice(p, static_cast<std::uint32_t>(i * 7919 + s.size));
        }
    }
}

// Sparse boards are where the fast player skips cells far from every mark.
TEST(ComputerPlayerDifferential, SameAnswersOnSparseWideBoards) {
    std::mt19937 random(7);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Position p;
        std::uniform_int_distribution<int> coordinate(-30, 30);
        for (int k = 0; k < 4 + i; ++k) {
            Move m{coordinate(random), coordinate(random) / (1 + i % 3)};
            if (p.board.cellAt(m.x, m.y) == CellValue::Empty) {
                p.board.setCell(m.x, m.y, k % 2 == 0 ? CellValue::X : CellValue::O);
                if (p.marks++ == 0) {
                    p.first = m;
                }
            }
        }
        expectSameChoice(p, 1000u + static_cast<std::uint32_t>(i));
    }
}

// A bounded board, as an engine host gives it: everything outside reads as a wall.
TEST(ComputerPlayerDifferential, SameAnswersWhenTheOutsideIsAWall) {
    std::mt19937 random(11);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Position p = randomPosition(random, 10, 20 + i, false);
        p.board.setCell(-7, -7, CellValue::Empty);
        p.board.setCell(7, 7, CellValue::Empty);
        p.board.setOutsideValue(CellValue::Wall);
        expectSameChoice(p, 77u + static_cast<std::uint32_t>(i));
    }
}

}  // namespace
}  // namespace tessarine::ai
