#pragma once

#include <functional>

#include "board/move.h"
#include "game/computer_turn.h"

namespace tessarine::app {

// Whoever answers the computer's turn: the game's own levels, the master or another engine.
// The program injects the player it wants; tests use one that answers when they say so.
class ComputerPlayer {
public:
    // Takes the move chosen for a ticket, on the window thread; GameSession::placeComputerMove
    // drops it if the game has moved on since.
    using Answer = std::function<void(const game::ComputerAnswer& answer)>;

    virtual ~ComputerPlayer() = default;

    // Whether this player takes the computer's turn for `side` as things stand.
    virtual bool playsSide(board::Side side) const = 0;
    // Chooses a move for the position the request holds (copied: the board may change meanwhile)
    // and hands it to `answer` later, on the window thread, never inside this call.
    virtual void think(const game::ComputerRequest& request, Answer answer) = 0;
    // The move asked for last is no longer wanted; a player that thinks long may stop early.
    // Its answer, if it still comes, is refused as stale.
    virtual void withdraw() {}
};

}  // namespace tessarine::app
