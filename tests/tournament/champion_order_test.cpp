/*
 * Checks compareChampions. It ranks two records by won, then lost, then own time, then computer
 * time, and the first field that differs decides. Each case is tried both ways round, so swapping
 * the arguments must flip the sign. The INT_MIN and INT_MAX cases pair values whose plain
 * difference would overflow an int, yet the sign must still come out right.
 */
#include "tournament/champion_order.h"

#include <gtest/gtest.h>

#include <climits>

#include "tournament/champions_bytes.h"

namespace tessarine::tournament {
namespace {

using test::champion;

TEST(ChampionOrder, TheFirstRuleThatDiffersDecides) {
    struct Case {
        const char* what;
        ChampionRecord a, b;
        // The sign is positive when a ranks ahead of b and negative when b does. More won, fewer
        // lost, less own time and more computer time each count as ahead.
        int sign;  // of compareChampions(a, b)
    };
    // The tie case differs only in name and skill, so neither field enters the order.
    const Case cases[] = {
        {"more won is ahead", champion("a", 0, 5, 9, 900, 1), champion("b", 0, 4, 0, 1, 900), 1},
        {"fewer lost is ahead", champion("a", 0, 5, 2, 900, 1), champion("b", 0, 5, 1, 1, 900), -1},
        {"less own time is ahead", champion("a", 0, 5, 1, 60, 1), champion("b", 0, 5, 1, 61, 900),
         1},
        {"more computer time is ahead", champion("a", 0, 5, 1, 60, 30),
         champion("b", 0, 5, 1, 60, 31), -1},
        {"equal in all four", champion("a", 0, 5, 1, 60, 30), champion("b", 2, 5, 1, 60, 30), 0},
        {"extremes do not overflow: won", champion("a", 0, INT_MAX, 0, 0, 0),
         champion("b", 0, INT_MIN, 0, 0, 0), 1},
        {"extremes do not overflow: lost", champion("a", 0, 0, INT_MIN, 0, 0),
         champion("b", 0, 0, INT_MAX, 0, 0), 1},
        {"extremes do not overflow: own time", champion("a", 0, 0, 0, INT_MAX, 0),
         champion("b", 0, 0, 0, -1, 0), -1},
        {"extremes do not overflow: computer time", champion("a", 0, 0, 0, 0, INT_MIN),
         champion("b", 0, 0, 0, 0, 1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int forward = compareChampions(c.a, c.b);
        // (x > 0) - (x < 0) folds any value to -1, 0 or 1, so only the sign of the result is
        // pinned down, not its size.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign);
        const int backward = compareChampions(c.b, c.a);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign);
    }
}

}  // namespace
}  // namespace tessarine::tournament
