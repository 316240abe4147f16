#include "net/net_message.h"

namespace tessarine::net {

namespace {

void put(std::span<std::uint8_t, kNetMessageBytes> out, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::int32_t get(std::span<const std::uint8_t, kNetMessageBytes> in, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= std::uint32_t{in[at + i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace

std::array<std::uint8_t, kNetMessageBytes> encodeNetMessage(const NetMessage& message) {
    std::array<std::uint8_t, kNetMessageBytes> bytes{};
    put(bytes, 0, message.p1);
    put(bytes, 4, message.p2);
    put(bytes, 8, message.spare);
    put(bytes, 12, message.msgKind);
    return bytes;
}

NetMessage decodeNetMessage(std::span<const std::uint8_t, kNetMessageBytes> bytes) {
    return {get(bytes, 0), get(bytes, 4), get(bytes, 8), get(bytes, 12)};
}

bool isKnownKind(std::int32_t msgKind) {
    return static_cast<std::uint32_t>(msgKind) <= static_cast<std::uint32_t>(NetKind::KeepAlive);
}

}  // namespace tessarine::net
