#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <array>
#include <cstdint>
#include <memory>

#include "net/net_session.h"

namespace tessarine::net {

// A connected TCP socket as the network session's transport: what arrives is handed to the
// session on the window thread, in bounded pieces; what the session sends leaves at once, with
// Nagle's delay switched off so a move is not held back waiting for an acknowledgement.
class SocketLink : public NetTransport {
public:
    // The most a peer that does not read may leave waiting in our send buffer before it counts
    // as gone, and the most read from the socket before the window gets its turn again.
    static constexpr qint64 kMaxUnsent = 1 << 20;
    static constexpr qint64 kReadPiece = 64 * 1024;

    SocketLink(std::unique_ptr<QTcpSocket> socket, NetSession& net);
    ~SocketLink() override;

    SocketLink(const SocketLink&) = delete;
    SocketLink& operator=(const SocketLink&) = delete;

    void sendBytes(std::span<const std::uint8_t> bytes) override;
    void close() override;

    bool open() const { return m_socket != nullptr; }

private:
    void readSome();
    // The connection failed or ended: the socket is let go at once, the session told on the
    // next turn of the event loop.
    void lost();
    // Lets the socket go: bytes already written still leave, then it closes and deletes itself
    // (at the latest when this link is destroyed).
    void release();

    QPointer<QTcpSocket> m_socket;
    QPointer<QTcpSocket> m_lingering;
    NetSession& m_net;
    bool m_readQueued = false;
    std::array<QMetaObject::Connection, 3> m_connections;
    // The context of queued work that calls back into this link, dropped with it.
    QObject m_guard;
};

}  // namespace tessarine::net
