#pragma once

#include <cstdint>

namespace tessarine::game {

// Who gave a command that changes the game's history (New game, Undo, Redo). It travels with the
// command from its source to the session, which decides by it what to ask and what to send.
enum class Origin : std::uint8_t {
    // The person at this computer: asked again if the options say so, and asked of the peer
    // while connected.
    Player,
    // The network peer, or network play starting: nothing is asked and nothing is sent back.
    Peer,
    // The peer agreed to this end's own command: nothing more is asked, and what the command
    // sends is sent.
    PeerAgreed,
};

// Whether the peer has already had its say, so the command goes on without another question.
constexpr bool settledWithPeer(Origin origin) {
    return origin != Origin::Player;
}

}  // namespace tessarine::game
