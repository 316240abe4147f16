#include "game/game_session.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tessarine::game {

using board::CellValue;
using board::Move;
using board::Side;
using board::sideAtPly;
using board::sideIndex;
using settings::FeedbackEvent;

GameSession::GameSession(board::Board& board, GameView& view, Prompter& prompter,
                         SessionSetup setup, TickSource tickSource)
    : m_board(board),
      m_view(view),
      m_prompter(prompter),
      m_playerKinds(setup.playerKinds),
      m_skill(setup.skill),
      m_options(setup.options),
      m_clocks(std::move(tickSource)) {}

void GameSession::start() {
    m_view.report(GameEvent::Opened);
    // Nothing to take back, replay or hint at before the first game, which two computers
    // wait for.
    setUndoAvailable(false);
    setRedoAvailable(false);
    enterState(m_state);
    m_view.status().showMode(PlayMode::Practice);
    showStrengthMessage();
    showPlayerMessages();
    m_clocks.clockReset(0);
    m_clocks.clockReset(1);
    // Two computers would start playing at once; they wait for an explicit New game instead.
    if (bothComputers()) {
        m_silentNewGame = false;
    } else {
        m_view.postCommand(Command::NewGame);
    }
}

// The one way a mark enters the game. `t` is the ply of the move; on a win `top` stays t so
// that the winning move sits uncounted at items[top].
void GameSession::makeMove(Move cell, MoveSource source) {
    const std::int32_t t = m_moves.top();
    const Side mover = sideAtPly(t);
    const bool live = source == MoveSource::Live;

    stopClock(sideIndex(m_sideToMove));
    m_sideToMove = board::opponent(mover);

    // Over the network both clocks must agree, so the next clock starts before any drawing.
    if (m_state == GameState::Playing && peerConnected()) {
        m_clocks.clockStart(sideIndex(sideAtPly(t + 1)));
    }
    if (live && peerConnected() && mover == m_peer->localSide()) {
        m_peer->sendMove(cell);
    }
    if (t >= 2) {
        m_view.drawPastMove(m_moves.at(t - 2), sideAtPly(t - 2), MarkLook::Resting);
    }
    if (t >= 1) {
        m_view.drawPastMove(m_moves.at(t - 1), sideAtPly(t - 1), MarkLook::MostRecent);
    }

    m_board.setCell(cell.x, cell.y, board::markOf(mover));
    m_view.repaintMiniMapCell(cell);
    m_moves.store(t, cell);
    ++m_positionSerial;

    if (board::checkVictory(m_board, mover, cell, m_victory)) {
        m_view.status().showTurn(std::nullopt);
        endGame(cell, mover);
        return;
    }

    if (m_state == GameState::Playing) {
        m_moves.setTop(t + 1);
    }
    m_view.drawPlacing(cell, mover);
    m_view.feedback(FeedbackEvent::FB_PLACED);
    if (m_state != GameState::Playing) {
        m_view.status().showTurn(std::nullopt);
        return;
    }

    const std::int32_t top = m_moves.top();
    m_view.drawPastMove(m_moves.at(top - 1), sideAtPly(top - 1), MarkLook::Latest);
    if (top == 1) {
        m_view.report(GameEvent::FirstMovePlayed);
    }
    if (top == 2) {
        m_view.report(GameEvent::SecondMovePlayed);
    }
    // The mover's turn stays on screen through the placing frames and gives way to the next
    // side's only now, so that the turn never goes blank, not even between two computers.
    m_view.status().showTurn(sideAtPly(top));
    if (!peerConnected()) {
        m_clocks.clockStart(sideIndex(sideAtPly(top)));
    }

    if (kindAtPly(top) == PlayerKind::Computer && !peerConnected()) {
        // A replayed move never wakes the computer: redo puts its recorded answer back itself.
        if (live) {
            m_view.wakeComputer();
        }
        return;
    }
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }
}

void GameSession::endGame(Move cell, Side winner) {
    enterState(winner == Side::X ? GameState::XWon : GameState::OWon);
    m_view.status().showWinner(winner, true);
    m_view.drawPlacing(cell, winner);
    m_view.feedback(FeedbackEvent::FB_PLACED);
    m_view.drawVictory();
    m_view.redrawField();
    // Over the network the loser's clock was started before the win was known.
    const int loser = sideIndex(board::opponent(winner));
    if (m_clocks.clock(loser).running) {
        stopClock(loser);
    }
    if (tournamentRuns()) {
        m_tournament->tallyTournamentGame();
    }
}

void GameSession::afterLocalMove() {
    setUndoAvailable(true);
    setRedoAvailable(false);
    m_moves.setRedoLimit(m_moves.top());
}

void GameSession::afterComputerMove() {
    m_moves.setRedoLimit(m_moves.top());
    m_view.report(GameEvent::ComputerMoved);
}

void GameSession::showLastMove(LastMove which) {
    const bool peer = peerConnected();
    if (!peer && (m_state == GameState::Stopped || m_playerKinds[0] == m_playerKinds[1])) {
        return;
    }

    const std::int32_t top = m_moves.top();
    std::int32_t opponents = 0;
    std::int32_t own = 0;
    if (m_state == GameState::Playing) {
        if (!peer || isLocalTurn()) {
            opponents = top - 1;
            own = top - 2;
        } else {
            opponents = top - 2;
            own = top - 1;
        }
    } else {
        // Over the network the person here plays the local side, whatever the kinds say.
        const auto wonHere = [&](Side side) {
            return peer ? m_peer->localSide() == side : playerKind(side) == PlayerKind::Human;
        };
        const bool humanWon = (m_state == GameState::XWon && wonHere(Side::X)) ||
                              (m_state == GameState::OWon && wonHere(Side::O));
        opponents = humanWon ? top - 1 : top;
        own = humanWon ? top : top - 1;
    }

    const std::int32_t index = which == LastMove::Opponents ? opponents : own;
    if (index < 0 || index >= m_moves.capacity()) {
        return;
    }
    const Move cell = m_moves.at(index);
    m_view.scrollIntoView(cell);
    m_view.pointerToCell(cell);
    if (which == LastMove::Own) {
        m_view.centerMiniMapOnView();
    }
}

void GameSession::clickCell(Move cell) {
    switch (m_state) {
        case GameState::XWon:
        case GameState::OWon:
            m_view.status().showWinner(m_state == GameState::XWon ? Side::X : Side::O, true);
            return;
        case GameState::Stopped:
            m_view.status().showNewGamePrompt(true);
            return;
        case GameState::Playing:
            break;
    }
    // Until the posted reset has run, the cleared board still has the old game's side to move.
    if (m_resetPending || !isLocalTurn() || m_board.cellAt(cell.x, cell.y) != CellValue::Empty) {
        return;
    }
    if (dangerMarksAllowed() && kindAtPly(m_moves.top()) == PlayerKind::Human) {
        m_view.drawDangerMarks(m_sideToMove, false);
    }
    makeMove(cell, MoveSource::Live);
    afterLocalMove();
}

void GameSession::showHint(ai::RandomSource& random) {
    if (m_state != GameState::Playing || tournamentRuns() || peerConnected()) {
        return;
    }
    // The Master's search would hold the window for seconds: the hint is the instant strength.
    const Move cell = ai::chooseComputerMove(m_board, m_sideToMove, ai::instantSkill(m_skill),
                                             progress(), random);
    m_view.scrollIntoView(cell);
    m_view.pointerToCell(cell);
}

// Whatever the computer was asked before is stale from now on: its answer will be refused, and
// the computer need not finish it.
void GameSession::retireComputerTurn() {
    ++m_positionSerial;
    m_view.withdrawComputer();
}

ComputerTicket GameSession::computerTicket() const {
    return {m_positionSerial, m_moves.top(), sideAtPly(m_moves.top())};
}

bool GameSession::placeComputerMove(const ComputerTicket& ticket, Move cell) {
    if (ticket.serial != m_positionSerial || ticket.ply != m_moves.top() ||
        m_state != GameState::Playing || peerConnected() ||
        kindAtPly(m_moves.top()) != PlayerKind::Computer ||
        m_board.cellAt(cell.x, cell.y) != CellValue::Empty) {
        return false;
    }
    makeMove(cell, MoveSource::Live);
    afterComputerMove();
    return true;
}

bool GameSession::isLocalTurn() const {
    const std::int32_t top = m_moves.top();
    if (peerConnected()) {
        return sideAtPly(top) == m_peer->localSide();
    }
    return kindAtPly(top) == PlayerKind::Human;
}

// Every question first repaints the field, so the box does not stand over a stale picture.
bool GameSession::ask(Question question) {
    m_view.redrawField();
    return m_prompter.askYesNo(question);
}

}  // namespace tessarine::game
