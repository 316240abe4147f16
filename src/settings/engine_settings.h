#pragma once

#include <cstdint>
#include <string>

namespace tessarine::settings {

// Which engine plays, for which sides, and the time it is given. An empty path stands for the
// strongest engine that comes with the game, and a bare file name for another one of them; both
// are found beside the program.
struct EngineSettings {
    std::string path;     // "Engine"
    bool playsX = false;  // "EngineX": X, when the computer plays it, is the engine
    bool playsO = false;  // "EngineO"
    // Two seconds: long enough for a searching engine to play well, short enough to keep a game
    // moving.
    std::uint32_t turnMs = 2000;  // "EngineTurnMs": INFO timeout_turn
    std::uint32_t matchMs = 0;    // "EngineMatchMs": INFO timeout_match, 0 for no limit

    friend bool operator==(const EngineSettings&, const EngineSettings&) = default;
};

// The times a player may choose. A move gets from a tenth of a second to ten minutes; a game,
// when limited, from a second to a day.
inline constexpr std::uint32_t kMinTurnMs = 100;
inline constexpr std::uint32_t kMaxTurnMs = 600'000;
inline constexpr std::uint32_t kMinMatchMs = 1000;
inline constexpr std::uint32_t kMaxMatchMs = 86'400'000;
// A path longer than this is not a path anyone chose.
inline constexpr std::size_t kMaxEnginePath = 4096;

constexpr bool validTurnMs(std::uint32_t ms) {
    return ms >= kMinTurnMs && ms <= kMaxTurnMs;
}
constexpr bool validMatchMs(std::uint32_t ms) {
    return ms == 0 || (ms >= kMinMatchMs && ms <= kMaxMatchMs);
}

}  // namespace tessarine::settings
