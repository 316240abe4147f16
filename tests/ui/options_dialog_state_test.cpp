#include "ui/options_dialog_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/options_controls.h"

namespace tessarine::ui {
namespace {

namespace id = options_id;
using game::Command;
using game::PlayerKind;

std::vector<std::string> skins() {
    return {"slate", "MainSkin", "Bright"};
}

TEST(OptionsDialogState, EveryControlBelongsToOnePageOrIsHidden) {
    int page = 0;
    OptionsDialogState state(OptionsMode::Normal, page, {}, skins());
    for (int tab = 0; tab < kTabbedPages; ++tab) {
        state.selectTab(tab);
        for (const DialogControl& c : optionsControls()) {
            int pages = 0;
            for (const OptionsPage& p : optionsPages()) {
                pages += static_cast<int>(std::ranges::count(p.controls, c.id));
            }
            const bool always =
                c.id == id::Ok || c.id == id::Cancel || c.id == id::Help || c.id == id::Tabs;
            if (always) {
                EXPECT_TRUE(state.visible(c.id)) << c.id;
                continue;
            }
            // Music and the controls of no page are never seen.
            const auto& shown = optionsPages()[static_cast<std::size_t>(tab)].controls;
            EXPECT_EQ(state.visible(c.id), std::ranges::count(shown, c.id) == 1) << c.id;
            EXPECT_LE(pages, 1) << c.id;
        }
    }
    for (int hidden :
         {1071, 1072, 1073, 1074, 1075, id::Rules, id::LanguageList, id::LanguageLabel}) {
        EXPECT_FALSE(state.visible(hidden)) << hidden;
    }
}

// The page outlives the dialog; skin-choice mode starts on Skins and stays there.
TEST(OptionsDialogState, ThePageShownLastComesBackAndSkinChoiceStaysOnSkins) {
    int page = 0;
    {
        OptionsDialogState state(OptionsMode::Normal, page, {}, skins());
        EXPECT_EQ(state.page(), 0);
        EXPECT_EQ(state.selectTab(4), 4);
    }
    OptionsDialogState again(OptionsMode::Normal, page, {}, skins());
    EXPECT_EQ(again.page(), 4);
    EXPECT_TRUE(again.visible(id::Sound));

    OptionsDialogState choice(OptionsMode::SkinChoice, page, {}, skins());
    EXPECT_EQ(page, kSkinsPage);
    EXPECT_EQ(choice.selectTab(1), kSkinsPage);
    EXPECT_TRUE(choice.visible(id::SkinList));
    EXPECT_FALSE(choice.visible(id::SkillEasy));
}

TEST(OptionsDialogState, TheSkinListIsSortedAndPreselectsTheSkinIgnoringCase) {
    int page = 0;
    OptionsStart start;
    start.skinName = "SLATE";
    OptionsDialogState state(OptionsMode::Normal, page, start, skins());
    EXPECT_EQ(state.skins(), (std::vector<std::string>{"Bright", "MainSkin", "slate"}));
    EXPECT_EQ(state.skinText(), "slate");
    // The comparison on OK is exact, so the package of the other case is loaded.
    EXPECT_EQ(state.accept().skinChange, std::optional<std::string>("slate"));

    start.skinName = "Gone";
    OptionsDialogState missing(OptionsMode::Normal, page, start, skins());
    EXPECT_EQ(missing.skinText(), "Bright");

    start.skinName = "MainSkin";
    OptionsDialogState same(OptionsMode::Normal, page, start, skins());
    EXPECT_FALSE(same.accept().skinChange.has_value());

    // The sizes of one skin stand together, smallest first.
    OptionsDialogState sizes(
        OptionsMode::Normal, page, start,
        {"Slate Medium", "MainSkin Large", "Slate", "MainSkin Medium", "MainSkin"});
    EXPECT_EQ(sizes.skins(), (std::vector<std::string>{"MainSkin", "MainSkin Medium",
                                                       "MainSkin Large", "Slate", "Slate Medium"}));
    EXPECT_EQ(sizes.skinText(), "MainSkin");

    OptionsDialogState none(OptionsMode::SkinChoice, page, start, {});
    EXPECT_EQ(none.skinSelection(), -1);
    EXPECT_EQ(none.chosenSkin(), "");
    EXPECT_FALSE(none.accept().skinChange.has_value());
}

TEST(OptionsDialogState, OkPostsTheCommandsOfTheCheckedButtonsInOrder) {
    struct Case {
        std::array<PlayerKind, 2> players;
        ai::SkillLevel skill;
        std::uint8_t speed;
        bool docked;
        std::vector<Command> expected;
    };
    const PlayerKind H = PlayerKind::Human;
    const PlayerKind C = PlayerKind::Computer;
    const Case cases[] = {
        {{H, C},
         ai::SkillLevel::Easy,
         1,
         true,
         {Command::DockMiniMap, Command::PlayAsX, Command::SkillEasy, Command::AnimationFast}},
        {{C, H},
         ai::SkillLevel::Good,
         3,
         false,
         {Command::PlayAsO, Command::SkillGood, Command::AnimationSlow}},
        // Two humans: neither button is checked, and no player changes.
        {{H, H}, ai::SkillLevel::Normal, 0, false, {Command::SkillNormal, Command::AnimationNone}},
        {{C, C},
         ai::SkillLevel::Normal,
         2,
         false,
         {Command::SkillNormal, Command::AnimationNormal}},
    };
    for (const Case& c : cases) {
        int page = 0;
        OptionsStart start;
        start.players = c.players;
        start.skill = c.skill;
        start.options.animationSpeed = c.speed;
        start.miniMapDocked = c.docked;
        OptionsDialogState state(OptionsMode::Normal, page, start, skins());
        EXPECT_EQ(state.accept().commands, c.expected) << static_cast<int>(c.speed);
        EXPECT_EQ(state.accept().miniMapDocked, c.docked);
    }
}

TEST(OptionsDialogState, ClicksChangeTheValuesOkTakes) {
    int page = 0;
    OptionsStart start;
    OptionsDialogState state(OptionsMode::Normal, page, start, skins());
    state.click(id::ComputerFirst);
    state.click(id::SkillGood);
    state.click(id::SpeedNone);
    state.click(id::Advisor);
    state.click(id::AskQuit);
    state.click(id::MiniMapEnabled);
    state.click(id::SoundMove);
    EXPECT_FALSE(state.checked(id::ComputerSecond));
    EXPECT_FALSE(state.checked(id::SkillEasy));
    const OptionsAccepted ok = state.accept();
    EXPECT_EQ(ok.commands, (std::vector<Command>{Command::DockMiniMap, Command::PlayAsO,
                                                 Command::SkillGood, Command::AnimationNone}));
    EXPECT_FALSE(ok.advisor);
    EXPECT_TRUE(ok.askQuit);
    EXPECT_FALSE(ok.askNewGame);
    EXPECT_FALSE(ok.miniMapShown);
    EXPECT_FALSE(ok.sounds.move);
    EXPECT_TRUE(ok.sounds.victory);
}

// The Master is the fourth strength; its time for a move is a list of its own, kept whatever the
// strength.
TEST(OptionsDialogState, TheMasterAndItsTimePerMove) {
    int page = 0;
    OptionsStart start;
    start.skill = ai::SkillLevel::Master;
    start.options.masterMoveMs = 5000;
    OptionsDialogState state(OptionsMode::Normal, page, start, skins());
    EXPECT_TRUE(state.checked(id::SkillMaster));
    EXPECT_FALSE(state.checked(id::SkillGood));
    const std::vector<std::string> texts = OptionsDialogState::masterTimeTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{"0.5 s", "1 s", "2 s", "5 s", "10 s", "30 s"}));
    EXPECT_EQ(texts[static_cast<std::size_t>(state.masterTimeSelection())], "5 s");
    EXPECT_EQ(state.accept().masterMoveMs, 5000u);

    state.selectMasterTime(0);
    state.selectMasterTime(99);  // not in the list: the choice stays
    state.click(id::SkillNormal);
    const OptionsAccepted ok = state.accept();
    EXPECT_EQ(ok.masterMoveMs, 500u);
    EXPECT_NE(std::ranges::find(ok.commands, Command::SkillNormal), ok.commands.end());
    EXPECT_EQ(std::ranges::find(ok.commands, Command::SkillMaster), ok.commands.end());

    state.click(id::SkillMaster);
    const std::vector<Command> master = state.accept().commands;
    EXPECT_NE(std::ranges::find(master, Command::SkillMaster), master.end());
}

TEST(OptionsDialogState, UncheckingSoundGraysTheEventsButKeepsTheirChecks) {
    int page = 0;
    OptionsStart start;
    start.sounds.loss = false;
    OptionsDialogState state(OptionsMode::Normal, page, start, skins());
    state.click(id::Sound);
    for (int event : {id::SoundVictory, id::SoundLoss, id::SoundEnd, id::SoundMove, id::SoundButton,
                      id::SoundChampion}) {
        EXPECT_FALSE(state.enabled(event)) << event;
    }
    EXPECT_TRUE(state.checked(id::SoundVictory));
    state.click(id::Sound);
    EXPECT_TRUE(state.enabled(id::SoundLoss));
    EXPECT_FALSE(state.checked(id::SoundLoss));
    EXPECT_TRUE(state.checked(id::SoundEnd));
}

// During a tournament or a network game the opponent and the skill are fixed: their buttons are
// gray, do not change, and OK posts the values already in force. Two computers at play keep
// their skin.
TEST(OptionsDialogState, FixedChoicesAreGrayAndStayAsTheyAre) {
    for (const bool tournament : {true, false}) {
        int page = 0;
        OptionsStart start;
        start.tournamentRuns = tournament;
        start.peerConnected = !tournament;
        start.skill = ai::SkillLevel::Normal;
        OptionsDialogState state(OptionsMode::Normal, page, start, skins());
        for (int fixed : {id::ComputerFirst, id::ComputerSecond, id::SkillEasy, id::SkillNormal,
                          id::SkillGood, id::SkillMaster}) {
            EXPECT_FALSE(state.enabled(fixed)) << fixed;
        }
        state.click(id::SkillGood);
        state.click(id::ComputerFirst);
        EXPECT_EQ(state.accept().commands,
                  (std::vector<Command>{Command::DockMiniMap, Command::PlayAsX,
                                        Command::SkillNormal, Command::AnimationFast}));
        EXPECT_TRUE(state.enabled(id::SkinList));
    }
    int page = 0;
    OptionsStart start;
    start.computersPlaying = true;
    start.skinName = "MainSkin";
    OptionsDialogState state(OptionsMode::Normal, page, start, skins());
    EXPECT_FALSE(state.enabled(id::SkinList));
    state.selectSkin(0);
    EXPECT_EQ(state.skinText(), "MainSkin");
}

}  // namespace
}  // namespace tessarine::ui
