/*
 * Runs two copies of the program in one process, a server and a client on a shared free port, and
 * drives them through their dialogs. startServer starts the server listening, and connect brings
 * the client in and waits until both sides are connected, both dialogs are closed and the new
 * game's reset is done. The tests then cover moves crossing both ways, undo requests agreed to or
 * refused, giving up the wait, aborting the server, closing a copy, each loopback address, and a
 * raw socket flooding the server with junk. The waits poll while the event loop runs, so state can
 * travel between the copies.
 */
#include "app/qt/net_play.h"

#include <gtest/gtest.h>

#include "loopback.h"
#include "net_play_copy.h"
#include "wait_until.h"

#include <QLineEdit>
#include <QTcpSocket>
#include <QTest>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "net/net_message.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;

class NetPlayTest : public ::testing::Test {
protected:
    // Both copies start with a remembered connection, the client's pointing at "localhost", and
    // both must reach Playing before a test drives them.
    void SetUp() override {
        if (!skinsBuilt()) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        port = freePort();
        server = std::make_unique<Copy>(
            port, settings::LastConnection{"", "", settings::ConnectionType::Server});
        client = std::make_unique<Copy>(
            port, settings::LastConnection{"", "localhost", settings::ConnectionType::Client});
        WAIT_EQ(server->game().state(), GameState::Playing);
        WAIT_EQ(client->game().state(), GameState::Playing);
    }

    // The server waits, playing X or O, and the client connects to it by host name.
    void startServer(bool serverFirst) {
        server->windows->game().runCommand(Command::InternetPlay);
        ASSERT_NE(server->net().dialog(), nullptr);
        // Button 2002 or 2004 sets whether the server moves first, and button 3 then starts the
        // wait.
        server->press(server->net().dialog(), serverFirst ? 2002 : 2004);
        server->press(server->net().dialog(), 3);
        // The server is ready once it listens on the port both copies were built with.
        WAIT_UNTIL(server->net().dialog()->listeningPort() == port);
    }
    // By the host name the client remembers, or by the address given.
    void connect(bool serverFirst = true, const char* address = nullptr) {
        startServer(serverFirst);
        client->windows->game().runCommand(Command::InternetPlay);
        if (address != nullptr) {
            // Button 1043 is pressed before the 1047 box is filled with the address.
            client->press(client->net().dialog(), 1043);
            auto* edit = client->net().dialog()->findChild<QLineEdit*>(QStringLiteral("1047"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromUtf8(address));
        }
        client->press(client->net().dialog(), 3);
        // The connection comes up first, and only afterwards do both dialogs close.
        WAIT_UNTIL(server->connected() && client->connected());
        WAIT_UNTIL(client->net().dialog() == nullptr && server->net().dialog() == nullptr);
        // Play starts with a new game on both boards; a click before its reset is ignored.
        WAIT_UNTIL(!server->game().resetPending() && !client->game().resetPending());
        // Whoever moves first, the client's turn is the opposite of the server's, so this check
        // also confirms the sides.
        WAIT_EQ(client->game().isLocalTurn(), !serverFirst);
    }

    std::uint16_t port = 0;
    std::unique_ptr<Copy> server;
    std::unique_ptr<Copy> client;
};

TEST_F(NetPlayTest, TwoCopiesPlayAndAgreeBeforeTakingAMoveBack) {
    // With serverFirst false, the client plays X and makes the first move, and each copy remembers
    // its own connection type.
    connect(/*serverFirst=*/false);
    EXPECT_EQ(server->net().session().localSide(), board::Side::O);
    EXPECT_EQ(client->net().session().localSide(), board::Side::X);
    EXPECT_EQ(client->connection.type, settings::ConnectionType::Client);
    EXPECT_EQ(server->connection.type, settings::ConnectionType::Server);

    client->game().clickCell({0, 0});
    WAIT_EQ(server->cell({0, 0}), CellValue::X);
    server->game().clickCell({1, 0});
    WAIT_EQ(client->cell({1, 0}), CellValue::O);

    // The client asks to take the last move back; the server's player agrees.
    client->windows->game().runCommand(Command::Undo);
    // The asking side waits in a dialog while the other side is asked to confirm; button 1 agrees.
    // The history drops from 2 moves to 1, which removes O at (1,0) on both boards.
    ASSERT_NE(client->net().waitingDialog(), nullptr);
    WAIT_UNTIL(server->net().confirmationDialog() != nullptr);
    server->press(server->net().confirmationDialog(), 1);
    WAIT_UNTIL(client->top() == 1 && server->top() == 1);
    EXPECT_EQ(client->cell({1, 0}), CellValue::Empty);
    EXPECT_EQ(server->cell({1, 0}), CellValue::Empty);
    WAIT_UNTIL(client->net().waitingDialog() == nullptr);

    // Refused, nothing changes.
    server->windows->game().runCommand(Command::Undo);
    WAIT_UNTIL(client->net().confirmationDialog() != nullptr);
    // Button 2 refuses, so both histories stay at 1 and the connection survives.
    client->press(client->net().confirmationDialog(), 2);
    WAIT_UNTIL(server->net().waitingDialog() == nullptr);
    EXPECT_EQ(server->top(), 1);
    EXPECT_EQ(client->top(), 1);
    EXPECT_TRUE(server->connected());
}

// A whole game's connection over each loopback address, typed into the client's IP box; the
// server waits on both kinds at once.
class NetPlayOverAddress : public NetPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NetPlayOverAddress, MovesTravelBothWaysAndTheAddressIsRemembered) {
    // The IPv6 case runs only where ::1 can be listened on.
    if (QHostAddress(QString::fromUtf8(GetParam())).protocol() == QAbstractSocket::IPv6Protocol &&
        !canListenOn(QHostAddress::LocalHostIPv6)) {
        GTEST_SKIP() << kNoIpv6Loopback;
    }
    connect(/*serverFirst=*/true, GetParam());
    // The typed address becomes the client's remembered ip.
    EXPECT_EQ(client->connection.ip, GetParam());
    server->game().clickCell({0, 0});
    WAIT_EQ(client->cell({0, 0}), CellValue::X);
    client->game().clickCell({1, 1});
    WAIT_EQ(server->cell({1, 1}), CellValue::O);

    // Running InternetPlay again on the connected server ends play, and the client is told the
    // remote player disconnected.
    server->windows->game().runCommand(Command::InternetPlay);  // stop
    WAIT_EQ(client->noticeText(), QStringLiteral("Remote player disconnected"));
    WAIT_UNTIL(!server->connected() && !client->connected());
}

INSTANTIATE_TEST_SUITE_P(Loopback, NetPlayOverAddress, ::testing::ValuesIn(kLoopbackAddresses),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Names the cases Ipv4 and Ipv6, because gtest accepts only letters,
                             // digits and underscores in a test name, not the address text.
                             const QHostAddress address(QString::fromUtf8(param.param));
                             return address.protocol() == QAbstractSocket::IPv6Protocol
                                        ? std::string("Ipv6")
                                        : std::string("Ipv4");
                         });

TEST_F(NetPlayTest, GivingUpTheWaitEndsPlayOnBothSides) {
    connect();
    server->game().clickCell({0, 0});
    WAIT_EQ(client->cell({0, 0}), CellValue::X);
    client->windows->game().runCommand(Command::Undo);
    ASSERT_NE(client->net().waitingDialog(), nullptr);
    WAIT_UNTIL(server->net().confirmationDialog() != nullptr);

    // Escape on the waiting dialog gives up the request and ends play on both sides. The server's
    // confirmation dialog closes and it gets a notice, while the client, who left, gets none. The
    // game stays at one move and the server's keep-alive stops.
    QTest::keyClick(client->net().waitingDialog(), Qt::Key_Escape);
    WAIT_UNTIL(!server->connected() && !client->connected());
    WAIT_EQ(server->noticeText(), QStringLiteral("Remote player disconnected"));
    EXPECT_EQ(server->net().confirmationDialog(), nullptr);
    EXPECT_EQ(client->net().notice(), nullptr);
    EXPECT_EQ(client->top(), 1);  // the game in progress stays
    EXPECT_FALSE(server->net().keepAliveRunning());
}

TEST_F(NetPlayTest, AnAbortedServerNeverBecomesAGame) {
    startServer(true);
    server->press(server->net().dialog(), 3);  // Abort
    // After the abort the server no longer listens, so the client's attempt ends with a box in its
    // dialog instead of a connection.
    WAIT_UNTIL(server->net().dialog()->listeningPort() == 0);
    client->windows->game().runCommand(Command::InternetPlay);
    client->press(client->net().dialog(), 3);
    WAIT_UNTIL(client->net().dialog()->box() != nullptr);
    EXPECT_FALSE(server->connected());
    EXPECT_FALSE(client->connected());
}

TEST_F(NetPlayTest, AClosingCopySaysGoodbye) {
    connect();
    // Destroying the server's windows closes its side, and the client shows the disconnect notice.
    server->windows.reset();
    WAIT_EQ(client->noticeText(), QStringLiteral("Remote player disconnected"));
    EXPECT_FALSE(client->connected());
}

// A peer that sends anything at all: random bytes, cells far away, floods of every kind, records
// cut anywhere. The game stays sound and notices the end of the connection.
TEST_F(NetPlayTest, AHostilePeerCannotHurtTheGame) {
    startServer(true);
    // A raw socket stands in for the client, and the server's click at (0,0) puts one X into the
    // history before the junk arrives.
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    WAIT_UNTIL(server->connected());
    server->game().clickCell({0, 0});

    // A fixed seed gives the same junk on every run.
    std::mt19937 random(11);
    std::vector<std::uint8_t> junk;
    auto record = [&junk](std::int32_t p1, std::int32_t p2, std::int32_t kind) {
        const auto bytes = net::encodeNetMessage({p1, p2, 0, kind});
        junk.insert(junk.end(), bytes.begin(), bytes.end());
    };
    // Each round appends one of six kinds of data: 40 random bytes, a kind-0 record with random
    // values, a kind-4 record with a value from -3 to 3 (random()%7 gives 0..6, minus 3), a kind-5
    // record with value 1 or 2, a bare kind-1 record, or a kind-3 record followed by 300 'a'
    // bytes.
    for (int round = 0; round < 2000; ++round) {
        switch (random() % 6) {
            case 0:
                for (int i = 0; i < 40; ++i) {
                    junk.push_back(static_cast<std::uint8_t>(random()));
                }
                break;
            case 1:
                record(static_cast<std::int32_t>(random()), static_cast<std::int32_t>(random()), 0);
                break;
            case 2:
                record(static_cast<std::int32_t>(random() % 7) - 3, 0, 4);
                break;
            case 3:
                record(1 + static_cast<std::int32_t>(random() % 2), 0, 5);
                break;
            case 4:
                record(0, 0, 1);
                break;
            default:
                record(0, 0, 3);
                junk.insert(junk.end(), 300, 'a');
                break;
        }
    }
    // The whole stream is written at once; the test waits until it is flushed, then gives the
    // server 200 ms to read it.
    peer.write(reinterpret_cast<const char*>(junk.data()), static_cast<qint64>(junk.size()));
    WAIT_UNTIL(peer.bytesToWrite() == 0);
    QTest::qWait(200);
    // The junk may have ended play already (random bytes can spell a goodbye); closing the
    // connection ends it for sure.
    peer.disconnectFromHost();
    WAIT_UNTIL(!server->connected());
    EXPECT_EQ(server->noticeText(), QStringLiteral("Remote player disconnected"));
    const board::Board& b = server->board;
    // However many cells the peer sent, the board's extent stays within kPeerBoardSpan on both
    // axes.
    EXPECT_LE(b.maxX() - b.minX(), kPeerBoardSpan);
    EXPECT_LE(b.maxY() - b.minY(), kPeerBoardSpan);
    // The moves on the board are the history's, each on its own cell.
    for (std::int32_t ply = 0; ply < server->top(); ++ply) {
        const Move m = server->game().moves().at(ply);
        EXPECT_EQ(server->cell(m), ply % 2 == 0 ? CellValue::X : CellValue::O) << ply;
    }
}

}  // namespace
}  // namespace tessarine::game
