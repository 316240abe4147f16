#include "app/options_policy.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/field_fixture.h"

namespace tessarine::app {
namespace {

using game::Command;
using game::PlayerKind;
using ui::testing::FieldFixture;

TEST(OptionsPolicy, TwoComputersPlayOnlyWhileTheyPlayEachOther) {
    struct Case {
        const char* name;
        std::vector<Command> commands;
        bool computersPlaying;
    };
    const Case cases[] = {
        {"a person and the computer", {}, false},
        {"two computers", {Command::XComputer}, true},
        {"two computers stopped", {Command::XComputer, Command::StopComputers}, false},
        {"two people", {Command::OHuman}, false},
    };
    for (const Case& c : cases) {
        FieldFixture f;
        for (const Command command : c.commands) {
            f.commands->run(command);
            f.runPosted();
        }
        EXPECT_EQ(computersPlaying(*f.session), c.computersPlaying) << c.name;
        EXPECT_EQ(optionsStart(*f.session, {}, true, true, "Slate").computersPlaying,
                  c.computersPlaying)
            << c.name;
    }
}

TEST(OptionsPolicy, TheDialogOpensWithTheGameAsItStands) {
    FieldFixture f;
    f.commands->run(Command::SkillGood);
    settings::SoundSwitches sounds;
    sounds.move = false;
    const ui::OptionsStart start = optionsStart(*f.session, sounds, false, true, "Slate");
    EXPECT_EQ(start.players[0], PlayerKind::Human);
    EXPECT_EQ(start.players[1], PlayerKind::Computer);
    EXPECT_EQ(start.skill, f.session->skill());
    EXPECT_EQ(start.options.animationSpeed, f.session->options().animationSpeed);
    EXPECT_FALSE(start.sounds.move);
    EXPECT_EQ(start.skill, ai::SkillLevel::Good);
    EXPECT_FALSE(start.miniMapShown);
    EXPECT_TRUE(start.miniMapDocked);
    EXPECT_EQ(start.skinName, "Slate");
    EXPECT_FALSE(start.tournamentRuns);
    EXPECT_FALSE(start.peerConnected);
}

// The advisor, the two questions and the danger marks reach the game at once; the other options
// (the animation speed among them) are left to the commands the dialog posts.
TEST(OptionsPolicy, AnAcceptedDialogHandsTheGameItsFourSwitches) {
    game::GameOptions options;
    options.animationSpeed = 3;
    ui::OptionsAccepted chosen;
    chosen.advisor = !options.advisor;
    chosen.askNewGame = !options.askNewGame;
    chosen.askQuit = !options.askQuit;
    chosen.showDanger = !options.showDanger;
    const game::GameOptions before = options;
    takeAcceptedOptions(chosen, options);
    EXPECT_EQ(options.advisor, !before.advisor);
    EXPECT_EQ(options.askNewGame, !before.askNewGame);
    EXPECT_EQ(options.askQuit, !before.askQuit);
    EXPECT_EQ(options.showDanger, !before.showDanger);
    EXPECT_EQ(options.animationSpeed, 3);
}

}  // namespace
}  // namespace tessarine::app
