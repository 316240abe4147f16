#pragma once

#include <cstdint>
#include <span>

namespace tessarine::game {

// The far end of a loopback connection as a plain descriptor, for what a QTcpSocket cannot do:
// a receive buffer made tiny before connecting, blocking sends from a thread of its own, and an
// abortive close that resets the connection instead of ending it politely.
class RawPeer {
public:
    // Connects to `port` on the loopback; a `receiveBuffer` of 0 keeps the system's size. A send
    // that makes no progress for `sendTimeoutMs` gives up.
    RawPeer(std::uint16_t port, int receiveBuffer, int sendTimeoutMs);
    ~RawPeer();

    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connected() const { return m_fd >= 0; }
    // Everything, or false when the connection failed or the time ran out.
    bool sendAll(std::span<const std::uint8_t> bytes);
    // Closes with SO_LINGER 0: what is unsent is dropped and the other end gets a reset.
    void reset();

    // This connection's other end when it is a socket of this process (the game's), or -1.
    int otherEndHere() const;

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::uint16_t m_localPort = 0;
};

// Waits on the descriptor itself, without running the event loop, until the system has taken
// the peer's reset (the socket reports an error or a hang-up). False if that did not come.
bool waitForResetWithoutEvents(int fd, int timeoutMs);

}  // namespace tessarine::game
