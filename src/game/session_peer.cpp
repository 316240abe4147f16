// The network peer as one of the players: its moves, and the agreements it is asked for.

#include "game/board_span.h"
#include "game/game_session.h"

namespace tessarine::game {

using board::CellValue;
using board::Move;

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
    m_view.report(GameEvent::PeerMoved);
}

void GameSession::resumeAfterPeer() {
    if (m_state == GameState::Playing && !m_resetPending &&
        kindAtPly(m_moves.top()) == PlayerKind::Computer) {
        m_view.wakeComputer();
    }
}

bool GameSession::askPeer(PeerAction action) {
    return !m_peer || m_peer->askPeer(action);
}

}  // namespace tessarine::game
