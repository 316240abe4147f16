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
// No single move takes more than this share (1/n) of the match time left.
constexpr std::int64_t kMostShareOfTimeLeft = 8;

std::int64_t lessMargin(std::int64_t time) {
    return time - std::max(kMinimumMargin, time / 10);
}

}  // namespace

MoveTime moveTime(const TurnLimits& limits) {
    std::int64_t limit = kDefault;
    bool limited = false;
    if (limits.timeoutTurn) {
        limit = lessMargin(*limits.timeoutTurn);
        limited = true;
    }
    std::int64_t aim = limit;
    const bool matchLimited = limits.timeoutMatch && *limits.timeoutMatch > 0;
    if (limits.timeLeft && (matchLimited || !limits.timeoutMatch)) {
        const std::int64_t most = lessMargin(*limits.timeLeft / kMostShareOfTimeLeft);
        const std::int64_t share = lessMargin(*limits.timeLeft / kMovesToCome);
        limit = limited ? std::min(limit, most) : most;
        aim = std::min(limit, share);
    }
    return {std::chrono::milliseconds(std::max(kFloor, limit)),
            std::chrono::milliseconds(std::max(kFloor, aim))};
}

}  // namespace tessarine::pbrain
