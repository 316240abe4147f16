#include "ai/move_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "ai/danger_cells.h"
#include "board/board.h"

namespace tessarine::ai {
namespace {

using board::Board;
using board::CellValue;
using board::Move;
using board::Side;

// Replays a fixed list of draws, so a test can say which random numbers the computer gets.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : m_draws(std::move(draws)) {}
    int next() override { return m_draws.at(m_next++); }
    std::size_t used() const { return m_next; }

private:
    std::vector<int> m_draws;
    std::size_t m_next = 0;
};

void put(Board& board, const std::vector<std::pair<int, int>>& cells, Side side) {
    for (auto [x, y] : cells) {
        board.setCell(x, y, board::markOf(side));
    }
}

TEST(MoveChoice, TheComputerOpensAtTheCentre) {
    Board board;
    ScriptedRandom random({});
    for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
        EXPECT_EQ(chooseComputerMove(board, Side::X, skill, {0, {}}, random), (Move{0, 0}));
    }
}

TEST(MoveChoice, TheReplyToTheFirstMoveDrawsUntilItFindsAnEmptyCellNearby) {
    Board board;
    board.setCell(3, -1, CellValue::X);
    // (3 + 7 % 5 - 2, -1 + 12 % 5 - 2) = (3, -1) is taken; the next pair gives (4, -3).
    ScriptedRandom random({7, 12, 3, 0});
    EXPECT_EQ(chooseComputerMove(board, Side::O, SkillLevel::Good, {1, {3, -1}}, random),
              (Move{4, -3}));
    EXPECT_EQ(random.used(), 4u);

    LcgRandom lcg(99);
    for (int i = 0; i < 200; ++i) {
        Move m = chooseComputerMove(board, Side::O, SkillLevel::Easy, {1, {3, -1}}, lcg);
        EXPECT_NE(m, (Move{3, -1}));
        EXPECT_LE(std::abs(m.x - 3), 2);
        EXPECT_LE(std::abs(m.y + 1), 2);
    }
}

TEST(MoveChoice, WinningComesBeforeBlockingAndBlockingBeforeTheSearch) {
    Board board;
    put(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, Side::X);  // X: open four on row 0
    put(board, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, Side::O);  // O: open four on row 3
    LcgRandom random(1);
    for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
        EXPECT_EQ(chooseComputerMove(board, Side::O, skill, {8, {0, 0}}, random), (Move{-1, 3}));
        EXPECT_EQ(chooseComputerMove(board, Side::X, skill, {8, {0, 0}}, random), (Move{-1, 0}));
    }

    // Without a win of its own, O blocks the first of X's two completing cells.
    Board blockOnly;
    put(blockOnly, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, Side::X);
    put(blockOnly, {{0, 3}, {5, 5}}, Side::O);
    EXPECT_EQ(chooseComputerMove(blockOnly, Side::O, SkillLevel::Good, {6, {0, 0}}, random),
              (Move{-1, 0}));
}

// Under ExactlyFive a cell that would make six or more in a row completes nothing, for the
// mover and for the opponent alike; a line of exactly five still wins. Under FiveOrMore every
// line of five or more wins.
TEST(MoveChoice, ExactlyFiveIgnoresOverlinesForWinsAndThreats) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        Cells x;
        Cells o;
        std::optional<Move> fiveOrMore;  // X's first completing cell
        std::optional<Move> exactlyFive;
    };
    const Case cases[] = {
        {"O X X X X _ X: the gap makes six",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}},
         {{-1, 0}},
         Move{4, 0},
         std::nullopt},
        {"the same, with a true four further right",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {10, 0}, {10, 1}, {10, 2}, {10, 3}},
         {{-1, 0}},
         Move{4, 0},
         Move{10, -1}},
        {"X X X _ X _ X: the gap makes exactly five",
         {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {6, 0}},
         {},
         Move{3, 0},
         Move{3, 0}},
        {"X X X X _ X X on a diagonal: seven",
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, 6}},
         {{-1, -1}, {7, 7}},
         Move{4, 4},
         std::nullopt},
        {"an open four: either end makes five",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
         {},
         Move{0, -1},
         Move{0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        put(board, c.x, Side::X);
        put(board, c.o, Side::O);
        EXPECT_EQ(findCompletingCell(board, Side::X), c.fiveOrMore);
        EXPECT_EQ(findCompletingCell(board, Side::X, board::WinRule::FiveOrMore), c.fiveOrMore);
        EXPECT_EQ(findCompletingCell(board, Side::X, board::WinRule::ExactlyFive), c.exactlyFive);
    }
}

// The rule reaches the move itself: X wins where the rule lets it, and O blocks the cell that
// would really win, not the overline.
TEST(MoveChoice, TheWinRuleDecidesWhichCellWinsAndWhichIsBlocked) {
    Board board;
    put(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}}, Side::X);  // O X X X X _ X
    put(board, {{10, 0}, {10, 1}, {10, 2}, {10, 3}}, Side::X);      // and a true four
    put(board, {{-1, 0}, {3, 5}, {10, -5}}, Side::O);
    for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
        LcgRandom random(3);
        const GameProgress progress{12, {0, 0}};
        EXPECT_EQ(chooseComputerMove(board, Side::X, skill, progress, random), (Move{4, 0}));
        EXPECT_EQ(chooseComputerMove(board, Side::X, skill, progress, random,
                                     board::WinRule::ExactlyFive),
                  (Move{10, -1}));
        EXPECT_EQ(chooseComputerMove(board, Side::O, skill, progress, random), (Move{4, 0}));
        EXPECT_EQ(chooseComputerMove(board, Side::O, skill, progress, random,
                                     board::WinRule::ExactlyFive),
                  (Move{10, -1}));
    }
}

TEST(MoveChoice, EqualCandidatesAreChosenAtRandom) {
    Board board;
    board.setCell(0, 0, CellValue::X);
    board.setCell(5, 5, CellValue::O);
    const SearchResult search = searchBestCells(board, Side::X, SkillLevel::Normal);
    ASSERT_GT(search.candidates.size(), 1u);
    std::set<std::pair<int, int>> picked;
    LcgRandom random(7);
    for (int i = 0; i < 100; ++i) {
        Move m = chooseComputerMove(board, Side::X, SkillLevel::Normal, {2, {0, 0}}, random);
        EXPECT_EQ(board.cellAt(m.x, m.y), CellValue::Empty);
        picked.insert({m.x, m.y});
    }
    EXPECT_GT(picked.size(), 1u);
}

TEST(CandidateList, AddsEachCellOnceAndPicksByDrawModuloCount) {
    CandidateList list;
    ScriptedRandom none({});
    EXPECT_FALSE(list.pickRandom(none).has_value());
    list.add({1, 1});
    list.add({2, 2});
    list.add({1, 1});
    list.add({3, 3});
    EXPECT_EQ(list.size(), 3u);
    ScriptedRandom random({4, 32767});
    EXPECT_EQ(list.pickRandom(random), (Move{2, 2}));  // 4 mod 3 = 1
    EXPECT_EQ(list.pickRandom(random), (Move{2, 2}));  // 32767 mod 3 = 1
}

TEST(DangerCells, ListsTheOpponentsCompletingCellsInViewColumnByColumn) {
    Board board;
    put(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, Side::O);  // open four: ends (-1, 0), (4, 0)
    put(board, {{7, 0}, {7, 1}, {7, 3}, {7, 4}}, Side::O);  // O O _ O O vertically: gap (7, 2)
    const ViewRect view{-5, 5, 20, 10};
    EXPECT_EQ(dangerCells(board, Side::X, view), (std::vector<Move>{{-1, 0}, {4, 0}, {7, 2}}));
    EXPECT_TRUE(dangerCells(board, Side::O, view).empty());

    // One end blocked, and a view that leaves the gap out.
    board.setCell(-1, 0, CellValue::X);
    const ViewRect narrow{-5, 5, 12, 10};
    EXPECT_EQ(dangerCells(board, Side::X, narrow), (std::vector<Move>{{4, 0}}));
}

}  // namespace
}  // namespace tessarine::ai
