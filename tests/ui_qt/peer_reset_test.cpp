// A peer that resets the connection while the game is writing to it. The failed write reports
// the error from inside the game's own call; the game must neither touch the socket it has just
// let go nor end network play in the middle of the move or answer it was sending.

#include <gtest/gtest.h>

#include "net_play_copy.h"
#include "raw_peer.h"
#include "wait_until.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "net/net_message.h"

namespace tessarine::game {
namespace {

using board::CellValue;

// Bounds on the loopback's own work (a reset taken, a send that makes progress), far above what
// it takes even under a sanitizer on a busy machine.
constexpr int kSystemMs = 10000;
constexpr int kSendMs = 60000;

class PeerResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!skinsBuilt()) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        port = freePort();
        server = std::make_unique<Copy>(
            port, settings::LastConnection{"", "", settings::ConnectionType::Server});
        WAIT_EQ(server->game().state(), GameState::Playing);
    }

    // The game waits as the server and plays X, so it moves first.
    void listen() {
        server->windows->game().runCommand(Command::InternetPlay);
        ASSERT_NE(server->net().dialog(), nullptr);
        server->press(server->net().dialog(), 2002);
        server->press(server->net().dialog(), 3);
        WAIT_UNTIL(server->net().dialog()->listeningPort() == port);
    }

    // Both ends start a new game of their own when the connection stands.
    void waitForTheFirstGame() {
        WAIT_UNTIL(server->connected());
        WAIT_UNTIL(!server->game().resetPending());
    }

    void expectPlayEndedKeepingTheGame() {
        WAIT_UNTIL(!server->connected());
        WAIT_EQ(server->noticeText(), QStringLiteral("Remote player disconnected"));
        EXPECT_EQ(server->cell({0, 0}), CellValue::X);
        EXPECT_EQ(server->top(), 1);
        EXPECT_FALSE(server->net().keepAliveRunning());
    }

    std::uint16_t port = 0;
    std::unique_ptr<Copy> server;
};

// The reset has reached the system but not yet the event loop, so the write of the player's
// move is what fails.
TEST_F(PeerResetTest, AMoveSentIntoAResetConnectionEndsPlayAfterTheMove) {
    listen();
    RawPeer peer(port, 0, kSystemMs);
    ASSERT_TRUE(peer.connected());
    waitForTheFirstGame();
    const int ours = peer.otherEndHere();
    ASSERT_GE(ours, 0);
    peer.reset();
    ASSERT_TRUE(waitForResetWithoutEvents(ours, kSystemMs));

    server->game().clickCell({0, 0});
    EXPECT_EQ(server->cell({0, 0}), CellValue::X);
    // Play ends from the event loop, not inside the move that was being sent.
    EXPECT_TRUE(server->connected());
    expectPlayEndedKeepingTheGame();
}

// The hostile peer as it was met: a 1 KB receive buffer, so the answers pile up in the game's
// send buffer; tens of thousands of undo requests, each answered; then a reset while the game is
// still working through them.
TEST_F(PeerResetTest, APeerThatFloodsUndoRequestsAndResetsCannotCrashTheGame) {
    listen();
    RawPeer peer(port, 1024, kSendMs);
    ASSERT_TRUE(peer.connected());
    waitForTheFirstGame();
    server->game().clickCell({0, 0});

    std::vector<std::uint8_t> flood;
    constexpr std::int32_t kRequests = 50000;
    for (std::int32_t i = 0; i < kRequests; ++i) {
        const auto bytes =
            net::encodeNetMessage({static_cast<std::int32_t>(PeerAction::Undo), 0, i,
                                   static_cast<std::int32_t>(net::NetKind::Request)});
        flood.insert(flood.end(), bytes.begin(), bytes.end());
    }
    std::atomic<bool> done = false;
    bool sent = false;
    // Declared after the peer, so the thread is joined before the peer goes, also on a failure.
    std::jthread sender([&] {
        sent = peer.sendAll(flood);
        peer.reset();
        done = true;
    });
    WAIT_UNTIL_WITHIN(done, 30000);
    EXPECT_TRUE(sent);
    expectPlayEndedKeepingTheGame();
}

}  // namespace
}  // namespace tessarine::game
