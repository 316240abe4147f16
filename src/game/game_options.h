#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "vocabulary/skill_level.h"

namespace tessarine::game {

// The stored settings that change how the game session behaves. The defaults are those used
// when nothing is stored.
struct GameOptions {
    bool showDanger = true;           // "Show Danger": danger marks while a human is to move
    bool askNewGame = false;          // "AskNewGame": ask before a new game
    bool askQuit = false;             // "AskQuit": ask before quitting
    bool advisor = true;              // "Advisor": the hover mark under the pointer
    std::uint8_t animationSpeed = 1;  // "Animation Speed": 0 none, 1 fast, 2 normal, 3 slow

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// Who plays each side and how strong the computer is when the session starts.
struct SessionSetup {
    std::array<PlayerKind, 2> playerKinds{PlayerKind::Human, PlayerKind::Computer};  // X, O
    ai::SkillLevel skill = ai::SkillLevel::Easy;
    GameOptions options;

    friend bool operator==(const SessionSetup&, const SessionSetup&) = default;
};

}  // namespace tessarine::game
