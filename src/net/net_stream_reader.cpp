#include "net/net_stream_reader.h"

#include <algorithm>

namespace tessarine::net {

std::vector<NetMessage> NetStreamReader::feed(std::span<const std::uint8_t> bytes) {
    std::vector<NetMessage> messages;
    while (!bytes.empty()) {
        if (m_inChatText) {
            const auto zero = std::ranges::find(bytes, std::uint8_t{0});
            if (zero == bytes.end()) {
                return messages;
            }
            m_inChatText = false;
            bytes = bytes.subspan(static_cast<std::size_t>(zero - bytes.begin()) + 1);
            continue;
        }
        const std::size_t take = std::min(kNetMessageBytes - m_have, bytes.size());
        std::copy_n(bytes.begin(), take, m_partial.begin() + static_cast<std::ptrdiff_t>(m_have));
        m_have += take;
        bytes = bytes.subspan(take);
        if (m_have < kNetMessageBytes) {
            return messages;
        }
        m_have = 0;
        const NetMessage message = decodeNetMessage(m_partial);
        messages.push_back(message);
        m_inChatText = message.msgKind == static_cast<std::int32_t>(NetKind::Chat);
    }
    return messages;
}

}  // namespace tessarine::net
