#include "pbrain/move_budget.h"

#include <gtest/gtest.h>

namespace tessarine::pbrain {
namespace {

TEST(MoveBudget, StaysWithinTheTurnAndAShareOfTheMatchLessAMargin) {
    struct Case {
        const char* name;
        TurnLimits limits;
        std::int64_t budget;
    };
    const Case cases[] = {
        {"no limit sent", {}, 1000},
        {"turn limit, 20 ms margin", {100, {}, {}}, 80},
        {"turn limit, a tenth as margin", {5000, {}, {}}, 4500},
        {"play at once", {0, {}, {}}, 5},
        {"turn shorter than the margin", {20, {}, {}}, 5},
        {"match time left is shared out", {5000, 180000, 50000}, 1800},
        {"turn limit the smaller", {1000, 180000, 170000}, 900},
        {"match without limit: time left ignored", {1000, 0, 100}, 900},
        {"only time left", {{}, {}, 25000}, 900},
        {"nearly out of match time", {1000, 180000, 300}, 5},
        {"huge limits", {INT64_MAX, {}, {}}, INT64_MAX - INT64_MAX / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(moveBudget(c.limits).count(), c.budget);
    }
}

}  // namespace
}  // namespace tessarine::pbrain
