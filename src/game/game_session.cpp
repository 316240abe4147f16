#include "game/game_session.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "vocabulary/button_group_names.h"

namespace tessarine::game {

using board::CellValue;
using board::Move;
using board::Side;
using board::sideAtPly;
using board::sideIndex;
using settings::FeedbackEvent;
using skin::SkinMessage;

namespace {

// The message that tells whose turn ply `ply` is.
SkinMessage sideToMoveMessage(std::int32_t ply) {
    return ply % 2 == 0 ? SkinMessage::MsgXMove : SkinMessage::MsgOMove;
}

SkinMessage winMessage(GameState state) {
    return state == GameState::XWon ? SkinMessage::MsgXWon : SkinMessage::MsgOWon;
}

// A command posted for the peer clears its flag however it ends: a command refused here or
// with nothing to do must not make the player's next command look like the peer's, which
// would then never be asked of or sent to the peer.
class PeerFlagReset {
public:
    PeerFlagReset(bool& fromPeer, bool& agreed) : m_fromPeer(fromPeer), m_agreed(agreed) {}
    PeerFlagReset(const PeerFlagReset&) = delete;
    PeerFlagReset& operator=(const PeerFlagReset&) = delete;
    ~PeerFlagReset() {
        m_fromPeer = false;
        m_agreed = false;
    }

private:
    bool& m_fromPeer;
    bool& m_agreed;
};

// Whether the board, widened to hold `cell`, stays within `span` cells each way.
bool withinSpan(const board::Board& board, Move cell, std::int64_t span) {
    const std::int64_t width =
        std::int64_t{std::max(board.maxX(), cell.x)} - std::min(board.minX(), cell.x) + 1;
    const std::int64_t height =
        std::int64_t{std::max(board.maxY(), cell.y)} - std::min(board.minY(), cell.y) + 1;
    return width <= span && height <= span;
}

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

SkinMessage strengthMessage(ai::SkillLevel skill) {
    switch (skill) {
        case ai::SkillLevel::Easy:
            return SkinMessage::MsgEasy;
        case ai::SkillLevel::Normal:
            return SkinMessage::MsgNormal;
        case ai::SkillLevel::Good:
            break;
    }
    return SkinMessage::MsgGood;
}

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
    m_view.setMenuItem(Command::OpponentLastMove, ItemState::Grayed);
    m_view.setMenuItem(Command::OwnLastMove, ItemState::Grayed);
    m_view.setMenuItem(Command::StopTournament, ItemState::Grayed);
    m_view.setMenuItem(Command::StartTournament, ItemState::Enabled);
    m_view.showMessage(SkinMessage::MsgTraining, true);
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
        m_view.showMessage(sideToMoveMessage(t), false);
        endGame(cell, mover);
        return;
    }

    if (m_state == GameState::Playing) {
        m_moves.setTop(t + 1);
    }
    m_view.drawPlacing(cell, mover);
    m_view.feedback(FeedbackEvent::FB_PLACED);
    // The mover's turn stays on screen through the placing frames and gives way to the next
    // side's only now, so that the turn never goes blank, not even between two computers.
    m_view.showMessage(sideToMoveMessage(t), false);
    if (m_state != GameState::Playing) {
        return;
    }

    const std::int32_t top = m_moves.top();
    m_view.drawPastMove(m_moves.at(top - 1), sideAtPly(top - 1), MarkLook::Latest);
    if (top == 1) {
        m_view.setMenuItem(Command::OpponentLastMove, ItemState::Enabled);
    }
    if (top == 2) {
        m_view.setMenuItem(Command::OwnLastMove, ItemState::Enabled);
    }
    m_view.showMessage(sideToMoveMessage(top), true);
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
    m_state = winner == Side::X ? GameState::XWon : GameState::OWon;
    m_view.showMessage(winMessage(m_state), true);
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
    setUndoAvailable(true);
    m_view.setGroupEnabled(skin::group::Redo, false);
}

void GameSession::newGame() {
    const PeerFlagReset peerFlagReset(m_commandFromPeer, m_peerAgreed);
    if (m_silentNewGame) {
        m_silentNewGame = false;
    } else if (m_options.askNewGame && !m_commandFromPeer && !m_peerAgreed) {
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

    if (!m_commandFromPeer && !m_peerAgreed && !askPeer(PeerAction::NewGame)) {
        return;
    }

    m_board.assignFrom(board::Board{});
    m_board.setOutsideValue(CellValue::Empty);
    m_moves.setTop(0);
    ++m_positionSerial;

    if (m_commandFromPeer) {
        m_commandFromPeer = false;
    } else if (m_peer) {
        m_peer->sendNewGame();
    }
    m_resetPending = true;
    m_view.postNewGameReset();
}

void GameSession::resetForNewGame() {
    m_resetPending = false;
    m_view.showMessage(SkinMessage::MsgOMove, false);
    m_view.showMessage(SkinMessage::MsgOWon, false);
    m_view.showMessage(SkinMessage::MsgXWon, false);
    m_view.showMessage(SkinMessage::MsgPressNew, false);
    m_view.showMessage(SkinMessage::MsgXMove, true);
    m_view.repaintMiniMap();

    m_view.setMenuItem(Command::OpponentLastMove, ItemState::Grayed);
    m_view.setMenuItem(Command::OwnLastMove, ItemState::Grayed);
    setUndoAvailable(false);
    setRedoAvailable(false);

    m_victory.winner = 0;
    m_view.forgetHoverCell();
    m_sideToMove = Side::X;
    m_state = GameState::Playing;
    m_moves.setRedoLimit(0);
    m_moves.setTop(0);
    ++m_positionSerial;

    m_view.centerViewOn({0, 0});
    m_clocks.clockReset(0);
    m_clocks.clockReset(1);
    if (m_playerKinds[0] == PlayerKind::Computer && !peerConnected()) {
        m_view.wakeComputer();
    }
    m_clocks.clockStart(0);
    m_view.feedback(FeedbackEvent::FB_NEW_GAME);
}

void GameSession::undoMove() {
    const PeerFlagReset peerFlagReset(m_commandFromPeer, m_peerAgreed);
    const bool peer = peerConnected();
    if (m_state == GameState::Stopped || m_moves.top() == 0) {
        return;
    }
    if (!peer &&
        ((m_moves.top() == 1 && m_playerKinds[0] == PlayerKind::Computer) || bothComputers())) {
        return;
    }
    if (!confirmHistoryChange(Question::CancelTournamentForUndo, PeerAction::Undo)) {
        return;
    }

    stopClock(sideIndex(sideAtPly(m_moves.top())));
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, false);
    }
    m_view.showMessage(sideToMoveMessage(m_moves.top()), false);

    // Take back moves until a human is to move, so a computer's reply goes with the move it
    // answered. The winning move already sits at items[top], so it is taken without counting.
    for (;;) {
        if (m_state == GameState::Playing) {
            m_moves.setTop(m_moves.top() - 1);
        } else {
            m_state = GameState::Playing;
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
    ++m_positionSerial;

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
    m_view.showMessage(sideToMoveMessage(top), true);
    if (dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }

    if (m_victory.hasWinner()) {
        m_view.showMessage(m_victory.winner == static_cast<std::uint8_t>(Side::X)
                               ? SkinMessage::MsgXWon
                               : SkinMessage::MsgOWon,
                           false);
        m_victory.winner = 0;
        m_view.redrawField();
        m_state = GameState::Playing;
    }

    m_clocks.clockStart(sideIndex(m_sideToMove));
    m_view.repaintMiniMap();
    m_view.feedback(FeedbackEvent::FB_UNDO);
}

void GameSession::redoMove() {
    const PeerFlagReset peerFlagReset(m_commandFromPeer, m_peerAgreed);
    if (m_moves.top() >= m_moves.redoLimit()) {
        return;
    }
    if (!confirmHistoryChange(Question::CancelTournamentForRedo, PeerAction::Redo)) {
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

void GameSession::setPlayerKind(Side side, PlayerKind kind) {
    if (playerKind(side) == kind || tournamentRuns()) {
        return;
    }
    if (m_state == GameState::Playing) {
        m_view.drawDangerMarks(m_sideToMove, m_options.showDanger);
    }
    m_playerKinds[sideIndex(side)] = kind;
    ++m_positionSerial;
    setupChanged();
    showStrengthMessage();
    showPlayerMessages();
    if (kind == PlayerKind::Computer && side == m_sideToMove && m_state == GameState::Playing &&
        !peerConnected()) {
        m_view.wakeComputer();
    }
}

void GameSession::setSkill(ai::SkillLevel level) {
    if (level == m_skill) {
        return;
    }
    m_view.showMessage(strengthMessage(m_skill), false);
    m_skill = level;
    setupChanged();
    showStrengthMessage();
    // The turn stays on screen: a new strength changes nothing about whose move it is.
    m_view.showMessage(sideToMoveMessage(m_moves.top()), m_state == GameState::Playing);
}

void GameSession::setAnimationSpeed(std::uint8_t speed) {
    const std::uint8_t before = std::exchange(m_options.animationSpeed, speed <= 3 ? speed : 1);
    if (m_options.animationSpeed != before) {
        setupChanged();
    }
}

void GameSession::stopComputers() {
    if (!bothComputers()) {
        return;
    }
    stopClock(0);
    stopClock(1);
    m_view.showMessage(SkinMessage::MsgOMove, false);
    m_view.showMessage(SkinMessage::MsgXMove, false);
    m_state = GameState::Stopped;
    ++m_positionSerial;
}

void GameSession::setTournamentSides(PlayerKind x, PlayerKind o) {
    m_playerKinds = {x, o};
    ++m_positionSerial;
    setupChanged();
    showPlayerMessages();
}

void GameSession::showPlayerMessages() {
    if (peerConnected()) {
        return;
    }
    const bool xHuman = playerKind(Side::X) == PlayerKind::Human;
    const bool oHuman = playerKind(Side::O) == PlayerKind::Human;
    m_view.showMessage(SkinMessage::MsgXHuman, xHuman);
    m_view.showMessage(SkinMessage::MsgXNetPlay, !xHuman);
    m_view.showMessage(SkinMessage::MsgOHuman, oHuman);
    m_view.showMessage(SkinMessage::MsgONetPlay, !oHuman);
}

void GameSession::stopForTournament() {
    m_state = GameState::Stopped;
    ++m_positionSerial;
}

void GameSession::pauseClocks() {
    if (peerConnected()) {
        return;
    }
    stopClock(0);
    stopClock(1);
}

void GameSession::resumeClocks() {
    if (m_state == GameState::Playing) {
        m_clocks.clockStart(sideIndex(sideAtPly(m_moves.top())));
    }
}

void GameSession::clickCell(Move cell) {
    switch (m_state) {
        case GameState::XWon:
        case GameState::OWon:
            m_view.showMessage(winMessage(m_state), true);
            return;
        case GameState::Stopped:
            m_view.showMessage(SkinMessage::MsgPressNew, true);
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

void GameSession::playPeerMove(Move cell) {
    // A peer's move is taken only on the peer's turn of a running game and only on an empty
    // cell: anything else would overwrite a mark or the winning move. Between a new game and its
    // reset the board is empty but the old game's turn still stands. A cell far beyond anything a
    // game reaches would only make the board allocate toward it.
    if (!peerConnected() || m_state != GameState::Playing || m_resetPending || isLocalTurn() ||
        m_board.cellAt(cell.x, cell.y) != CellValue::Empty ||
        !withinSpan(m_board, cell, kPeerBoardSpan)) {
        return;
    }
    if (dangerMarksAllowed() && playerKind(m_sideToMove) == PlayerKind::Human) {
        m_view.drawDangerMarks(m_sideToMove, false);
    }
    makeMove(cell, MoveSource::Live);
    m_moves.setRedoLimit(m_moves.top());
    m_view.setMenuItem(Command::Undo, ItemState::Enabled);
    m_view.setGroupEnabled(skin::group::Redo, false);
}

void GameSession::resumeAfterPeer() {
    if (m_state == GameState::Playing && !m_resetPending &&
        kindAtPly(m_moves.top()) == PlayerKind::Computer) {
        m_view.wakeComputer();
    }
}

void GameSession::showHint(ai::RandomSource& random) {
    if (m_state != GameState::Playing || tournamentRuns() || peerConnected()) {
        return;
    }
    const Move cell = ai::chooseComputerMove(m_board, m_sideToMove, m_skill, progress(), random);
    m_view.scrollIntoView(cell);
    m_view.pointerToCell(cell);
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

    m_moves.setRedoLimit(m_moves.top());
    setUndoAvailable(m_moves.top() > 0);
    setRedoAvailable(false);
    if (m_state == GameState::Playing && dangerMarksAllowed()) {
        m_view.drawDangerMarks(m_sideToMove, true);
    }
    return LoadOutcome::Loaded;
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

bool GameSession::bothComputers() const {
    return m_playerKinds[0] == PlayerKind::Computer && m_playerKinds[1] == PlayerKind::Computer;
}

bool GameSession::anyComputer() const {
    return m_playerKinds[0] == PlayerKind::Computer || m_playerKinds[1] == PlayerKind::Computer;
}

// Undo and redo cost a running tournament, and need the peer's agreement unless the peer asked
// for them.
bool GameSession::confirmHistoryChange(Question tournamentQuestion, PeerAction action) {
    if (tournamentRuns()) {
        if (!ask(tournamentQuestion)) {
            return false;
        }
        m_tournament->stopTournament();
    }
    if (m_commandFromPeer || m_peerAgreed) {
        m_commandFromPeer = false;
        return true;
    }
    return askPeer(action);
}

bool GameSession::askPeer(PeerAction action) {
    return !m_peer || m_peer->askPeer(action);
}

// Every question first repaints the field, so the box does not stand over a stale picture.
bool GameSession::ask(Question question) {
    m_view.redrawField();
    return m_prompter.askYesNo(question);
}

// Stopping a clock also draws it, whether it was running or not.
void GameSession::stopClock(int index) {
    m_clocks.clockStop(index);
    m_view.drawClock(index, m_clocks.clockRead(index));
}

// The strength message is shown exactly when the computer plays at least one side.
// During a network game no computer plays, whatever the kinds say, and no strength is shown.
void GameSession::showStrengthMessage() {
    m_view.showMessage(strengthMessage(m_skill), anyComputer() && !peerConnected());
}

void GameSession::setUndoAvailable(bool available) {
    m_view.setGroupEnabled(skin::group::Undo, available);
    m_view.setMenuItem(Command::Undo, available ? ItemState::Enabled : ItemState::Grayed);
}

void GameSession::setRedoAvailable(bool available) {
    m_view.setGroupEnabled(skin::group::Redo, available);
    m_view.setMenuItem(Command::Redo, available ? ItemState::Enabled : ItemState::Grayed);
}

}  // namespace tessarine::game
