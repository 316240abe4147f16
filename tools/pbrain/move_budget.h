#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tessarine::pbrain {

// How long the master may think about one move: `limit` is never passed; `aim` is what a
// settled position spends, and an unsettled one may stretch towards the limit.
struct MoveTime {
    std::chrono::milliseconds limit;
    std::chrono::milliseconds aim;
};

// The manager's time limits as its INFO lines gave them, in milliseconds; nothing where a
// limit was never sent.
struct TurnLimits {
    std::optional<std::int64_t> timeoutTurn;
    std::optional<std::int64_t> timeoutMatch;  // 0: the match has no limit
    std::optional<std::int64_t> timeLeft;
};

// How long the master may think about one move, less a safety margin for starting up, reading
// and writing (a tenth, at least 20 ms), never below a few milliseconds. The limit is the turn
// limit and a larger share of the match time left; the aim is a fair share of the match time
// left, so that the moves where the search is unsettled can take more. One second when the
// manager set no limit; a turn limit of 0, which asks for an answer at once, gets the floor.
MoveTime moveTime(const TurnLimits& limits);

}  // namespace tessarine::pbrain
