#include "pbrain/move_budget.h"

#include <gtest/gtest.h>

namespace tessarine::pbrain {
namespace {

TEST(MoveBudget, StaysWithinTheTurnAndAShareOfTheMatchLessAMargin) {
    struct Case {
        const char* name;
        TurnLimits limits;
        std::int64_t limit;
        std::int64_t aim;
    };
    const Case cases[] = {
        {"no limit sent", {}, 1000, 1000},
        {"turn limit, 20 ms margin", {100, {}, {}}, 80, 80},
        {"turn limit, a tenth as margin", {5000, {}, {}}, 4500, 4500},
        {"play at once", {0, {}, {}}, 5, 5},
        {"turn shorter than the margin", {20, {}, {}}, 5, 5},
        // An eighth of the time left at most, a 25th as the aim.
        {"match time left is shared out", {5000, 180000, 50000}, 4500, 1800},
        {"an eighth of the time left the limit", {20000, 180000, 50000}, 5625, 1800},
        {"turn limit the smaller", {1000, 180000, 170000}, 900, 900},
        {"match without limit: time left ignored", {1000, 0, 100}, 900, 900},
        {"only time left", {{}, {}, 25000}, 2813, 900},
        {"nearly out of match time", {1000, 180000, 300}, 17, 5},
        {"huge limits",
         {INT64_MAX, {}, {}},
         INT64_MAX - INT64_MAX / 10,
         INT64_MAX - INT64_MAX / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoveTime time = moveTime(c.limits);
        EXPECT_EQ(time.limit.count(), c.limit);
        EXPECT_EQ(time.aim.count(), c.aim);
    }
}

}  // namespace
}  // namespace tessarine::pbrain
