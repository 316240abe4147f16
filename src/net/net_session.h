#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "board/cell_value.h"
#include "game/command_origin.h"
#include "game/controls_view.h"
#include "game/game_session.h"
#include "game/game_view.h"
#include "game/peer_link.h"
#include "net/net_message.h"
#include "net/net_role.h"
#include "net/net_stream_reader.h"
#include "vocabulary/commands.h"
#include "vocabulary/feedback_event.h"

namespace tessarine::net {

inline constexpr std::uint32_t kKeepAlivePeriodMs = 20000;
inline constexpr std::uint32_t kPeerTimeoutMs = 60000;
// The keep-alive tick that ends a full time-out of silence may run a few milliseconds before the
// time-out is quite over (the last record came just after the timer started); it still counts, or
// the peer would get a whole extra period.
inline constexpr std::uint32_t kTickSlackMs = 250;
// Between sending the goodbye and closing the socket.
inline constexpr std::uint32_t kGoodbyePauseMs = 500;

// The boxes network play shows on its own.
enum class NetNotice : std::uint8_t {
    RemoteDisconnected,  // "Remote player disconnected", information icon
    NoResponse,          // "No response from remote computer", error icon
};

struct NetNoticeText {
    std::string_view text;
    std::string_view caption;
};
NetNoticeText netNoticeText(NetNotice notice);

// The connection itself: bytes out, and the end of it.
class NetTransport {
public:
    virtual ~NetTransport() = default;
    // A failed send is not reported here; the keep-alive time-out notices a peer that is gone.
    virtual void sendBytes(std::span<const std::uint8_t> bytes) = 0;
    // Shuts the connection down both ways and closes it; bytes already sent still leave.
    virtual void close() = 0;
};

// What network play asks of the windows around the game. The desktop program implements it
// with Qt; tests record the requests. Nothing here decides a rule.
class NetPlayWindows {
public:
    virtual ~NetPlayWindows() = default;

    // The context menu's and the system menu's item 40190 reads "Stop..." while connected.
    virtual void setInternetPlayItem(bool connected) = 0;
    virtual void setGroupShown(std::string_view group, bool shown) = 0;
    virtual void setGroupEnabled(std::string_view group, bool enabled) = 0;
    virtual void setMenuItem(game::Command item, game::ItemState state) = 0;
    // The status shown around the field.
    virtual game::StatusView& status() = 0;
    virtual void feedback(settings::FeedbackEvent event) = 0;
    virtual void stopTournament() = 0;

    // Runs NetSession::keepAliveTick every kKeepAlivePeriodMs while running.
    virtual void setKeepAliveTimer(bool running) = 0;
    // Runs NetSession::finishGoodbye once kGoodbyePauseMs have passed.
    virtual void scheduleGoodbye() = 0;

    // Carries out a command now, as a key would, on behalf of `origin` (the peer, or this end's
    // own command once the peer agreed to it).
    virtual void runCommand(game::Command command, game::Origin origin) = 0;

    // The waiting dialog stands over the game until endWaiting; a player who gives up calls
    // NetSession::waitCancelled.
    virtual void openWaiting(std::int32_t action) = 0;
    virtual void endWaiting(bool agreed) = 0;
    // The peer's question; the player's answer comes back through NetSession::answerRequest.
    // closeRequest takes the dialog away without an answer.
    virtual void openRequest(std::int32_t action) = 0;
    virtual void closeRequest() = 0;

    virtual void showNotice(NetNotice notice) = 0;
};

// The network game as both ends play it: the connection's state, what arrives from the peer,
// the agreements on new game, undo and redo, and the keep-alive. Everything runs on the window
// thread; `now` readings are milliseconds of a monotonic clock that wraps at 2^32.
class NetSession : public game::PeerLink {
public:
    NetSession(game::GameSession& game, NetPlayWindows& windows,
               game::TickSource now = game::steadyTickMs);
    ~NetSession() override;

    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    // A connection exists: the windows switch into network play, the server tells the client
    // its side, and both ends start a new game of their own without asking.
    void start(NetTransport& transport, NetRole role, board::Side localSide);

    // Bytes from the connection, in pieces of any size.
    void receive(std::span<const std::uint8_t> bytes);
    // The connection closed or failed under us.
    void connectionLost();
    // Timer: a keep-alive to the peer, or the end of a peer that has been silent too long.
    void keepAliveTick();

    // The player ends network play (command 40190 while connected, a cancelled wait, the
    // program's end): the peer is told, and play ends after a short pause so the message leaves
    // first. Nothing happens while not connected or already saying goodbye.
    void sayGoodbye();
    void finishGoodbye();

    // The player gave up waiting for the peer's answer.
    void waitCancelled();
    // The player answered the peer's question.
    void answerRequest(bool agreed);

    NetRole role() const { return m_role; }
    bool waiting() const { return m_waitingFor.has_value(); }

    // game::PeerLink.
    bool connected() const override { return m_role != NetRole::None; }
    board::Side localSide() const override { return m_localSide; }
    void sendMove(board::Move move) override;
    void sendNewGame() override;
    bool askPeer(game::PeerAction action) override;

private:
    void handle(const NetMessage& message);
    void handleRequest(const NetMessage& message);
    void handleAnswer(const NetMessage& message);
    void send(NetKind kind, std::int32_t p1 = 0, std::int32_t p2 = 0, std::int32_t spare = 0);
    void showSideMessages();
    // Runs a command for the peer, or one the peer agreed to.
    void runFromPeer(game::Command command);
    void runAgreed(std::int32_t action);
    void enter();
    void leave();

    game::GameSession& m_game;
    NetPlayWindows& m_windows;
    game::TickSource m_now;
    NetTransport* m_transport = nullptr;
    NetStreamReader m_reader;

    NetRole m_role = NetRole::None;
    board::Side m_localSide = board::Side::O;
    std::uint32_t m_lastHeard = 0;
    std::uint32_t m_peerTimeout = kPeerTimeoutMs;
    bool m_goodbye = false;
    // The action this end asked the peer to agree to, while its answer is awaited.
    std::optional<std::int32_t> m_waitingFor;
    // The peer's request while the player has not answered it.
    std::optional<NetMessage> m_request;
    // Bumped whenever play ends, so that a loop over received messages stops handling them.
    std::uint64_t m_connectionSerial = 0;
};

}  // namespace tessarine::net
