#pragma once

#include <cstdint>
#include <string>

namespace tessarine::settings {

// Which end of a network game this program was last; the values are those of the game's
// network code. Unset until settings are loaded.
enum class ConnectionType : std::uint8_t {
    Unset = 0,
    Server = 1,
    Client = 2,
};

// The last network game's connection as the player typed it, offered again the next time.
struct LastConnection {
    std::string ip;                               // "IP"
    std::string host;                             // "Host"
    ConnectionType type = ConnectionType::Unset;  // "ConnectionType"

    friend bool operator==(const LastConnection&, const LastConnection&) = default;
};

}  // namespace tessarine::settings
