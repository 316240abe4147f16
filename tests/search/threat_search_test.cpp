// The threat scan of a position, and the searches for wins by fours and by threats built on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "search/search_position.h"
#include "search/threat_scan.h"
#include "search/threat_search.h"

namespace tessarine::search {
namespace {

using board::Move;
using testing::searchBoardWith;

constexpr int kX = 0;
constexpr int kO = 1;

bool holds(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST(ThreatScan, FindsFivesAndFoursOfBothSides) {
    // X: an open four on row 0; O: an open three on row 3.
    const SearchBoard board =
        searchBoardWith({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 3}, {1, 3}, {2, 3}});
    const int left = board.indexOf({-1, 0});
    const int right = board.indexOf({4, 0});

    ThreatScan x;
    scanThreats(board, kX, x);
    EXPECT_TRUE(x.ownFive == left || x.ownFive == right);
    EXPECT_TRUE(holds(x.ownFours, left) && holds(x.ownFours, right));
    EXPECT_EQ(x.otherFives, 0);
    EXPECT_TRUE(x.otherOpenFour);  // O's three becomes an open four
    EXPECT_FALSE(x.near.empty());

    ThreatScan o;
    scanThreats(board, kO, o);
    EXPECT_EQ(o.otherFives, 2);
    EXPECT_TRUE(o.otherFive == left || o.otherFive == right);
    EXPECT_GE(o.ownOpenFour, 0);
    EXPECT_EQ(o.ownFive, -1);

    SearchBoard blocked = searchBoardWith({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{-1, 0}});
    EXPECT_EQ(fiveCellThrough(blocked, blocked.indexOf({3, 0}), kX), right);
    EXPECT_EQ(fiveCellThrough(blocked, blocked.indexOf({0, 3}), kX), -1);
}

class ThreatSearchTest : public ::testing::Test {
protected:
    void SetUp() override { time.start(std::chrono::hours(1)); }

    TimeBudget time;
    ThreatSearch threats{time};
};

TEST_F(ThreatSearchTest, FindsAWinByFoursAndItsLength) {
    // Two closed threes that meet at (3, 0): a four both ways there, then five.
    SearchBoard board = searchBoardWith({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {3, 3}},
                                        {{-1, 0}, {3, 4}, {-5, -5}, {5, -5}, {-5, 5}, {6, 6}});
    int first = -1;
    EXPECT_EQ(threats.winByFours(board, kX, 14, 20000, &first), 2);
    EXPECT_EQ(board.moveAt(first), (Move{3, 0}));
    EXPECT_EQ(threats.winByFours(board, kO, 14, 20000, &first), 0);
    // No nodes to spend, no win found.
    EXPECT_EQ(threats.winByFours(board, kX, 14, 0, &first), 0);
    EXPECT_EQ(board.stoneCount(), 12);  // every stone tried is taken back
}

TEST_F(ThreatSearchTest, FindsAWinByThreesWhereFoursAloneDoNotWin) {
    // Two open twos that meet at (0, 0): two open threes there, and one of them becomes an
    // open four whichever the defender blocks.
    SearchBoard board =
        searchBoardWith({{1, 0}, {2, 0}, {0, 1}, {0, 2}}, {{-4, -4}, {4, -4}, {-4, 4}, {5, 5}});
    int first = -1;
    EXPECT_EQ(threats.winByFours(board, kX, 14, 20000, &first), 0);
    first = -1;
    EXPECT_TRUE(threats.winByThreats(board, kX, 7, 3000, &first));
    EXPECT_EQ(board.moveAt(first), (Move{0, 0}));
    EXPECT_FALSE(threats.winByThreats(board, kO, 7, 3000, &first));
    EXPECT_EQ(board.stoneCount(), 8);
}

}  // namespace
}  // namespace tessarine::search
