#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/controls_view.h"
#include "game/game_session.h"
#include "game/game_view.h"
#include "game/tournament_link.h"
#include "tournament/champions_file.h"
#include "tournament/hi_score_lists.h"

namespace tessarine::tournament {

// Points a game earns. Only a win and a loss count; the time, move and streak bonuses are there
// to be tuned and are off.
namespace score {
inline constexpr std::int32_t kTimeLimit = 0;   // seconds: a faster win earns a bonus
inline constexpr std::int32_t kTimeWeight = 0;  // points per second under the limit
inline constexpr std::int32_t kMoveLimit = 0;   // moves: a shorter win earns a bonus
inline constexpr std::int32_t kMoveWeight = 0;  // points per move under the limit
inline constexpr std::int32_t kWin = 1;
inline constexpr std::int32_t kWinStreak = 0;  // for each earlier win of the current streak
inline constexpr std::int32_t kLoss = -1;
inline constexpr std::int32_t kLossStreak = 0;  // for each earlier loss of the current streak
}  // namespace score

// The name a tournament starts under until the player types another.
inline constexpr const char* kAnonymous = "Anonymous";

// The "New champion" box's text for a player whose totals just entered the three best of the
// strength.
std::string championText(const std::string& name, ai::SkillLevel skill);

// What a tournament asks of the windows, besides the messages it shows through the game's view
// and the menu items and button groups it changes through the controls.
class TournamentWindows {
public:
    virtual ~TournamentWindows() = default;
    // The "Start tournament" dialog, opened without waiting: `names` for its list, `name` in its
    // edit field. Its answer comes back through Tournament::nameChosen.
    virtual void askPlayerName(std::vector<std::string> names, std::string name) = 0;
    // The hi-score dialog with these lists, showing the list of `firstTab`.
    virtual void showHiScores(std::array<HiScoreList, 3> lists, int firstTab) = 0;
    // The "New champion" box with its text, and the champion's sound.
    virtual void announceChampion(std::string text) = 0;
    // The score beside the clocks changed, and the skin's buttons follow the new player kinds.
    virtual void scoreChanged() = 0;
    virtual void syncButtons() = 0;
};

// A series of games between the person and the computer at one strength, under the person's
// name: it counts wins, losses, streaks, a score and both sides' thinking time, and stores them
// in the champions file when it stops. While it runs the player gets no help and cannot change
// the opponent.
class Tournament final : public game::TournamentLink {
public:
    Tournament(game::GameSession& session, game::GameView& view, game::ControlsView& controls,
               TournamentWindows& windows, ChampionsFile& file)
        : m_session(session),
          m_view(view),
          m_controls(controls),
          m_windows(windows),
          m_file(file) {}

    bool tournamentRuns() const override { return m_current.inUse; }
    // Asks for the player's name, unless a tournament runs or the sides are not one person
    // against the computer.
    void startTournament();
    // The name dialog's answer: a name starts the tournament and its first game; none refuses it.
    void nameChosen(std::optional<std::string> name);
    void stopTournament() override;
    // Stores the running tournament's record as stopping it would, and lets it run on: the
    // desktop session is ending, and the program may be killed before it can stop anything.
    void storeRecord();
    void tallyTournamentGame() override;
    // The hi-score dialog, with the running tournament's row from memory.
    void showHiScores();

    const ChampionRecord& current() const { return m_current; }
    // The score stands beside the clocks while a tournament game is played and after it ended.
    bool scoreShown() const {
        return tournamentRuns() && m_session.state() != game::GameState::Stopped;
    }

private:
    bool oneHumanOneComputer() const;
    void scoreGame(int winnerParity);
    void showHiScoreDialog();

    game::GameSession& m_session;
    game::GameView& m_view;
    game::ControlsView& m_controls;
    TournamentWindows& m_windows;
    ChampionsFile& m_file;
    ChampionRecord m_current;
    bool m_championAnnounced = false;
    bool m_askingName = false;
};

}  // namespace tessarine::tournament
