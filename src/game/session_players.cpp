// Who plays each side and how strong the computer is.

#include <optional>
#include <utility>

#include "game/game_session.h"

namespace tessarine::game {

using board::Side;
using board::sideIndex;

void GameSession::setPlayerKind(Side side, PlayerKind kind) {
    if (playerKind(side) == kind || tournamentRuns()) {
        return;
    }
    if (m_state == GameState::Playing) {
        m_view.drawDangerMarks(m_sideToMove, m_options.showDanger);
    }
    m_playerKinds[sideIndex(side)] = kind;
    retireComputerTurn();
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
    m_view.status().showStrength(m_skill, false);
    m_skill = level;
    setupChanged();
    showStrengthMessage();
    // The turn stays on screen: a new strength changes nothing about whose move it is.
    m_view.status().showTurn(m_state == GameState::Playing
                                 ? std::optional(board::sideAtPly(m_moves.top()))
                                 : std::nullopt);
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
    m_view.status().showTurn(std::nullopt);
    enterState(GameState::Stopped);
    retireComputerTurn();
}

void GameSession::setTournamentSides(PlayerKind x, PlayerKind o) {
    m_playerKinds = {x, o};
    retireComputerTurn();
    setupChanged();
    showPlayerMessages();
}

void GameSession::stopForTournament() {
    enterState(GameState::Stopped);
    retireComputerTurn();
}

void GameSession::showPlayerMessages() {
    if (peerConnected()) {
        return;
    }
    m_view.status().showPlayers(playerKind(Side::X) == PlayerKind::Human,
                                playerKind(Side::O) == PlayerKind::Human);
}

// The strength message is shown exactly when the computer plays at least one side.
// During a network game no computer plays, whatever the kinds say, and no strength is shown.
void GameSession::showStrengthMessage() {
    m_view.status().showStrength(m_skill, anyComputer() && !peerConnected());
}

bool GameSession::bothComputers() const {
    return m_playerKinds[0] == PlayerKind::Computer && m_playerKinds[1] == PlayerKind::Computer;
}

bool GameSession::anyComputer() const {
    return m_playerKinds[0] == PlayerKind::Computer || m_playerKinds[1] == PlayerKind::Computer;
}

}  // namespace tessarine::game
