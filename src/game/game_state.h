#pragma once

#include <cstdint>

namespace tessarine::game {

// There is no draw: the board has no edge, so a game ends only with a win, a new game or a stop.
enum class GameState : std::uint8_t {
    Playing = 0,
    XWon = 1,
    OWon = 2,
    Stopped = 3,  // at start-up, after Esc between two computers, while a tournament starts
};

// Who plays a side on this computer. The values are those stored in the settings.
enum class PlayerKind : std::uint8_t {
    Human = 0,
    Computer = 1,
};

}  // namespace tessarine::game
