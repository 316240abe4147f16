#include "pbrain/move_budget.h"

#include <algorithm>

namespace tessarine::pbrain {
namespace {

constexpr std::int64_t kDefault = 1000;
constexpr std::int64_t kFloor = 5;
constexpr std::int64_t kMinimumMargin = 20;
// The match time left is shared out as if this many of our moves were still to come; a game
// that lasts longer gets ever smaller shares, never an overrun.
constexpr std::int64_t kMovesToCome = 25;

std::int64_t lessMargin(std::int64_t time) {
    return time - std::max(kMinimumMargin, time / 10);
}

}  // namespace

std::chrono::milliseconds moveBudget(const TurnLimits& limits) {
    std::int64_t budget = kDefault;
    bool limited = false;
    if (limits.timeoutTurn) {
        budget = lessMargin(*limits.timeoutTurn);
        limited = true;
    }
    const bool matchLimited = limits.timeoutMatch && *limits.timeoutMatch > 0;
    if (limits.timeLeft && (matchLimited || !limits.timeoutMatch)) {
        const std::int64_t share = lessMargin(*limits.timeLeft / kMovesToCome);
        budget = limited ? std::min(budget, share) : share;
        limited = true;
    }
    return std::chrono::milliseconds(std::max(kFloor, budget));
}

}  // namespace tessarine::pbrain
