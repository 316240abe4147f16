// How much of its aim the deepening may stretch to, from how its iterations went.

#include "search/search_steadiness.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tessarine::search {
namespace {

TEST(SearchSteadiness, AChangingBestOrAFallingScoreStretchesTheAimAndAStandingBestShrinksIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, int>> iterations;  // best changed, score fall
        int stretch;
    };
    // The stretch is a percentage of the aim: 100 leaves it as it is and 70 shrinks it. A change
    // of best a round ago gives 200, one that has faded gives 125, and the cap is 300.
    const Case cases[] = {
        {"nothing seen yet", {}, 100},
        {"the best just changed", {{false, 0}, {true, 0}}, 200},
        {"a change fades", {{true, 0}, {false, 0}, {false, 0}}, 125},
        {"changes pile up", {{true, 0}, {true, 0}, {true, 0}}, 275},
        {"the score fell", {{false, 250}}, 160},
        {"the score fell far", {{false, 5000}}, 220},
        {"a rising score is no reason", {{false, -900}}, 100},
        {"unsettled in every way, capped", {{true, 900}, {true, 900}, {true, 900}}, 300},
        {"the same best for four iterations",
         {{true, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0}},
         70},
        {"standing but falling", {{false, 0}, {false, 0}, {false, 0}, {false, 400}}, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new object, so no earlier case's iterations carry over; note is
        // then called once per iteration, in order.
        SearchSteadiness steadiness;
        for (const auto& [changed, fall] : c.iterations) {
            steadiness.note(changed, fall);
        }
        EXPECT_EQ(steadiness.stretch(), c.stretch);
    }
}

}  // namespace
}  // namespace tessarine::search
