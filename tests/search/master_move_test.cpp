// The master's answers to tactical positions with known answers, at fixed depth.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "search/master_move.h"

namespace tessarine::search {
namespace {

using board::CellValue;
using board::Move;
using board::Side;

constexpr std::chrono::milliseconds kNoTimeLimit{3'600'000};

struct Position {
    std::vector<Move> x;
    std::vector<Move> o;
    bool walled = false;  // a 15 by 15 board from -7 to 7, walls beyond
};

board::Board boardOf(const Position& position) {
    board::Board result;
    if (position.walled) {
        result.setCell(-7, -7, CellValue::Empty);
        result.setCell(7, 7, CellValue::Empty);
        result.setOutsideValue(CellValue::Wall);
    }
    for (const Move& m : position.x) {
        result.setCell(m.x, m.y, CellValue::X);
    }
    for (const Move& m : position.o) {
        result.setCell(m.x, m.y, CellValue::O);
    }
    return result;
}

SearchReport searchAt(const Position& position, Side side, board::WinRule rule, int depth) {
    return chooseMasterMove(boardOf(position), side, rule, {kNoTimeLimit, depth});
}

std::string text(Move m) {
    return std::to_string(m.x) + "," + std::to_string(m.y);
}

struct TacticalCase {
    const char* name;
    Position position;
    Side side;
    board::WinRule rule;
    std::vector<Move> answers;  // any of these is right
    bool forcedWin;             // the master must know it wins
};

TEST(MasterMove, FindsTheKnownAnswerToTacticalPositions) {
    const board::WinRule free = board::WinRule::FiveOrMore;
    const board::WinRule exact = board::WinRule::ExactlyFive;
    const TacticalCase cases[] = {
        {"empty board: the centre", {}, Side::X, free, {{0, 0}}, false},
        {"win in one",
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{-1, 0}, {0, 1}, {1, 1}}},
         Side::X,
         free,
         {{4, 0}},
         true},
        {"win in one against the wall",
         {{{7, 4}, {7, 5}, {7, 6}, {7, 7}}, {{0, 0}, {1, 0}, {2, 0}}, true},
         Side::X,
         free,
         {{7, 3}},
         true},
        {"block a four",
         {{{0, 2}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {-1, 0}}},
         Side::X,
         free,
         {{4, 0}},
         false},
        {"make an open four from an open three",
         {{{0, 0}, {1, 0}, {2, 0}}, {{0, 3}, {5, 5}}},
         Side::X,
         free,
         {{-1, 0}, {3, 0}},
         true},
        {"block an open three next to it",
         {{{0, 3}, {4, 4}}, {{-2, 0}, {-1, 0}, {0, 0}}},
         Side::X,
         free,
         {{-3, 0}, {1, 0}},
         false},
        {"win by continuous fours ending in a double four",
         {{{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {1, 4}, {2, 5}, {3, 6}},
          {{4, 0}, {0, 4}, {4, 7}, {-3, -3}, {6, -2}, {-4, 5}, {5, 3}}},
         Side::X,
         free,
         // (-1, 2) wins too: a four on the diagonal and an open three on the other one.
         {{0, 3}, {0, 0}, {-1, 2}},
         true},
        {"defend against a four-three",
         {{{4, 0}, {-4, -4}, {5, 5}}, {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}}},
         Side::X,
         free,
         {{0, 0}, {-1, 0}, {0, 3}, {0, -1}},
         false},
        {"exactly five: the overline cell does not win",
         {{{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {1, 0}}, {{0, 3}, {2, 3}, {4, 3}, {6, 3}}},
         Side::X,
         exact,
         {{-5, 0}},
         true},
        {"five or more: the overline cell wins too",
         {{{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {1, 0}}, {{0, 3}, {2, 3}, {4, 3}, {6, 3}}},
         Side::X,
         free,
         {{-5, 0}, {0, 0}},
         true},
        {"five or more: the overline cell must be blocked",
         {{{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {1, 0}}, {{-5, 0}, {2, 3}, {4, 3}, {6, 3}}},
         Side::O,
         free,
         {{0, 0}},
         false},
    };
    for (const TacticalCase& c : cases) {
        for (const int depth : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", depth " << depth);
            const SearchReport report = searchAt(c.position, c.side, c.rule, depth);
            EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), report.move), c.answers.end())
                << "answered " << text(report.move);
            EXPECT_EQ(report.forcedWin, c.forcedWin) << "score " << report.score;
        }
    }
}

// Under exactly five the stones one short of an overline threaten nothing: the defender is
// not lost, and the attacker, with its only five cell taken, has no win.
TEST(MasterMove, AnOverlineThreatensNothingUnderExactlyFive) {
    const Position position{{{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {1, 0}},
                            {{-5, 0}, {2, 3}, {4, 3}, {6, 3}}};
    const SearchReport defender = searchAt(position, Side::O, board::WinRule::ExactlyFive, 3);
    EXPECT_GT(defender.score, -kWinThreshold);
    const SearchReport attacker = searchAt(position, Side::X, board::WinRule::ExactlyFive, 3);
    EXPECT_FALSE(attacker.forcedWin);
    EXPECT_NE(attacker.move, (Move{0, 0}));
    const SearchReport free = searchAt(position, Side::X, board::WinRule::FiveOrMore, 3);
    EXPECT_EQ(free.move, (Move{0, 0}));
    EXPECT_TRUE(free.forcedWin);
}

// With the depth fixed, the answer depends on the position alone: the same report every time.
TEST(MasterMove, FixedDepthResultsRepeatExactly) {
    const Position middleGame{{{0, 0}, {1, 1}, {-1, 1}, {2, -1}, {0, 2}, {-2, -1}},
                              {{1, 0}, {0, 1}, {-1, 0}, {1, -1}, {2, 2}, {-1, -2}}};
    const SearchReport first = searchAt(middleGame, Side::X, board::WinRule::FiveOrMore, 3);
    const SearchReport again = searchAt(middleGame, Side::X, board::WinRule::FiveOrMore, 3);
    // A clock that never runs out does not change what a fixed depth finds. Ten minutes, so
    // that the root's threat searches, which may take a quarter of it, never reach it even in a
    // sanitizer build on a busy machine (a minute's quarter was reached there).
    const SearchReport timed = chooseMasterMove(
        boardOf(middleGame), Side::X, board::WinRule::FiveOrMore, {std::chrono::minutes(10), 3});
    for (const SearchReport& other : {again, timed}) {
        EXPECT_EQ(other.move, first.move);
        EXPECT_EQ(other.score, first.score);
        EXPECT_EQ(other.nodes, first.nodes);
        EXPECT_EQ(other.depth, first.depth);
    }
    EXPECT_EQ(first.depth, 3);
}

}  // namespace
}  // namespace tessarine::search
