// Both sides' thinking time: which clock runs, and when both stand still.

#include "game/game_session.h"

namespace tessarine::game {

using board::sideAtPly;
using board::sideIndex;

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

// Stopping a clock also draws it, whether it was running or not.
void GameSession::stopClock(int index) {
    m_clocks.clockStop(index);
    m_view.drawClock(index, m_clocks.clockRead(index));
}

}  // namespace tessarine::game
