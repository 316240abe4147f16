/*
 * A plain POSIX TCP client for tests that connects over IPv4 loopback to the game's listening
 * port. The constructor sets the socket options that must precede connect and records its
 * ephemeral local port, so that otherEndHere can find the game's accepted socket among this
 * process's descriptors. sendAll blocks within the send timeout and reset closes abortively.
 * waitForResetWithoutEvents polls the game's descriptor directly, so the system has taken the
 * reset before Qt's event loop sees it.
 */
#include "raw_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

namespace tessarine::game {

namespace {

// The game's end of the connection is an IPv6 socket when its server listens on both kinds of
// address; an IPv4 peer then shows as an IPv4-mapped address.
std::uint16_t portOf(const sockaddr_storage& address) {
    // Both address kinds hold the port in network byte order at their own offset.
    return address.ss_family == AF_INET6
               ? ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port)
               : ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// peer selects getpeername over getsockname; only IPv4 and IPv6 count, so files, pipes and Unix
// sockets fail.
bool addressOf(int fd, bool peer, sockaddr_storage& address) {
    socklen_t size = sizeof(address);
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    const int rc = peer ? ::getpeername(fd, raw, &size) : ::getsockname(fd, raw, &size);
    return rc == 0 && (address.ss_family == AF_INET || address.ss_family == AF_INET6);
}

}  // namespace

// On any failure m_fd ends as -1, which connected() reports and every other member checks.
RawPeer::RawPeer(std::uint16_t port, int receiveBuffer, int sendTimeoutMs) : m_port(port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        return;
    }
    // Set before connecting, so that the window the peer offers is small from the start.
    if (receiveBuffer > 0) {
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
    // SO_SNDTIMEO takes seconds and microseconds: 2500 ms becomes {2, 500000}.
    timeval limit{sendTimeoutMs / 1000, (sendTimeoutMs % 1000) * 1000};
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_storage local{};
    // The local address is read back for the ephemeral port the system chose, which otherEndHere
    // matches on.
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        !addressOf(m_fd, false, local)) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_localPort = portOf(local);
}

RawPeer::~RawPeer() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool RawPeer::sendAll(std::span<const std::uint8_t> bytes) {
    while (m_fd >= 0 && !bytes.empty()) {
        // MSG_NOSIGNAL makes a send into a reset connection return an error instead of raising
        // SIGPIPE.
        const ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A send timeout or any other error ends the send, and zero bytes count as failure so the
        // loop cannot spin.
        if (n <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    // An empty span on a live socket counts as success.
    return m_fd >= 0;
}

void RawPeer::reset() {
    if (m_fd < 0) {
        return;
    }
    // Linger on with a zero timeout: close drops unsent data and sends a reset instead of a normal
    // close.
    const linger abortive{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof(abortive));
    ::close(m_fd);
    m_fd = -1;
}

int RawPeer::otherEndHere() const {
    // Without a connection there is no port to match.
    if (m_localPort == 0) {
        return -1;
    }
    std::error_code error;
    // Each entry names one descriptor of this process; on an error the iterator starts at its end
    // and nothing is found.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            // Entries whose names are not numbers are skipped.
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        // The game's accepted socket has the listening port locally and this peer's ephemeral port
        // remotely; portOf reads it whether it is IPv4 or IPv6.
        if (fd != m_fd && addressOf(fd, false, local) && addressOf(fd, true, peer) &&
            portOf(local) == m_port && portOf(peer) == m_localPort) {
            return fd;
        }
    }
    return -1;
}

bool waitForResetWithoutEvents(int fd, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // POLLERR and POLLHUP are reported even though only POLLRDHUP is requested.
        pollfd watched{fd, POLLRDHUP, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The +1 keeps a timeout truncated to 0 ms near the deadline from making poll return at
        // once; readiness without error or hang-up bits, such as plain data, loops until the
        // deadline.
        if (::poll(&watched, 1, static_cast<int>(left.count()) + 1) > 0 &&
            (watched.revents & (POLLERR | POLLHUP | POLLRDHUP)) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace tessarine::game
