#include "app/quit_sequence.h"

#include <utility>

namespace tessarine::app {

void QuitSequence::quit() {
    if (m_quitting) {
        return;
    }
    m_quitting = true;
    m_steps.stopTournament();
    if (m_steps.peerConnected()) {
        m_steps.sayGoodbye();
        m_steps.afterGoodbye([this] { closeUnlessHiScores(); });
        return;
    }
    closeUnlessHiScores();
}

void QuitSequence::endWithoutQuestions(std::function<void()> ended) {
    if (m_ending) {
        ended();
        return;
    }
    m_ending = true;
    m_quitting = true;
    // Closing: the tournament's hi-scores are not shown, only stored.
    m_closing = true;
    m_steps.stopTournament();
    if (m_steps.peerConnected()) {
        m_steps.sayGoodbye();
        m_steps.afterGoodbye(std::move(ended));
        return;
    }
    ended();
}

bool QuitSequence::hiScoresClosed() {
    if (m_quitting) {
        m_steps.closeWindows();
    }
    return m_quitting;
}

void QuitSequence::windowsGoing() {
    m_closing = true;
    m_steps.stopTournament();
}

// The hi-scores a stopped tournament shows close the windows when they are closed.
void QuitSequence::closeUnlessHiScores() {
    if (!m_steps.hiScoresOpen()) {
        m_steps.closeWindows();
    }
}

}  // namespace tessarine::app
