/*
 * Keeps the Options dialog's state apart from any window: which boxes and radio buttons are
 * checked or disabled, the current page, the chosen skin and the master move time. The constructor
 * loads it from the settings in force; the window code then forwards tab changes, clicks and list
 * selections, asks visible, checked and enabled when drawing, and calls accept on OK to turn the
 * checks into values and a list of commands. click keeps each radio group to one checked member.
 */
#include "ui/options_dialog_state.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "ui/options_controls.h"
#include "ui/skin_family.h"
#include "vocabulary/shown_text.h"

namespace tessarine::ui {

namespace {

namespace id = options_id;
using game::Command;
using game::PlayerKind;

// Indexed by the stored animation speed: 0 is None, 1 Fast, 2 Normal, 3 Slow.
constexpr std::array kSpeedButtons = {id::SpeedNone, id::SpeedFast, id::SpeedNormal, id::SpeedSlow};
// Indexed by the stored skill, and in step with skillCommands in accept.
constexpr std::array kSkillButtons = {id::SkillEasy, id::SkillNormal, id::SkillGood,
                                      id::SkillMaster};
constexpr std::array kOpponentButtons = {id::ComputerFirst, id::ComputerSecond};
constexpr std::array kSoundEvents = {id::SoundVictory, id::SoundLoss,   id::SoundEnd,
                                     id::SoundMove,    id::SoundButton, id::SoundChampion};

// The radio group holding a control, or an empty span for a check box or any control in no group.
std::span<const int> radioGroupOf(int control) {
    for (std::span<const int> group :
         {std::span<const int>(kSpeedButtons), std::span<const int>(kSkillButtons),
          std::span<const int>(kOpponentButtons)}) {
        if (std::ranges::find(group, control) != group.end()) {
            return group;
        }
    }
    return {};
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

OptionsDialogState::OptionsDialogState(OptionsMode mode, int& currentPage,
                                       const OptionsStart& start, std::vector<std::string> skins)
    : m_mode(mode),
      m_currentPage(currentPage),
      m_skinName(start.skinName),
      m_skins(std::move(skins)) {
    // A skin choice always opens on the Skins page; a stored page outside the five tabs falls back
    // to the first.
    if (m_mode == OptionsMode::SkinChoice) {
        m_currentPage = kSkinsPage;
    }
    if (m_currentPage < 0 || m_currentPage >= kTabbedPages) {
        m_currentPage = 0;
    }
    // Without regard to letter case, as a sorted drop-down list does, and the sizes of one skin
    // together, smallest first.
    std::ranges::stable_sort(
        m_skins, [](const std::string& a, const std::string& b) { return skinListBefore(a, b); });
    if (!m_skins.empty()) {
        // The first skin matching the current name, ignoring case, is preselected; with no match
        // the first in sorted order is.
        const auto same = std::ranges::find_if(
            m_skins, [&](const std::string& name) { return equalIgnoringCase(name, m_skinName); });
        m_skinSelection = same == m_skins.end() ? 0 : static_cast<int>(same - m_skins.begin());
    }

    set(id::Advisor, start.options.advisor);
    set(id::Warnings, start.options.showDanger);
    set(id::MiniMapEnabled, start.miniMapShown);
    set(id::MiniMapDocked, start.miniMapDocked);
    set(id::AskNewGame, start.options.askNewGame);
    set(id::AskQuit, start.options.askQuit);
    set(id::Sound, start.sounds.sound);
    set(id::SoundVictory, start.sounds.victory);
    set(id::SoundLoss, start.sounds.loss);
    set(id::SoundEnd, start.sounds.end);
    set(id::SoundMove, start.sounds.move);
    set(id::SoundButton, start.sounds.buttonPressed);
    set(id::SoundChampion, start.sounds.newChampion);

    // ComputerSecond means a human X against a computer O and ComputerFirst the reverse; two
    // humans or two computers leave both unchecked, and accept then posts no play-as command.
    const PlayerKind x = start.players[0];
    const PlayerKind o = start.players[1];
    set(id::ComputerSecond, x == PlayerKind::Human && o == PlayerKind::Computer);
    set(id::ComputerFirst, x == PlayerKind::Computer && o == PlayerKind::Human);
    // A skill outside the four buttons checks none, so accept posts no skill command; an unknown
    // animation speed below likewise posts no speed command.
    const auto skill = static_cast<std::size_t>(start.skill);
    if (skill < kSkillButtons.size()) {
        set(kSkillButtons[skill], true);
    }
    const auto indexOf = [](std::uint32_t ms) {
        return static_cast<int>(std::ranges::find(game::kMasterMoveTimes, ms) -
                                game::kMasterMoveTimes.begin());
    };
    // An unlisted master time falls back to the index of the default options' time.
    m_masterTime = game::isMasterMoveTime(start.options.masterMoveMs)
                       ? indexOf(start.options.masterMoveMs)
                       : indexOf(game::GameOptions{}.masterMoveMs);
    if (start.options.animationSpeed < kSpeedButtons.size()) {
        set(kSpeedButtons[start.options.animationSpeed], true);
    }

    // During a tournament or with a peer connected the opponent and skill can't be changed; while
    // computers play, the skin can't.
    if (start.tournamentRuns || start.peerConnected) {
        for (int control : {id::ComputerSecond, id::ComputerFirst, id::SkillEasy, id::SkillNormal,
                            id::SkillGood, id::SkillMaster}) {
            m_disabled[control] = true;
        }
    }
    if (start.computersPlaying) {
        m_disabled[id::SkinList] = true;
    }
}

int OptionsDialogState::selectTab(int tab) {
    // Tabs change only in Normal mode, so a skin choice stays on the Skins page; the page in force
    // is returned either way.
    if (m_mode == OptionsMode::Normal && tab >= 0 && tab < kTabbedPages) {
        m_currentPage = tab;
    }
    return m_currentPage;
}

bool OptionsDialogState::visible(int control) const {
    if (control == id::Ok || control == id::Cancel || control == id::Help || control == id::Tabs) {
        return true;
    }
    // Other controls show only if the current page lists them; the Music page never qualifies,
    // since the current page stays below 5.
    const auto controls = optionsPages()[static_cast<std::size_t>(m_currentPage)].controls;
    return std::ranges::find(controls, control) != controls.end();
}

bool OptionsDialogState::checked(int control) const {
    const auto found = m_checks.find(control);
    return found != m_checks.end() && found->second;
}

bool OptionsDialogState::enabled(int control) const {
    // Sound event boxes follow the Sound box: while it is unchecked they are disabled whatever
    // m_disabled says, and their own checks are kept for when it is checked again.
    if (std::ranges::find(kSoundEvents, control) != kSoundEvents.end() && !checked(id::Sound)) {
        return false;
    }
    const auto found = m_disabled.find(control);
    return found == m_disabled.end() || !found->second;
}

void OptionsDialogState::click(int control) {
    if (!enabled(control)) {
        return;
    }
    const auto group = radioGroupOf(control);
    // Check boxes toggle; in a radio group the clicked member is checked and all others cleared,
    // so clicking a checked radio button leaves it checked.
    if (group.empty()) {
        set(control, !checked(control));
        return;
    }
    for (int member : group) {
        set(member, member == control);
    }
}

void OptionsDialogState::selectSkin(int index) {
    // Ignored while the skin list is disabled or the index is out of range.
    if (enabled(options_id::SkinList) && index >= 0 && index < static_cast<int>(m_skins.size())) {
        m_skinSelection = index;
    }
}

std::string OptionsDialogState::skinText() const {
    if (m_skinSelection < 0) {
        return {};
    }
    return m_skins[static_cast<std::size_t>(m_skinSelection)].substr(0, kMaxSkinNameLength);
}

std::vector<std::string> OptionsDialogState::masterTimeTexts() {
    std::vector<std::string> texts;
    for (const std::uint32_t ms : game::kMasterMoveTimes) {
        // Whole seconds print without a decimal, others with one tenth digit, truncated: 2000
        // gives 2, 1500 gives 1.5 and 1250 gives 1.2.
        const std::string seconds =
            ms % 1000 == 0 ? std::to_string(ms / 1000)
                           : std::to_string(ms / 1000) + '.' + std::to_string(ms % 1000 / 100);
        texts.push_back(fillText(shownText(SHOWN_TEXT("Tessarine", "%1 s")), {seconds}));
    }
    return texts;
}

void OptionsDialogState::selectMasterTime(int index) {
    if (index >= 0 && index < static_cast<int>(game::kMasterMoveTimes.size())) {
        m_masterTime = index;
    }
}

OptionsAccepted OptionsDialogState::accept() const {
    OptionsAccepted accepted;
    accepted.miniMapShown = checked(id::MiniMapEnabled);
    accepted.miniMapDocked = checked(id::MiniMapDocked);
    // Docking is both reported as a value and posted as a command; an unchecked box posts nothing.
    if (accepted.miniMapDocked) {
        accepted.commands.push_back(Command::DockMiniMap);
    }
    accepted.advisor = checked(id::Advisor);
    accepted.askNewGame = checked(id::AskNewGame);
    accepted.askQuit = checked(id::AskQuit);
    accepted.sounds = {checked(id::Sound),        checked(id::SoundVictory),
                       checked(id::SoundLoss),    checked(id::SoundEnd),
                       checked(id::SoundMove),    checked(id::SoundButton),
                       checked(id::SoundChampion)};
    accepted.showDanger = checked(id::Warnings);
    // A disabled button that stays checked posts the value already in force, which changes
    // nothing.
    if (checked(id::ComputerSecond)) {
        // With the computer second the human plays X, hence PlayAsX; with the computer first,
        // PlayAsO.
        accepted.commands.push_back(Command::PlayAsX);
    }
    if (checked(id::ComputerFirst)) {
        accepted.commands.push_back(Command::PlayAsO);
    }
    accepted.masterMoveMs = game::kMasterMoveTimes[static_cast<std::size_t>(m_masterTime)];
    constexpr std::array skillCommands = {Command::SkillEasy, Command::SkillNormal,
                                          Command::SkillGood, Command::SkillMaster};
    for (std::size_t i = 0; i < kSkillButtons.size(); ++i) {
        if (checked(kSkillButtons[i])) {
            accepted.commands.push_back(skillCommands[i]);
        }
    }
    const std::pair<int, Command> speedCommands[] = {
        {id::SpeedNone, Command::AnimationNone},
        {id::SpeedSlow, Command::AnimationSlow},
        {id::SpeedNormal, Command::AnimationNormal},
        {id::SpeedFast, Command::AnimationFast},
    };
    // Only the first checked speed is posted.
    for (const auto& [button, command] : speedCommands) {
        if (checked(button)) {
            accepted.commands.push_back(command);
            break;
        }
    }
    const std::string chosen = skinText();
    // A skin change is reported only when there are skins and the selected text differs from the
    // start name.
    if (!m_skins.empty() && chosen != m_skinName) {
        accepted.skinChange = chosen;
    }
    return accepted;
}

}  // namespace tessarine::ui
