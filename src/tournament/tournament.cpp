#include "tournament/tournament.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "vocabulary/button_group_names.h"
#include "vocabulary/feedback_event.h"
#include "vocabulary/shown_text.h"

namespace tessarine::tournament {

namespace {

using game::Command;
using game::ItemState;
using game::PlayerKind;

constexpr std::size_t kMaxNameLength = 39;

// The totals go on from those in the champions file, which may already stand at the largest
// number a record holds: they stay there rather than wrap round.
std::int32_t addSaturating(std::int32_t total, std::int64_t amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{total} + amount, INT32_MIN, INT32_MAX));
}

}  // namespace

bool Tournament::oneHumanOneComputer() const {
    return m_session.playerKind(board::Side::X) != m_session.playerKind(board::Side::O);
}

// A refused start or stop leaves the skin's Start/Stop button as the game is, not as the press
// turned it.
void Tournament::startTournament() {
    // A network game is no place for a tournament against the computer.
    if (tournamentRuns() || m_askingName || !oneHumanOneComputer() || m_session.peerConnected()) {
        m_windows.syncButtons();
        return;
    }
    m_current.name = kAnonymous;
    m_askingName = true;
    m_windows.askPlayerName(m_file.names(), m_current.name);
}

void Tournament::nameChosen(std::optional<std::string> name) {
    m_askingName = false;
    // The sides may have changed while the dialog was open.
    if (!name || tournamentRuns() || !oneHumanOneComputer()) {
        m_windows.syncButtons();
        return;
    }
    // The champions are ranked at the three strengths that answer at once; a tournament asked
    // for against the Master is played against the strongest of them, as the Level plate shows.
    m_session.setSkill(ai::instantSkill(m_session.skill()));
    m_current = ChampionRecord{};
    m_current.name = name->substr(0, kMaxNameLength);
    m_championAnnounced = false;
    m_current.inUse = true;
    m_current.skill = static_cast<std::uint8_t>(m_session.skill());
    m_file.loadChampionTotals(m_current);

    m_controls.setGroupEnabled(skin::group::XPlayer, false);
    m_controls.setGroupEnabled(skin::group::OPlayer, false);
    m_view.status().showScore(true);
    m_controls.setMenuItem(Command::StartTournament, ItemState::Grayed);
    m_controls.setMenuItem(Command::StopTournament, ItemState::Enabled);
    m_controls.setMenuItem(Command::Hint, ItemState::Grayed);
    m_controls.setGroupEnabled(skin::group::Hint, false);
    m_controls.setGroupEnabled(skin::group::ComputerLevel, false);
    m_view.status().showMode(game::PlayMode::Tournament);
    m_windows.syncButtons();
    m_windows.scoreChanged();

    m_session.stopForTournament();
    m_view.postCommand(Command::NewGame);
}

void Tournament::stopTournament() {
    if (!tournamentRuns() || !oneHumanOneComputer()) {
        m_windows.syncButtons();
        return;
    }
    // The dialog shows the tournament as it stands; it opens without waiting, so the record is
    // stored at once, which changes nothing it shows.
    if (m_current.humanSeconds > 0) {
        showHiScoreDialog();
        m_file.saveChampionRecord(m_current);
    }
    m_current.inUse = false;
    m_windows.scoreChanged();

    m_view.status().showMode(game::PlayMode::Practice);
    m_controls.setGroupEnabled(skin::group::XPlayer, true);
    m_controls.setGroupEnabled(skin::group::OPlayer, true);
    m_controls.setGroupEnabled(skin::group::ComputerLevel, true);
    m_view.status().showScore(false);
    m_controls.setMenuItem(Command::StopTournament, ItemState::Grayed);
    m_controls.setMenuItem(Command::StartTournament, ItemState::Enabled);
    m_controls.setMenuItem(Command::Hint, ItemState::Enabled);
    m_controls.setGroupEnabled(skin::group::Hint, true);
    m_windows.syncButtons();
}

void Tournament::storeRecord() {
    // Saving writes over the record of the same name and skill, so storing again later, at the
    // stop, leaves one record with the final totals.
    if (tournamentRuns() && oneHumanOneComputer() && m_current.humanSeconds > 0) {
        m_file.saveChampionRecord(m_current);
    }
}

// The box can come right after a lost game, since the totals count and not the last game: its
// last line says so.
std::string championText(const std::string& name, ai::SkillLevel skill) {
    static constexpr const char* kLevels[] = {SHOWN_TEXT("Tessarine", "Easy"),
                                              SHOWN_TEXT("Tessarine", "Normal"),
                                              SHOWN_TEXT("Tessarine", "Good")};
    const auto level = static_cast<std::size_t>(skill);
    return fillText(shownText(SHOWN_TEXT("Tessarine",
                                         "Congratulations %1!\nYou've became one of our champions."
                                         "\nYour tournament's totals rank among the three best "
                                         "at the %2 level.")),
                    {name, shownText(level < std::size(kLevels) ? kLevels[level] : kLevels[2])});
}

void Tournament::tallyTournamentGame() {
    const int w = m_session.moves().top() % 2;
    const int other = 1 - w;
    const auto& clocks = m_session.clocks();
    const board::Side winner = w == 0 ? board::Side::X : board::Side::O;
    if (m_session.playerKind(winner) == PlayerKind::Human) {
        m_current.humanSeconds = addSaturating(m_current.humanSeconds, clocks.clockRead(w) / 1000);
        m_current.computerSeconds =
            addSaturating(m_current.computerSeconds, clocks.clockRead(other) / 1000);
        m_current.won = addSaturating(m_current.won, 1);
        ++m_current.winStreak;
        m_current.lossStreak = 0;
        if (m_current.bestWinStreak < m_current.winStreak) {
            m_current.bestWinStreak = m_current.winStreak;
        }
        scoreGame(w);
        m_session.setTournamentSides(PlayerKind::Computer, PlayerKind::Human);
    } else {
        m_current.humanSeconds =
            addSaturating(m_current.humanSeconds, clocks.clockRead(other) / 1000);
        m_current.computerSeconds =
            addSaturating(m_current.computerSeconds, clocks.clockRead(w) / 1000);
        m_current.lost = addSaturating(m_current.lost, 1);
        m_current.winStreak = 0;
        ++m_current.lossStreak;
        scoreGame(w);
        m_session.setTournamentSides(PlayerKind::Human, PlayerKind::Computer);
    }
    // The loser opens the next game, which starts when the player asks for it.
    m_windows.syncButtons();
    m_windows.scoreChanged();

    if (!m_championAnnounced && m_file.championsAhead(m_current) < 3) {
        m_championAnnounced = true;
        m_windows.announceChampion(championText(m_current.name, m_session.skill()));
    }
}

void Tournament::scoreGame(int winnerParity) {
    const board::Side winner = winnerParity == 0 ? board::Side::X : board::Side::O;
    if (m_session.playerKind(winner) == PlayerKind::Human) {
        const auto seconds =
            static_cast<std::int32_t>(m_session.clocks().clock(winnerParity).elapsedMs / 1000);
        if (seconds < score::kTimeLimit) {
            m_current.score += (score::kTimeLimit - seconds) * score::kTimeWeight;
        }
        const std::int32_t moves = (m_session.moves().top() - winnerParity) / 2;
        if (moves < score::kMoveLimit) {
            m_current.score += (score::kMoveLimit - moves) * score::kMoveWeight;
        }
        m_current.score += score::kWin + (m_current.winStreak - 1) * score::kWinStreak;
    } else {
        m_current.score += score::kLoss + (m_current.lossStreak - 1) * score::kLossStreak;
    }
}

void Tournament::showHiScores() {
    showHiScoreDialog();
}

void Tournament::showHiScoreDialog() {
    const bool runs = tournamentRuns();
    m_windows.showHiScores(hiScoreLists(m_file.records(), runs ? &m_current : nullptr),
                           runs && m_current.skill < 3 ? m_current.skill : 0);
}

}  // namespace tessarine::tournament
