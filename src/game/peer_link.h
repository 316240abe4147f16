#pragma once

#include <cstdint>

#include "board/cell_value.h"
#include "board/move.h"

namespace tessarine::game {

// What the session may ask the other copy of the program to agree to. The values are those that
// travel in a request.
enum class PeerAction : std::int32_t {
    NewGame = 1,
    Undo = 2,
    Redo = 3,
};

// The network session as the game sees it. The network module implements it; while no network
// module is attached to the session, no peer is connected.
class PeerLink {
public:
    virtual ~PeerLink() = default;

    virtual bool connected() const = 0;
    // The side played at this computer; meaningful only while connected.
    virtual board::Side localSide() const = 0;

    // Sends nothing while no peer is connected.
    virtual void sendMove(board::Move move) = 0;
    virtual void sendNewGame() = 0;

    // Yes at once while no peer is connected: the command goes on. Otherwise the question goes
    // to the peer and the answer is no for now: the command stops, and if the peer agrees the
    // network module runs it again with Origin::PeerAgreed. So the window never waits
    // inside a command, and the command acts on the game as it stands when the answer comes.
    virtual bool askPeer(PeerAction action) = 0;
};

}  // namespace tessarine::game
