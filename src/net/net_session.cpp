#include "net/net_session.h"

#include <utility>

#include "vocabulary/button_group_names.h"
#include "vocabulary/shown_text.h"

namespace tessarine::net {

using game::Command;
using game::ItemState;

NetNoticeText netNoticeText(NetNotice notice) {
    switch (notice) {
        case NetNotice::RemoteDisconnected:
            return {SHOWN_TEXT("Tessarine", "Remote player disconnected"),
                    SHOWN_TEXT("Tessarine", "InternetPlay")};
        case NetNotice::NoResponse:
            break;
    }
    return {SHOWN_TEXT("Tessarine", "No response from remote computer"),
            SHOWN_TEXT("Tessarine", "InternetPlay")};
}

NetSession::NetSession(game::GameSession& game, NetPlayWindows& windows, game::TickSource now)
    : m_game(game), m_windows(windows), m_now(std::move(now)) {
    m_game.attachPeer(this);
}

NetSession::~NetSession() {
    m_game.attachPeer(nullptr);
}

void NetSession::start(NetTransport& transport, NetRole role, board::Side localSide) {
    if (role == NetRole::None) {
        return;
    }
    m_transport = &transport;
    m_reader = NetStreamReader{};
    m_role = role;
    m_localSide = localSide;
    m_goodbye = false;
    enter();
    if (role == NetRole::Server) {
        const board::Side clientSide =
            localSide == board::Side::X ? board::Side::O : board::Side::X;
        send(NetKind::Side, static_cast<std::int32_t>(clientSide));
    }
    // Both ends start afresh on their own; no new game crosses the wire at the start.
    runFromPeer(Command::NewGame);
}

void NetSession::receive(std::span<const std::uint8_t> bytes) {
    if (!connected() || m_goodbye) {
        return;
    }
    const std::uint64_t serial = m_connectionSerial;
    for (const NetMessage& message : m_reader.feed(bytes)) {
        // A message that ended play leaves the rest of this read unhandled: it belongs to a
        // connection that is gone.
        if (serial != m_connectionSerial || m_goodbye) {
            return;
        }
        handle(message);
    }
}

void NetSession::handle(const NetMessage& message) {
    if (!isKnownKind(message.msgKind)) {
        return;
    }
    switch (static_cast<NetKind>(message.msgKind)) {
        case NetKind::Move:
            m_game.playPeerMove({message.p1, message.p2});
            break;
        case NetKind::NewGame:
            // One new game is enough however many arrive before its reset: a flood of them
            // costs one reset.
            if (!m_game.resetPending()) {
                runFromPeer(Command::NewGame);
            }
            break;
        case NetKind::Disconnect:
            leave();
            m_windows.showNotice(NetNotice::RemoteDisconnected);
            break;
        case NetKind::Chat:
            break;
        case NetKind::Request:
            if (message.p2 != 0) {
                handleAnswer(message);
            } else {
                handleRequest(message);
            }
            break;
        case NetKind::Side:
            // Only the server hands out sides, and only the two there are.
            if (m_role == NetRole::Client && (message.p1 == 1 || message.p1 == 2)) {
                m_localSide = static_cast<board::Side>(message.p1);
                m_windows.feedback(settings::FeedbackEvent::FB_REFRESH);
                showSideMessages();
            }
            break;
        case NetKind::KeepAlive:
            m_lastHeard = m_now();
            break;
    }
}

// One question from the peer at a time: a request that comes while the player has not answered
// the last one is refused at once, so a flood of them opens one dialog.
void NetSession::handleRequest(const NetMessage& message) {
    if (m_request) {
        NetMessage refused = message;
        refused.p2 = 2;
        send(NetKind::Request, refused.p1, refused.p2, refused.spare);
        return;
    }
    m_request = message;
    m_windows.openRequest(message.p1);
}

void NetSession::answerRequest(bool agreed) {
    if (!m_request) {
        return;
    }
    const NetMessage request = *m_request;
    m_request.reset();
    m_windows.closeRequest();
    if (!connected()) {
        return;
    }
    send(NetKind::Request, request.p1, agreed ? 1 : 2, request.spare);
    // The asking end starts the agreed new game itself and sends it; undo and redo happen on
    // both ends, this one first.
    if (agreed && request.p1 == static_cast<std::int32_t>(game::PeerAction::Undo)) {
        runFromPeer(Command::Undo);
    } else if (agreed && request.p1 == static_cast<std::int32_t>(game::PeerAction::Redo)) {
        runFromPeer(Command::Redo);
    }
}

void NetSession::handleAnswer(const NetMessage& message) {
    if (!m_waitingFor) {
        return;
    }
    const std::int32_t action = *m_waitingFor;
    m_waitingFor.reset();
    const bool agreed = message.p2 == 1;
    m_windows.endWaiting(agreed);
    if (agreed) {
        runAgreed(action);
    }
}

bool NetSession::askPeer(game::PeerAction action) {
    if (!connected()) {
        return true;
    }
    if (m_goodbye || m_waitingFor) {
        return false;
    }
    m_waitingFor = static_cast<std::int32_t>(action);
    m_windows.openWaiting(*m_waitingFor);
    send(NetKind::Request, *m_waitingFor, 0);
    return false;
}

void NetSession::waitCancelled() {
    if (!m_waitingFor) {
        return;
    }
    m_waitingFor.reset();
    sayGoodbye();
}

void NetSession::keepAliveTick() {
    if (!connected() || m_goodbye) {
        return;
    }
    const std::uint32_t silent = m_now() - m_lastHeard;
    if (silent + kTickSlackMs >= m_peerTimeout) {
        leave();
        m_windows.showNotice(NetNotice::NoResponse);
        return;
    }
    send(NetKind::KeepAlive);
}

void NetSession::connectionLost() {
    if (!connected()) {
        return;
    }
    // A peer that closes after our goodbye has only done what it was told.
    const bool expected = m_goodbye;
    leave();
    if (!expected) {
        m_windows.showNotice(NetNotice::RemoteDisconnected);
    }
}

void NetSession::sayGoodbye() {
    if (!connected() || m_goodbye) {
        return;
    }
    send(NetKind::Disconnect);
    m_goodbye = true;
    m_windows.scheduleGoodbye();
}

void NetSession::finishGoodbye() {
    if (m_goodbye) {
        leave();
    }
}

void NetSession::sendMove(board::Move move) {
    send(NetKind::Move, move.x, move.y);
}

void NetSession::sendNewGame() {
    send(NetKind::NewGame);
}

void NetSession::send(NetKind kind, std::int32_t p1, std::int32_t p2, std::int32_t spare) {
    if (!connected() || m_transport == nullptr) {
        return;
    }
    const auto bytes = encodeNetMessage({p1, p2, spare, static_cast<std::int32_t>(kind)});
    m_transport->sendBytes(bytes);
}

void NetSession::runFromPeer(Command command) {
    m_windows.runCommand(command, game::Origin::Peer);
}

void NetSession::runAgreed(std::int32_t action) {
    switch (static_cast<game::PeerAction>(action)) {
        case game::PeerAction::NewGame:
            m_windows.runCommand(Command::NewGame, game::Origin::PeerAgreed);
            break;
        case game::PeerAction::Undo:
            m_windows.runCommand(Command::Undo, game::Origin::PeerAgreed);
            break;
        case game::PeerAction::Redo:
            m_windows.runCommand(Command::Redo, game::Origin::PeerAgreed);
            break;
    }
}

void NetSession::showSideMessages() {
    const bool localX = m_localSide == board::Side::X;
    m_windows.status().showPlayers(localX, !localX);
}

void NetSession::enter() {
    m_windows.stopTournament();
    m_windows.setInternetPlayItem(true);
    m_windows.setGroupShown(skin::group::XPlayer, false);
    m_windows.setGroupShown(skin::group::OPlayer, false);
    m_windows.setGroupEnabled(skin::group::Hint, false);
    m_windows.setGroupEnabled(skin::group::PlayAs, false);
    m_windows.setGroupEnabled(skin::group::Tournament, false);
    m_windows.setMenuItem(Command::StartTournament, ItemState::Grayed);
    m_windows.setMenuItem(Command::StopTournament, ItemState::Grayed);
    m_windows.setMenuItem(Command::Hint, ItemState::Grayed);
    m_windows.status().showStrength(m_game.skill(), false);
    m_windows.setGroupShown(skin::group::ComputerLevel, false);
    m_windows.status().showMode(game::PlayMode::Network);
    showSideMessages();
    m_lastHeard = m_now();
    m_peerTimeout = kPeerTimeoutMs;
    m_windows.setKeepAliveTimer(true);
}

void NetSession::leave() {
    ++m_connectionSerial;
    m_windows.setKeepAliveTimer(false);
    if (m_transport != nullptr) {
        m_transport->close();
        m_transport = nullptr;
    }
    m_role = NetRole::None;
    m_goodbye = false;

    m_windows.setGroupShown(skin::group::XPlayer, true);
    m_windows.setGroupShown(skin::group::OPlayer, true);
    m_windows.setGroupShown(skin::group::ComputerLevel, true);
    m_windows.setGroupEnabled(skin::group::Hint, true);
    m_windows.setGroupEnabled(skin::group::PlayAs, true);
    m_windows.setGroupEnabled(skin::group::Tournament, true);
    m_windows.setMenuItem(Command::StopTournament, ItemState::Grayed);
    m_windows.setMenuItem(Command::StartTournament, ItemState::Enabled);
    m_windows.setMenuItem(Command::Hint, ItemState::Enabled);
    m_windows.setInternetPlayItem(false);
    // The person here played the local side; the computer never takes it over from them, so
    // that no move is made for the player when the game goes on. The peer's side goes back to
    // whoever the stored choice names.
    if (m_game.playerKind(m_localSide) == game::PlayerKind::Computer) {
        m_windows.runCommand(m_localSide == board::Side::X ? Command::XHuman : Command::OHuman,
                             game::Origin::Player);
    }
    m_game.showPlayerMessages();
    const bool computerPlays = m_game.playerKind(board::Side::X) == game::PlayerKind::Computer ||
                               m_game.playerKind(board::Side::O) == game::PlayerKind::Computer;
    m_windows.status().showStrength(m_game.skill(), computerPlays);
    m_windows.status().showMode(game::PlayMode::Practice);

    // A question left open is answered no; its answer would go to a closed connection.
    if (m_request) {
        m_request.reset();
        m_windows.closeRequest();
    }
    if (m_waitingFor) {
        m_waitingFor.reset();
        m_windows.endWaiting(false);
    }
    m_game.resumeAfterPeer();
}

}  // namespace tessarine::net
