#pragma once

#include <chrono>
#include <cstdint>

#include "vocabulary/skill_level.h"

namespace tessarine::strength {

// The two levels of one game: `x` plays X and so moves first.
struct Pairing {
    ai::SkillLevel x = ai::SkillLevel::Good;
    ai::SkillLevel o = ai::SkillLevel::Good;
};

enum class GameEnd : std::uint8_t {
    XWon,
    OWon,
    MoveCap,      // nobody had five when the cap of plies was reached
    IllegalMove,  // the computer answered a cell that was not empty: a fault of the player
};

// The longest time one call of the computer player took, and where.
struct MoveTiming {
    std::chrono::nanoseconds time{0};
    std::int32_t ply = 0;  // counted from 0; also the number of marks on the board
    std::int32_t boardWidth = 0;
    std::int32_t boardHeight = 0;  // the board's stored rectangle before the move
};

struct GameResult {
    GameEnd end = GameEnd::MoveCap;
    std::int32_t plies = 0;  // moves made, the winning one included
    MoveTiming slowest;
};

// Plays one game of the computer against itself on a fresh board, both sides drawing from one
// generator seeded with `seed`, so a seed replays the game. The victory test runs after every
// move; the game stops at the first win or after `moveCap` plies.
GameResult playGame(Pairing pairing, std::uint32_t seed, std::int32_t moveCap);

}  // namespace tessarine::strength
