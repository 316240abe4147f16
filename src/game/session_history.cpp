// The history of the game: a new game, undo and redo, a game saved and one loaded.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "game/board_span.h"
#include "game/game_session.h"

namespace tessarine::game {

using board::CellValue;
using board::Move;
using board::Side;
using board::sideAtPly;
using board::sideIndex;
using settings::FeedbackEvent;

namespace {

// Whether the moves can be placed one after another on an empty board: each on an empty cell,
// none after a win, the board within `span` cells each way.
bool replayable(std::span<const Move> moves, std::int64_t span) {
    board::Board scratch;
    board::VictoryRecord victory;
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        const Move cell = moves[ply];
        if (victory.hasWinner() || scratch.cellAt(cell.x, cell.y) != CellValue::Empty ||
            !withinSpan(scratch, cell, span)) {
            return false;
        }
        const Side side = sideAtPly(static_cast<std::int32_t>(ply));
        scratch.setCell(cell.x, cell.y, board::markOf(side));
        board::checkVictory(scratch, side, cell, victory);
    }
    return true;
}

}  // namespace

void GameSession::newGame(Origin origin) {
    if (m_silentNewGame) {
        m_silentNewGame = false;
    } else if (m_options.askNewGame && !settledWithPeer(origin)) {
        if (!ask(Question::StartNewGame)) {
            return;
        }
    }

    if (tournamentRuns() && m_state == GameState::Playing) {
        if (!ask(Question::RestartTournament)) {
            return;
        }
        // The new tournament asks for the player's name again and starts its own game.
        m_view.postCommand(Command::StopTournament);
        m_view.postCommand(Command::StartTournament);
        return;
    }

    if (!settledWithPeer(origin) && !askPeer(PeerAction::NewGame)) {
        return;
    }

    m_board.assignFrom(board::Board{});
    m_board.setOutsideValue(CellValue::Empty);
    m_moves.setTop(0);
    retireComputerTurn();

    // The peer's own new game is not sent back to it.
    if (origin != Origin::Peer && m_peer) {
        m_peer->sendNewGame();
    }
    m_resetPending = true;
    m_view.postNewGameReset();
}

void GameSession::resetForNewGame() {
    m_resetPending = false;
    m_view.status().showWinner(Side::O, false);
    m_view.status().showWinner(Side::X, false);
    m_view.status().showNewGamePrompt(false);
    m_view.status().showTurn(Side::X);
    m_view.repaintMiniMap();

    m_view.report(GameEvent::LastMovesGone);
    setUndoAvailable(false);
    setRedoAvailable(false);

    m_victory.winner = 0;
    m_view.forgetHoverCell();
    m_sideToMove = Side::X;
    enterState(GameState::Playing);
    m_moves.setRedoLimit(0);
    m_moves.setTop(0);
    retireComputerTurn();

    m_view.centerViewOn({0, 0});
    m_clocks.clockReset(0);
    m_clocks.clockReset(1);
    if (m_playerKinds[0] == PlayerKind::Computer && !peerConnected()) {
        m_view.wakeComputer();
    }
    m_clocks.clockStart(0);
    m_view.feedback(FeedbackEvent::FB_NEW_GAME);
}

void GameSession::undoMove(Origin origin) {
    const bool peer = peerConnected();
    if (m_state == GameState::Stopped || m_moves.top() == 0) {
        return;
    }
    if (!peer &&
        ((m_moves.top() == 1 && m_playerKinds[0] == PlayerKind::Computer) || bothComputers())) {
        return;
    }
    if (!confirmHistoryChange(Question::CancelTournamentForUndo, PeerAction::Undo, origin)) {
        return;
    }

    stopClock(sideIndex(sideAtPly(m_moves.top())));
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, false);
    }
    m_view.status().showTurn(std::nullopt);

    // Take back moves until a human is to move, so a computer's reply goes with the move it
    // answered. The winning move already sits at items[top], so it is taken without counting.
    for (;;) {
        if (m_state == GameState::Playing) {
            m_moves.setTop(m_moves.top() - 1);
        } else {
            enterState(GameState::Playing);
        }
        const std::int32_t top = m_moves.top();
        const Move taken = m_moves.at(top);
        m_board.setCell(taken.x, taken.y, CellValue::Empty);
        m_view.drawCell(taken, CellValue::Empty);
        if (top >= 2) {
            m_view.drawPastMove(m_moves.at(top - 2), sideAtPly(top - 2), MarkLook::MostRecent);
        }
        if (top >= 1) {
            m_view.drawPastMove(m_moves.at(top - 1), sideAtPly(top - 1), MarkLook::Latest);
        }
        if (peer || kindAtPly(top) == PlayerKind::Human) {
            break;
        }
    }
    retireComputerTurn();

    const std::int32_t top = m_moves.top();
    if (top < m_moves.redoLimit()) {
        setRedoAvailable(true);
    }
    if (top == 0 || (top == 1 && m_playerKinds[0] == PlayerKind::Computer)) {
        setUndoAvailable(false);
    }
    // The side to move is settled before the danger marks are drawn, so they are those of the
    // side that now moves.
    m_sideToMove = sideAtPly(top);
    m_view.status().showTurn(m_sideToMove);
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }

    if (m_victory.hasWinner()) {
        m_view.status().showWinner(
            m_victory.winner == static_cast<std::uint8_t>(Side::X) ? Side::X : Side::O, false);
        m_victory.winner = 0;
        m_view.redrawField();
        enterState(GameState::Playing);
    }

    m_clocks.clockStart(sideIndex(m_sideToMove));
    m_view.repaintMiniMap();
    m_view.feedback(FeedbackEvent::FB_UNDO);
}

void GameSession::redoMove(Origin origin) {
    if (m_moves.top() >= m_moves.redoLimit()) {
        return;
    }
    if (!confirmHistoryChange(Question::CancelTournamentForRedo, PeerAction::Redo, origin)) {
        return;
    }

    // Replayed marks appear at once, without their placing animation.
    const std::uint8_t animationSpeed = std::exchange(m_options.animationSpeed, 0);
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, false);
    }
    while (m_moves.top() < m_moves.redoLimit()) {
        makeMove(m_moves.at(m_moves.top()), MoveSource::Replay);
        // A computer's recorded reply is replayed together with the human move before it.
        if (m_state != GameState::Playing || peerConnected() ||
            kindAtPly(m_moves.top()) == PlayerKind::Human) {
            break;
        }
    }

    setUndoAvailable(true);
    if (m_moves.top() == m_moves.redoLimit()) {
        setRedoAvailable(false);
    }
    // The replay can stop on the computer's turn: its winning move is never redoable, and a
    // move taken back while it thought has no recorded answer. It must think again, or its
    // clock would run while the player's clicks are refused. Esc's stop leaves it asleep.
    const bool computerToMove = m_state == GameState::Playing && !peerConnected() &&
                                kindAtPly(m_moves.top()) == PlayerKind::Computer;
    if (m_state == GameState::Playing && !computerToMove && dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }
    m_options.animationSpeed = animationSpeed;
    m_view.feedback(FeedbackEvent::FB_REDO);
    if (computerToMove) {
        m_view.wakeComputer();
    }
}

std::vector<Move> GameSession::recordedMoves() const {
    std::vector<Move> moves;
    if (m_resetPending) {
        return moves;  // the board is already empty
    }
    const std::int32_t top = m_moves.top();
    const std::int32_t count = m_victory.hasWinner() ? top + 1 : top;
    moves.reserve(static_cast<std::size_t>(count));
    for (std::int32_t ply = 0; ply < count; ++ply) {
        moves.push_back(m_moves.at(ply));
    }
    return moves;
}

LoadOutcome GameSession::loadGame(std::span<const Move> moves) {
    // A posted reset would clear the loaded game again.
    if (peerConnected() || tournamentRuns() || m_resetPending ||
        moves.size() > static_cast<std::size_t>(INT32_MAX - MoveHistory::kGrowth) ||
        !replayable(moves, kPeerBoardSpan)) {
        return LoadOutcome::Refused;
    }
    if (m_silentNewGame) {
        m_silentNewGame = false;
    } else if (m_options.askNewGame && !ask(Question::StartNewGame)) {
        return LoadOutcome::Declined;
    }

    m_playerKinds = {PlayerKind::Human, PlayerKind::Human};
    setupChanged();
    showStrengthMessage();
    showPlayerMessages();
    m_board.assignFrom(board::Board{});
    m_board.setOutsideValue(CellValue::Empty);
    m_moves.setTop(0);
    resetForNewGame();

    // Placed at once, and the danger marks drawn once for the last position rather than for
    // every move on the way.
    const std::uint8_t animationSpeed = std::exchange(m_options.animationSpeed, 0);
    const bool showDanger = std::exchange(m_options.showDanger, false);
    for (const Move& cell : moves) {
        makeMove(cell, MoveSource::Replay);
    }
    m_options.animationSpeed = animationSpeed;
    m_options.showDanger = showDanger;
    // The whole game in sight, as far as the field holds it, and the map around the same.
    if (!moves.empty()) {
        const auto [left, right] = std::ranges::minmax(moves, {}, &Move::x);
        const auto [bottom, top] = std::ranges::minmax(moves, {}, &Move::y);
        m_view.centerViewOn({left.x + (right.x - left.x) / 2, bottom.y + (top.y - bottom.y) / 2});
        m_view.centerMiniMapOnView();
    }

    m_moves.setRedoLimit(m_moves.top());
    setUndoAvailable(m_moves.top() > 0);
    setRedoAvailable(false);
    if (m_state == GameState::Playing && dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }
    return LoadOutcome::Loaded;
}

// Undo and redo cost a running tournament, and need the peer's agreement unless the peer asked
// for them.
bool GameSession::confirmHistoryChange(Question tournamentQuestion, PeerAction action,
                                       Origin origin) {
    if (tournamentRuns()) {
        if (!ask(tournamentQuestion)) {
            return false;
        }
        m_tournament->stopTournament();
    }
    return settledWithPeer(origin) || askPeer(action);
}

void GameSession::setUndoAvailable(bool available) {
    m_view.report(available ? GameEvent::UndoAvailable : GameEvent::UndoUnavailable);
}

void GameSession::setRedoAvailable(bool available) {
    m_view.report(available ? GameEvent::RedoAvailable : GameEvent::RedoUnavailable);
}

// Hints are for a game being played, and a tournament or a peer forbids them.
void GameSession::enterState(GameState state) {
    m_state = state;
    const bool hint = state == GameState::Playing && !tournamentRuns() && !peerConnected();
    m_view.report(hint ? GameEvent::HintAvailable : GameEvent::HintUnavailable);
}

}  // namespace tessarine::game
