// Which moves the search tries at a node, and in what order.

#include <gtest/gtest.h>

#include <algorithm>

#include "search/move_picker.h"
#include "search/search_position.h"

namespace tessarine::search {
namespace {

using testing::searchBoardWith;

constexpr int kX = 0;
constexpr std::array<int, 2> kNoKillers{-1, -1};

TEST(MovePicker, AForcedPositionGetsOnlyItsForcedMoves) {
    MovePicker picker;
    ThreatScan threats;
    std::vector<int> moves;

    // O has a four with one open end: X may only block it.
    SearchBoard four = searchBoardWith({{-1, 0}, {5, 5}, {5, 6}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    picker.reset(four.cellCount());
    scanThreats(four, kX, threats);
    picker.pick(four, kX, -1, kNoKillers, threats, 16, moves);
    EXPECT_EQ(moves, std::vector<int>{four.indexOf({4, 0})});

    // O has an open three: X blocks where O would make a four, or makes fours of its own; all
    // of them, whatever the limit.
    SearchBoard three = searchBoardWith({{5, 5}, {5, 6}, {5, 7}}, {{0, 0}, {1, 0}, {2, 0}});
    picker.reset(three.cellCount());
    scanThreats(three, kX, threats);
    picker.pick(three, kX, -1, kNoKillers, threats, 1, moves);
    std::vector<int> expected = threats.otherFours;
    for (const int cell : threats.ownFours) {
        expected.push_back(cell);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(moves.begin(), moves.end());
    EXPECT_EQ(moves, expected);
    EXPECT_GT(moves.size(), 1u);
}

TEST(MovePicker, TheTableMoveLeadsAndTheLimitHolds) {
    MovePicker picker;
    ThreatScan threats;
    std::vector<int> moves;
    SearchBoard board = searchBoardWith({{0, 0}, {1, 1}}, {{1, 0}, {0, 1}});
    picker.reset(board.cellCount());
    scanThreats(board, kX, threats);

    picker.pick(board, kX, -1, kNoKillers, threats, 5, moves);
    ASSERT_EQ(moves.size(), 5u);
    const int last = moves.back();
    picker.pick(board, kX, last, kNoKillers, threats, 5, moves);
    EXPECT_EQ(moves.front(), last);

    // A move that cut the search off often climbs the order.
    const int quiet = threats.near.back();
    for (int i = 0; i < 100; ++i) {
        picker.rewardCutoff(quiet, kX, 10);
    }
    picker.pick(board, kX, -1, kNoKillers, threats, 5, moves);
    EXPECT_EQ(moves.front(), quiet);
}

}  // namespace
}  // namespace tessarine::search
