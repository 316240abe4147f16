// The clock of a move's search: read every 256 nodes, narrowed for the root's threat searches.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "search/time_budget.h"

namespace tessarine::search {
namespace {

int nodesUntilStopped(TimeBudget& budget, int most) {
    for (int n = 1; n <= most; ++n) {
        if (budget.countNode()) {
            return n;
        }
    }
    return 0;
}

TEST(TimeBudget, StopsAtTheFirstReadingPastTheDeadline) {
    TimeBudget budget;
    budget.start(std::chrono::milliseconds(0));
    EXPECT_EQ(nodesUntilStopped(budget, 1000), 256);
    EXPECT_TRUE(budget.countNode());  // stays stopped
    EXPECT_FALSE(budget.roomForAnotherIteration());

    budget.start(std::chrono::hours(1));
    EXPECT_EQ(nodesUntilStopped(budget, 5000), 0);
    EXPECT_EQ(budget.nodes(), 5000u);
    EXPECT_TRUE(budget.roomForAnotherIteration());

    // An hour narrowed to a quarter is still far off; widening clears a stop.
    budget.narrowTo(4);
    EXPECT_EQ(nodesUntilStopped(budget, 1000), 0);
    budget.start(std::chrono::milliseconds(0));
    nodesUntilStopped(budget, 1000);
    budget.widen();
    EXPECT_FALSE(budget.stopped());
}

// Another thread abandons the search: seen at the next reading of the clock, and widening the
// deadline does not bring the search back.
TEST(TimeBudget, AnAbandonedSearchStopsAndStaysStopped) {
    std::atomic<bool> abandon{false};
    TimeBudget budget;
    budget.start(std::chrono::hours(1), &abandon);
    EXPECT_EQ(nodesUntilStopped(budget, 1000), 0);
    abandon = true;
    EXPECT_GT(nodesUntilStopped(budget, 1000), 0);
    budget.widen();
    EXPECT_TRUE(budget.stopped());
    budget.start(std::chrono::hours(1), &abandon);
    EXPECT_TRUE(budget.stopped());
}

// Under a match clock the deepening aims below the move's time: the aim stretches for an
// unsettled search but never past the time; with no aim the stretch does not matter.
TEST(TimeBudget, TheAimStretchesUpToTheTimeAndNoFurther) {
    TimeBudget budget;
    budget.start(std::chrono::hours(1), nullptr, std::chrono::milliseconds(1));
    EXPECT_EQ(budget.aim(), std::chrono::milliseconds(1));
    const auto begun = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - begun < std::chrono::milliseconds(2)) {
    }
    EXPECT_FALSE(budget.roomForAnotherIteration(100));
    EXPECT_TRUE(budget.roomForAnotherIteration(1000000));

    budget.start(std::chrono::milliseconds(0), nullptr, std::chrono::hours(1));
    EXPECT_EQ(budget.aim(), std::chrono::milliseconds(0));  // never above the time
    EXPECT_FALSE(budget.roomForAnotherIteration(1000000));

    budget.start(std::chrono::hours(1));
    EXPECT_EQ(budget.aim(), std::chrono::hours(1));
    EXPECT_TRUE(budget.roomForAnotherIteration(0));
}

}  // namespace
}  // namespace tessarine::search
