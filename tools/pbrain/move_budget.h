#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tessarine::pbrain {

// The manager's time limits as its INFO lines gave them, in milliseconds; nothing where a
// limit was never sent.
struct TurnLimits {
    std::optional<std::int64_t> timeoutTurn;
    std::optional<std::int64_t> timeoutMatch;  // 0: the match has no limit
    std::optional<std::int64_t> timeLeft;
};

// How long the master may think about one move: within the turn limit and a fair share of the
// match time left, less a safety margin for starting up, reading and writing (a tenth, at
// least 30 ms), never below a few milliseconds. One second when the manager set no limit;
// a turn limit of 0, which asks for an answer at once, gets the floor.
std::chrono::milliseconds moveBudget(const TurnLimits& limits);

}  // namespace tessarine::pbrain
