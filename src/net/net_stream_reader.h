#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/net_message.h"

namespace tessarine::net {

// Turns the bytes of a connection, as they arrive in pieces of any size, into messages: every
// complete record in order, a partial one kept for the next read. A chat record is followed by
// its text up to a zero byte, which is read past (and dropped) so that the stream stays in step;
// the text may arrive over many reads and never accumulates, whatever its length.
class NetStreamReader {
public:
    std::vector<NetMessage> feed(std::span<const std::uint8_t> bytes);

    // Bytes of a record still waiting for the rest of it.
    std::size_t pendingBytes() const { return m_have; }
    bool insideChatText() const { return m_inChatText; }

private:
    std::array<std::uint8_t, kNetMessageBytes> m_partial{};
    std::size_t m_have = 0;
    bool m_inChatText = false;
};

}  // namespace tessarine::net
