#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tessarine::net {

// The kinds of message two copies of the game exchange.
enum class NetKind : std::int32_t {
    Move = 0,        // p1, p2: the cell of a live move of the sender's side
    NewGame = 1,     // the sender started a new game
    Disconnect = 2,  // the sender leaves network play
    Chat = 3,        // followed by a text and its terminating zero byte; ignored
    Request = 4,     // p1: the action; p2: 0 in a request, 1 agreed or 2 refused in an answer
    Side = 5,        // p1: the side the receiver plays, 1 X or 2 O
    KeepAlive = 6,   // sent every 20 s while connected
};

// One message as it travels: four signed 32-bit little-endian numbers, no header, length or
// checksum. `spare` carries nothing; an answer sends it back as received.
struct NetMessage {
    std::int32_t p1 = 0;
    std::int32_t p2 = 0;
    std::int32_t spare = 0;
    std::int32_t msgKind = 0;

    friend bool operator==(const NetMessage&, const NetMessage&) = default;
};

inline constexpr std::size_t kNetMessageBytes = 16;

std::array<std::uint8_t, kNetMessageBytes> encodeNetMessage(const NetMessage& message);
NetMessage decodeNetMessage(std::span<const std::uint8_t, kNetMessageBytes> bytes);

// Kinds 0 to 6 are known; anything else, negative values included, is ignored on receipt.
bool isKnownKind(std::int32_t msgKind);

}  // namespace tessarine::net
