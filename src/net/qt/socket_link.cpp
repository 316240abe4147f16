#include "net/qt/socket_link.h"

#include <QTimer>
#include <array>

namespace tessarine::net {

namespace {
// A socket that has been let go gets this long to deliver what it was given and close politely.
constexpr int kLingerMs = 3000;
// What the socket keeps read from the system for us; a faster peer waits on TCP's flow control.
constexpr qint64 kReadBuffer = 256 * 1024;
}  // namespace

SocketLink::SocketLink(std::unique_ptr<QTcpSocket> socket, NetSession& net)
    : m_socket(socket.release()), m_net(net) {
    m_socket->setParent(nullptr);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setReadBufferSize(kReadBuffer);
    m_connections = {
        QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] { readSome(); }),
        QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] { lost(); }),
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket,
                         [this](QAbstractSocket::SocketError) { lost(); }),
    };
}

SocketLink::~SocketLink() {
    release();
    // No event loop may run after this: what was written has gone to the system, which still
    // delivers it after the socket is closed.
    delete m_lingering.data();
}

void SocketLink::sendBytes(std::span<const std::uint8_t> bytes) {
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    // A write that fails (a peer that reset the connection) reports the error from inside the
    // call; the link has let the socket go when it returns.
    m_socket->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (m_socket) {
        m_socket->flush();
    }
    if (m_socket && m_socket->bytesToWrite() > kMaxUnsent) {
        // The peer stopped reading: a connection that only fills our memory has failed.
        lost();
    }
}

void SocketLink::close() {
    release();
}

void SocketLink::readSome() {
    m_readQueued = false;
    if (!m_socket) {
        return;
    }
    std::array<std::uint8_t, 4096> buffer{};
    qint64 taken = 0;
    while (m_socket && taken < kReadPiece && m_socket->bytesAvailable() > 0) {
        const qint64 n = m_socket->read(reinterpret_cast<char*>(buffer.data()),
                                        static_cast<qint64>(buffer.size()));
        if (n <= 0) {
            break;
        }
        taken += n;
        // The session may end play on what it reads; the socket is let go then.
        m_net.receive(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
    }
    // What is left waits for the next turn of the event loop, so a flood cannot hold the
    // window; no new readyRead comes for bytes already buffered.
    if (m_socket && m_socket->bytesAvailable() > 0 && !m_readQueued) {
        m_readQueued = true;
        QTimer::singleShot(0, &m_guard, [this] { readSome(); });
    }
}

void SocketLink::lost() {
    if (!m_socket) {
        return;
    }
    release();
    // The session hears of it from the event loop: a loss found inside a call the session made
    // (a move or an answer it was sending) must not end play in the middle of that call.
    QTimer::singleShot(0, &m_guard, [this] { m_net.connectionLost(); });
}

void SocketLink::release() {
    QTcpSocket* socket = m_socket.data();
    m_socket = nullptr;
    if (socket == nullptr) {
        return;
    }
    for (const QMetaObject::Connection& connection : m_connections) {
        QObject::disconnect(connection);
    }
    delete m_lingering.data();
    m_lingering = socket;
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kLingerMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->flush();
    socket->disconnectFromHost();
}

}  // namespace tessarine::net
