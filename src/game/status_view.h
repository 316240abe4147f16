#pragma once

#include <cstdint>
#include <optional>

#include "board/cell_value.h"
#include "vocabulary/skill_level.h"

namespace tessarine::game {

// What kind of game is on: a free game against a person or the computer, a tournament, or a
// game against a peer over the network.
enum class PlayMode : std::uint8_t { Practice, Tournament, Network };

// The status shown around the field, in the game's own terms: the session, the tournament and
// network play say what is so, and the field's presenter shows the skin's messages for it
// (ui/skin_status.h).
class StatusView {
public:
    virtual ~StatusView() = default;

    virtual void showMode(PlayMode mode) = 0;
    // Whose move it is; none shows neither side's turn.
    virtual void showTurn(std::optional<board::Side> side) = 0;
    virtual void showWinner(board::Side side, bool shown) = 0;
    // The prompt to start a new game, for a click on a board where no game runs.
    virtual void showNewGamePrompt(bool shown) = 0;
    // Who plays each side: a person at this board, or not (the computer, or the peer).
    virtual void showPlayers(bool xAtBoard, bool oAtBoard) = 0;
    // The computer's strength, shown while the computer plays a side.
    virtual void showStrength(ai::SkillLevel skill, bool shown) = 0;
    // The tournament's score.
    virtual void showScore(bool shown) = 0;
};

}  // namespace tessarine::game
