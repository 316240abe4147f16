#include "net/net_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/net_message.h"
#include "ui/field_fixture.h"
#include "ui/skin_status.h"
#include "vocabulary/button_group_names.h"

namespace tessarine::net {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using game::Command;
using game::GameState;
using game::PeerAction;
using skin::SkinMessage;
using ui::testing::FieldFixture;

// The connection as one end sees it: what it sent waits here until the test delivers it.
struct MemoryTransport : NetTransport {
    std::vector<std::uint8_t> outbox;
    bool closed = false;
    void sendBytes(std::span<const std::uint8_t> bytes) override {
        if (!closed) {
            outbox.insert(outbox.end(), bytes.begin(), bytes.end());
        }
    }
    void close() override { closed = true; }
};

// The windows of one copy: dialogs and timers as plain state, commands run through the real
// dispatcher.
struct RecordingWindows : NetPlayWindows {
    explicit RecordingWindows(FieldFixture& field) : m_field(field) {}

    std::vector<std::string> log;
    bool internetItemStop = false;
    bool keepAliveRunning = false;
    bool goodbyeScheduled = false;
    std::optional<std::int32_t> waiting;
    std::optional<bool> waitingEnded;
    std::optional<std::int32_t> request;
    std::vector<NetNotice> notices;
    std::vector<Command> ran;
    // The window's event loop runs queued work between reads of the socket; a test may hold it.
    bool eventLoopRuns = true;

    void setInternetPlayItem(bool connected) override { internetItemStop = connected; }
    void setGroupShown(std::string_view group, bool shown) override {
        log.push_back(std::string(group) + (shown ? " shown" : " hidden"));
    }
    void setGroupEnabled(std::string_view group, bool enabled) override {
        log.push_back(std::string(group) + (enabled ? " on" : " off"));
    }
    void setMenuItem(Command item, game::ItemState state) override {
        log.push_back("item " + std::to_string(game::commandNumber(item)) +
                      (state == game::ItemState::Grayed ? " grayed" : " enabled"));
    }
    game::StatusView& status() override { return m_status; }
    void feedback(settings::FeedbackEvent event) override {
        log.push_back("feedback " + std::to_string(static_cast<int>(event)));
    }
    void stopTournament() override { log.push_back("stop tournament"); }
    void setKeepAliveTimer(bool running) override { keepAliveRunning = running; }
    void scheduleGoodbye() override { goodbyeScheduled = true; }
    // The test runs the player's own commands here too.
    void runCommand(Command command, game::Origin origin = game::Origin::Player) override {
        ran.push_back(command);
        m_field.commands->run(command, origin);
        if (eventLoopRuns) {
            m_field.runPosted();
            m_field.runFrames();
        }
    }
    void openWaiting(std::int32_t action) override {
        waiting = action;
        waitingEnded.reset();
    }
    void endWaiting(bool agreed) override {
        waiting.reset();
        waitingEnded = agreed;
    }
    void openRequest(std::int32_t action) override { request = action; }
    void closeRequest() override { request.reset(); }
    void showNotice(NetNotice notice) override { notices.push_back(notice); }

    // Whether a message was last shown (true) or hidden (false).
    std::optional<bool> messageShown(SkinMessage message) const {
        const auto number = std::to_string(static_cast<int>(message));
        for (auto it = m_field.host.log.rbegin(); it != m_field.host.log.rend(); ++it) {
            if (*it == "show " + number) {
                return true;
            }
            if (*it == "hide " + number) {
                return false;
            }
        }
        return std::nullopt;
    }

private:
    FieldFixture& m_field;
    ui::SkinStatus m_status{
        [this](SkinMessage message, bool shown) { m_field.host.showMessage(message, shown); }};
};

// One copy of the program: its field's core, its windows and its network session.
struct Copy {
    explicit Copy(game::PlayerKind o = game::PlayerKind::Computer) : field(0, o) {}
    FieldFixture field;
    RecordingWindows windows{field};
    MemoryTransport transport;
    NetSession net{*field.session, windows, [this] { return field.now; }};

    game::GameSession& game() { return *field.session; }
    std::int32_t top() { return game().moves().top(); }
    CellValue cell(Move m) { return field.board.cellAt(m.x, m.y); }
    void click(Move m) {
        field.click(m);
        field.runPosted();
        field.runFrames();
    }
};

// Two copies joined by a connection the test pumps by hand.
class NetSessionTest : public ::testing::Test {
protected:
    Copy server;
    Copy client;

    void connect(Side serverSide = Side::X) {
        server.net.start(server.transport, NetRole::Server, serverSide);
        client.net.start(client.transport, NetRole::Client, Side::O);
        deliver();
    }

    // Hands each end what the other sent, until neither has anything more to say; a closed end
    // is seen by the other once its last bytes have arrived.
    void deliver() {
        for (int round = 0; round < 20; ++round) {
            const bool a = pass(server, client);
            const bool b = pass(client, server);
            if (!a && !b) {
                return;
            }
        }
        FAIL() << "the two ends kept talking";
    }

    static bool pass(Copy& from, Copy& to) {
        if (from.transport.outbox.empty()) {
            if (from.transport.closed && to.net.connected() && !to.transport.closed) {
                to.net.connectionLost();
                return true;
            }
            return false;
        }
        const std::vector<std::uint8_t> bytes = std::exchange(from.transport.outbox, {});
        to.net.receive(bytes);
        return true;
    }

    static void inject(Copy& to, NetMessage message) { to.net.receive(encodeNetMessage(message)); }
};

TEST_F(NetSessionTest, TheServerChoosesTheSidesAndBothStartANewGameOfTheirOwn) {
    struct Case {
        Side serverSide;
        Side clientSide;
    };
    for (const Case c : {Case{Side::X, Side::O}, Case{Side::O, Side::X}}) {
        SCOPED_TRACE(static_cast<int>(c.serverSide));
        Copy s;
        Copy k;
        s.net.start(s.transport, NetRole::Server, c.serverSide);
        k.net.start(k.transport, NetRole::Client, Side::O);
        // The server's first words are the client's side; no new game crosses the wire.
        ASSERT_EQ(s.transport.outbox.size(), kNetMessageBytes);
        const auto side = decodeNetMessage(
            std::span<const std::uint8_t, kNetMessageBytes>(s.transport.outbox.data(), 16));
        EXPECT_EQ(side.msgKind, static_cast<int>(NetKind::Side));
        EXPECT_TRUE(k.transport.outbox.empty());
        k.net.receive(std::exchange(s.transport.outbox, {}));

        EXPECT_EQ(s.net.localSide(), c.serverSide);
        EXPECT_EQ(k.net.localSide(), c.clientSide);
        for (Copy* copy : {&s, &k}) {
            EXPECT_EQ(copy->game().state(), GameState::Playing);
            EXPECT_TRUE(copy->windows.internetItemStop);
            EXPECT_TRUE(copy->windows.keepAliveRunning);
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgNetPlay), true);
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgTraining), false);
            const bool localX = copy->net.localSide() == Side::X;
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgXHuman), localX);
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgXNetPlay), !localX);
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgOHuman), !localX);
            EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgONetPlay), localX);
            EXPECT_EQ(copy->game().isLocalTurn(), localX);
        }
    }
}

TEST_F(NetSessionTest, AClientThatNeverHearsItsSidePlaysO) {
    client.net.start(client.transport, NetRole::Client, Side::O);
    EXPECT_EQ(client.net.localSide(), Side::O);
    EXPECT_FALSE(client.game().isLocalTurn());
    // Only the server hands out sides, and only X or O.
    for (const std::int32_t p1 : {0, 3, -1, 257}) {
        inject(client, {p1, 0, 0, static_cast<std::int32_t>(NetKind::Side)});
        EXPECT_EQ(client.net.localSide(), Side::O) << p1;
    }
    server.net.start(server.transport, NetRole::Server, Side::X);
    inject(server, {2, 0, 0, static_cast<std::int32_t>(NetKind::Side)});
    EXPECT_EQ(server.net.localSide(), Side::X);
}

TEST_F(NetSessionTest, MovesCrossInTurnAndEveryOtherMoveIsIgnored) {
    connect(Side::X);
    server.click({0, 0});
    deliver();
    EXPECT_EQ(client.cell({0, 0}), CellValue::X);
    EXPECT_EQ(client.top(), 1);

    // Out of turn: the client's mark is refused at the mouse, and a move the client's peer
    // sends out of its turn is ignored.
    server.click({1, 1});
    inject(client, {5, 5, 0, static_cast<std::int32_t>(NetKind::Move)});
    EXPECT_EQ(server.top(), 1);
    EXPECT_EQ(client.cell({5, 5}), CellValue::Empty);

    client.click({1, 0});
    deliver();
    EXPECT_EQ(server.cell({1, 0}), CellValue::O);

    // An occupied cell, a cell far beyond any game, and kinds nobody knows change nothing.
    const std::int32_t minXBefore = client.field.board.minX();
    for (const NetMessage junk : {NetMessage{0, 0, 0, 0}, NetMessage{2000000000, -2000000000, 0, 0},
                                  NetMessage{game::kPeerBoardSpan, 0, 0, 0}, NetMessage{1, 2, 3, 7},
                                  NetMessage{1, 2, 3, -1}, NetMessage{1, 2, 3, 0x7fffffff}}) {
        inject(client, junk);
    }
    EXPECT_EQ(client.top(), 2);
    EXPECT_EQ(client.field.board.minX(), minXBefore);
    EXPECT_LE(client.field.board.maxX() - client.field.board.minX(), 40);

    // A move within the bound is taken as any other, far as it is.
    inject(client, {-3000, 2, 0, static_cast<std::int32_t>(NetKind::Move)});
    EXPECT_EQ(client.cell({-3000, 2}), CellValue::X);
}

TEST_F(NetSessionTest, AMoveThatArrivesWhileNoGameRunsIsDropped) {
    connect(Side::O);  // the client plays X
    // A won game stops play: X takes five on the client's board by the peer's moves.
    for (int i = 0; i < 5; ++i) {
        client.click({i, 0});
        deliver();
        if (i < 4) {
            server.click({i, 5});
            deliver();
        }
    }
    ASSERT_NE(client.game().state(), GameState::Playing);
    const auto top = client.top();
    inject(client, {9, 9, 0, static_cast<std::int32_t>(NetKind::Move)});
    EXPECT_EQ(client.top(), top);
    EXPECT_EQ(client.cell({9, 9}), CellValue::Empty);
}

TEST_F(NetSessionTest, UndoRedoAndNewGameActOnBothBoardsOnlyWhenAgreed) {
    connect(Side::X);
    server.click({0, 0});
    deliver();
    client.click({1, 0});
    deliver();
    ASSERT_EQ(server.top(), 2);

    // Refused: nothing changes on either side.
    server.windows.runCommand(Command::Undo);
    EXPECT_EQ(server.windows.waiting, static_cast<std::int32_t>(PeerAction::Undo));
    deliver();
    ASSERT_EQ(client.windows.request, static_cast<std::int32_t>(PeerAction::Undo));
    client.net.answerRequest(false);
    deliver();
    EXPECT_EQ(server.windows.waitingEnded, false);
    EXPECT_EQ(server.top(), 2);
    EXPECT_EQ(client.top(), 2);

    // Agreed: one ply back on both.
    server.windows.runCommand(Command::Undo);
    deliver();
    client.net.answerRequest(true);
    deliver();
    EXPECT_EQ(server.windows.waitingEnded, true);
    EXPECT_EQ(server.top(), 1);
    EXPECT_EQ(client.top(), 1);
    EXPECT_EQ(server.cell({1, 0}), CellValue::Empty);
    EXPECT_EQ(client.cell({1, 0}), CellValue::Empty);

    // Redo asked by the client, agreed by the server.
    client.windows.runCommand(Command::Redo);
    deliver();
    ASSERT_EQ(server.windows.request, static_cast<std::int32_t>(PeerAction::Redo));
    server.net.answerRequest(true);
    deliver();
    EXPECT_EQ(server.top(), 2);
    EXPECT_EQ(client.top(), 2);
    EXPECT_EQ(server.cell({1, 0}), CellValue::O);

    // New game, agreed: the asking side resets and sends it, the other follows.
    client.windows.runCommand(Command::NewGame);
    deliver();
    server.net.answerRequest(true);
    deliver();
    EXPECT_EQ(server.top(), 0);
    EXPECT_EQ(client.top(), 0);
    EXPECT_EQ(server.cell({0, 0}), CellValue::Empty);
    EXPECT_EQ(client.cell({0, 0}), CellValue::Empty);
    EXPECT_FALSE(server.windows.request);
    EXPECT_FALSE(client.windows.waiting);
    server.click({3, 3});
    deliver();
    EXPECT_EQ(client.cell({3, 3}), CellValue::X);
}

TEST_F(NetSessionTest, StrayAnswersAndFloodsOfRequestsCostNothing) {
    connect(Side::X);
    server.click({0, 0});
    deliver();

    // An answer with no question open does nothing, agreed or not.
    for (const std::int32_t p2 : {1, 2, -5}) {
        inject(server, {static_cast<std::int32_t>(PeerAction::Undo), p2, 0,
                        static_cast<std::int32_t>(NetKind::Request)});
    }
    EXPECT_EQ(server.top(), 1);

    // A flood of requests opens one dialog; the rest are refused at once.
    for (int i = 0; i < 1000; ++i) {
        inject(server, {static_cast<std::int32_t>(PeerAction::NewGame), 0, i,
                        static_cast<std::int32_t>(NetKind::Request)});
    }
    EXPECT_EQ(server.windows.request, static_cast<std::int32_t>(PeerAction::NewGame));
    EXPECT_EQ(server.transport.outbox.size(), 999 * kNetMessageBytes);
    const auto refusal = decodeNetMessage(
        std::span<const std::uint8_t, kNetMessageBytes>(server.transport.outbox.data(), 16));
    EXPECT_EQ(refusal, (NetMessage{1, 2, 1, static_cast<std::int32_t>(NetKind::Request)}));

    // A flood of new games in one read starts one.
    server.transport.outbox.clear();
    server.windows.ran.clear();
    server.windows.eventLoopRuns = false;
    std::vector<std::uint8_t> flood;
    for (int i = 0; i < 500; ++i) {
        const auto bytes = encodeNetMessage({0, 0, 0, static_cast<std::int32_t>(NetKind::NewGame)});
        flood.insert(flood.end(), bytes.begin(), bytes.end());
    }
    server.net.receive(flood);
    EXPECT_EQ(server.windows.ran, std::vector<Command>{Command::NewGame});
    server.field.runPosted();
    EXPECT_EQ(server.top(), 0);
}

TEST_F(NetSessionTest, GivingUpTheWaitEndsPlayOnBothSides) {
    connect(Side::X);
    server.click({0, 0});
    deliver();
    client.windows.runCommand(Command::Undo);
    deliver();
    ASSERT_TRUE(server.windows.request);

    client.net.waitCancelled();
    EXPECT_TRUE(client.windows.goodbyeScheduled);
    EXPECT_TRUE(client.net.connected());  // until the goodbye has had time to leave
    deliver();
    EXPECT_FALSE(server.net.connected());
    EXPECT_FALSE(server.windows.request);  // the open question went with the connection
    EXPECT_EQ(server.windows.notices, std::vector<NetNotice>{NetNotice::RemoteDisconnected});
    client.net.finishGoodbye();
    deliver();
    EXPECT_FALSE(client.net.connected());
    EXPECT_TRUE(client.transport.closed);
    EXPECT_TRUE(client.windows.notices.empty());
    for (Copy* copy : {&server, &client}) {
        EXPECT_FALSE(copy->windows.internetItemStop);
        EXPECT_FALSE(copy->windows.keepAliveRunning);
        EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgNetPlay), false);
        EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgTraining), true);
        // Back to telling who plays each side here: X a person, as both stored it.
        EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgXHuman), true);
        EXPECT_EQ(copy->windows.messageShown(SkinMessage::MsgXNetPlay), false);
        EXPECT_EQ(copy->top(), 1);  // the game in progress stays
    }
    // O goes back to the server's stored computer; at the client the person who played O
    // keeps it.
    EXPECT_EQ(server.windows.messageShown(SkinMessage::MsgOHuman), false);
    EXPECT_EQ(server.windows.messageShown(SkinMessage::MsgONetPlay), true);
    EXPECT_EQ(client.windows.messageShown(SkinMessage::MsgOHuman), true);
    EXPECT_EQ(client.windows.messageShown(SkinMessage::MsgONetPlay), false);
}

TEST_F(NetSessionTest, KeepAlivesFlowWhileAQuestionIsOpenAndASilentPeerIsDropped) {
    connect(Side::X);
    server.click({0, 0});
    deliver();
    client.windows.runCommand(Command::Undo);
    deliver();
    ASSERT_TRUE(server.windows.request);
    // Five minutes with the question unanswered: every tick both ends hear each other.
    for (int tick = 0; tick < 15; ++tick) {
        server.field.now += kKeepAlivePeriodMs;
        client.field.now += kKeepAlivePeriodMs;
        server.net.keepAliveTick();
        client.net.keepAliveTick();
        deliver();
    }
    EXPECT_TRUE(server.net.connected());
    EXPECT_TRUE(client.net.connected());
    EXPECT_TRUE(server.windows.request);

    // Now the client falls silent: the server drops it at the tick that ends 60 s of silence. Other
    // messages do not count as signs of life.
    const std::uint32_t silentFrom = server.field.now;
    for (int tick = 1; server.net.connected(); ++tick) {
        server.field.now += kKeepAlivePeriodMs;
        inject(server, {0, 0, 0, static_cast<std::int32_t>(NetKind::Chat)});
        server.net.keepAliveTick();
        ASSERT_LT(tick, 10);
    }
    const std::uint32_t silence = server.field.now - silentFrom;
    EXPECT_EQ(silence, kPeerTimeoutMs);
    EXPECT_EQ(server.windows.notices, std::vector<NetNotice>{NetNotice::NoResponse});
    EXPECT_FALSE(server.windows.request);
}

TEST_F(NetSessionTest, ALostConnectionEndsPlayAndTheComputerTakesItsSideAgain) {
    connect(Side::X);  // the server's kinds: X human, O computer
    server.click({0, 0});
    deliver();
    ASSERT_EQ(server.field.host.wakes, 0);
    client.transport.close();
    deliver();
    EXPECT_FALSE(server.net.connected());
    EXPECT_EQ(server.windows.notices, std::vector<NetNotice>{NetNotice::RemoteDisconnected});
    // O is to move and O is the computer at this end once the peer is gone.
    EXPECT_EQ(server.field.host.wakes, 1);
    EXPECT_EQ(server.windows.messageShown(SkinMessage::MsgEasy), true);
}

TEST_F(NetSessionTest, WhenPlayEndsTheComputerNeverMovesForThePersonsSide) {
    connect(Side::X);  // the client plays O, which its stored choice gives to the computer
    server.click({0, 0});
    deliver();
    ASSERT_EQ(client.field.host.wakes, 0);
    server.transport.close();
    deliver();
    ASSERT_FALSE(client.net.connected());
    // O is to move at the client, and O is the person there.
    EXPECT_EQ(client.field.host.wakes, 0);
    EXPECT_EQ(client.game().playerKind(Side::O), game::PlayerKind::Human);
    EXPECT_EQ(client.game().playerKind(Side::X), game::PlayerKind::Human);
    EXPECT_NE(client.windows.messageShown(SkinMessage::MsgEasy), true);
    client.click({1, 1});
    EXPECT_EQ(client.cell({1, 1}), CellValue::O);
}

// The skin's buttons that choose a side against the computer or start a tournament cannot act
// while a peer plays: they are disabled until play ends.
TEST_F(NetSessionTest, ChoosingSidesAndTournamentsIsDisabledWhileAPeerPlays) {
    const auto enabled = [this](std::string_view group) -> std::optional<bool> {
        const std::string name(group);
        for (auto it = server.windows.log.rbegin(); it != server.windows.log.rend(); ++it) {
            if (*it == name + " on" || *it == name + " off") {
                return *it == name + " on";
            }
        }
        return std::nullopt;
    };
    connect(Side::X);
    for (const std::string_view group : {skin::group::PlayAs, skin::group::Tournament}) {
        EXPECT_EQ(enabled(group), false) << group;
    }
    client.transport.close();
    deliver();
    ASSERT_FALSE(server.net.connected());
    for (const std::string_view group : {skin::group::PlayAs, skin::group::Tournament}) {
        EXPECT_EQ(enabled(group), true) << group;
    }
}

TEST_F(NetSessionTest, NoHintAndNoStrengthWhileAPeerPlays) {
    connect(Side::X);
    server.field.host.log.clear();
    server.windows.runCommand(Command::Hint);
    for (const std::string& entry : server.field.host.log) {
        EXPECT_EQ(entry.rfind("pointer", 0), std::string::npos) << entry;
    }
    // Changing who plays at this end shows no computer strength while the peer plays.
    server.windows.runCommand(Command::PlayAsO);
    EXPECT_NE(server.windows.messageShown(SkinMessage::MsgEasy), true);
}

}  // namespace
}  // namespace tessarine::net
