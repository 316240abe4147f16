#pragma once

#include <cstdint>

namespace tessarine::fuzz {

// The net_session target's input: what happens to one end of a network game, as a script of
// steps. The first byte sets the end: bit 0 makes it the server (else the client), bit 1 gives
// it O (else X). Then each step is an operation byte (taken modulo kNetStepKinds) and its
// arguments; bytes missing at the end read as 0.
enum class NetStep : std::uint8_t {
    Receive = 0,      // n = 1 + next % 64, then n bytes that arrive from the peer
    ReceiveMore = 1,  // the same; the peer's bytes are most of what there is to change
    Tick = 2,         // next * 1000 ms pass, then the keep-alive timer fires
    Click = 3,        // the player clicks the cell (next % 16 - 8, next % 16 - 8)
    Answer = 4,       // the player answers the peer's question: next bit 0 agrees
    CancelWait = 5,   // the player stops waiting for the peer's answer
    Command = 6,      // New game, undo, redo or Stop internet play, by next % 4
    Lost = 7,         // the connection fails under us
    Goodbye = 8,      // the goodbye's pause ends
};
inline constexpr std::uint8_t kNetStepKinds = 9;

}  // namespace tessarine::fuzz
