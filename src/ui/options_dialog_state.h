#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/game_options.h"
#include "game/game_state.h"
#include "settings/sound_switches.h"
#include "vocabulary/commands.h"
#include "vocabulary/skill_level.h"

namespace tessarine::ui {

// Normal mode while the program runs; skin-choice mode while start-up has no skin yet, when the
// dialog only chooses a skin and stays on the Skins page.
enum class OptionsMode : std::uint8_t { Normal, SkinChoice };

// The game as the dialog finds it when it opens.
struct OptionsStart {
    game::GameOptions options;
    settings::SoundSwitches sounds;
    std::array<game::PlayerKind, 2> players{game::PlayerKind::Human, game::PlayerKind::Computer};
    ai::SkillLevel skill = ai::SkillLevel::Easy;
    bool miniMapShown = true;
    bool miniMapDocked = true;
    std::string skinName;
    // The opponent and the skill are fixed during a tournament and a network game.
    bool tournamentRuns = false;
    bool peerConnected = false;
    // The skin cannot change under two computers at play.
    bool computersPlaying = false;
};

// What OK in normal mode asks of the game: values taken at once, then the commands to post in
// their order, then a skin change if another skin was chosen.
struct OptionsAccepted {
    bool miniMapShown = true;
    bool miniMapDocked = true;  // when set, DockMiniMap is among the commands
    bool advisor = true;
    bool showDanger = true;
    bool askNewGame = false;
    bool askQuit = false;
    settings::SoundSwitches sounds;
    std::uint32_t masterMoveMs = game::GameOptions{}.masterMoveMs;
    std::vector<game::Command> commands;
    std::optional<std::string> skinChange;
};

// The Options dialog's controls and their rules, without any window: which page shows, what is
// checked and enabled, the skin list, and what OK does. `currentPage` belongs to the program and
// outlives the dialog, so the next opening shows the page seen last.
class OptionsDialogState {
public:
    OptionsDialogState(OptionsMode mode, int& currentPage, const OptionsStart& start,
                       std::vector<std::string> skins);

    OptionsMode mode() const { return m_mode; }
    // The page on show, which is also the tab to select.
    int page() const { return m_currentPage; }
    // The player picked a tab: the page it names shows, except in skin-choice mode, which keeps
    // the Skins page. Returns the page on show afterwards.
    int selectTab(int tab);

    bool visible(int id) const;
    bool checked(int id) const;
    bool enabled(int id) const;
    // A click on a check box turns it over; on a radio button, checks it and clears the others
    // of its group. The sound box also enables or grays the six event boxes.
    void click(int id);

    // The skin packages found, sorted as the list shows them, and the selected one (-1: none).
    const std::vector<std::string>& skins() const { return m_skins; }
    int skinSelection() const { return m_skinSelection; }
    void selectSkin(int index);
    // The selected skin's name as the list gives it: at most 39 characters, empty without one.
    std::string skinText() const;

    // The Master's times for a move as the list shows them, and the chosen one.
    static std::vector<std::string> masterTimeTexts();
    int masterTimeSelection() const { return m_masterTime; }
    void selectMasterTime(int index);

    // OK in normal mode.
    OptionsAccepted accept() const;
    // OK in skin-choice mode: the skin to try, empty when there was none to choose.
    std::string chosenSkin() const { return skinText(); }

private:
    void set(int id, bool on) { m_checks[id] = on; }

    OptionsMode m_mode;
    int& m_currentPage;
    std::string m_skinName;
    std::map<int, bool> m_checks;
    std::map<int, bool> m_disabled;
    std::vector<std::string> m_skins;
    int m_skinSelection = -1;
    int m_masterTime = 0;
};

// The longest skin name a setting or the list hands on.
inline constexpr std::size_t kMaxSkinNameLength = 39;

}  // namespace tessarine::ui
