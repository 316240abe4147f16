#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "vocabulary/skill_level.h"

namespace tessarine::game {

// The stored settings that change how the game session behaves. The defaults are those used
// when nothing is stored.
struct GameOptions {
    bool showDanger = true;             // "Show Danger": danger marks while a human is to move
    bool askNewGame = false;            // "AskNewGame": ask before a new game
    bool askQuit = false;               // "AskQuit": ask before quitting
    bool advisor = true;                // "Advisor": the hover mark under the pointer
    std::uint8_t animationSpeed = 1;    // "Animation Speed": 0 none, 1 fast, 2 normal, 3 slow
    std::uint32_t masterMoveMs = 1000;  // "MasterMoveMs": the Master's time for one move

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The Master's times for a move that a player can choose, in milliseconds.
inline constexpr std::array<std::uint32_t, 6> kMasterMoveTimes{500, 1000, 2000, 5000, 10000, 30000};

constexpr bool isMasterMoveTime(std::uint32_t ms) {
    return std::ranges::find(kMasterMoveTimes, ms) != kMasterMoveTimes.end();
}

// Who plays each side and how strong the computer is when the session starts.
struct SessionSetup {
    std::array<PlayerKind, 2> playerKinds{PlayerKind::Human, PlayerKind::Computer};  // X, O
    ai::SkillLevel skill = ai::SkillLevel::Easy;
    GameOptions options;

    friend bool operator==(const SessionSetup&, const SessionSetup&) = default;
};

}  // namespace tessarine::game
