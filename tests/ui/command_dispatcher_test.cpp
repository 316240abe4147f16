#include "ui/command_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "ui/field_input.h"

namespace tessarine::ui {
namespace {

using board::CellValue;
using board::Move;
using game::Command;
using testing::FieldFixture;

std::string press(Command command) {
    return "press " + std::to_string(game::commandNumber(command));
}

TEST(CommandDispatcher, WindowCommandsReachTheirWindows) {
    struct Case {
        Command command;
        std::vector<std::string> expected;  // after the press of the command's own buttons
    };
    const Case cases[] = {
        {Command::Minimize, {"minimise"}},
        {Command::ToggleMiniMap, {"toggle minimap"}},
        {Command::DockMiniMap, {"dock minimap"}},
        // A mini map hidden with its own button comes back to be centred.
        {Command::CenterMiniMap, {"show minimap", "centre minimap 0,0"}},
        {Command::Help, {"help"}},
        {Command::About, {"about"}},
        {Command::Quit, {"quit"}},
    };
    for (const Case& c : cases) {
        FieldFixture f;
        f.host.log.clear();
        f.commands->run(c.command);
        std::vector<std::string> expected{press(c.command)};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(f.host.log, expected) << game::commandNumber(c.command);
    }
}

TEST(CommandDispatcher, QuitAsksFirstWhenTheOptionSaysSo) {
    for (const bool answer : {false, true}) {
        FieldFixture f;
        game::GameOptions options = f.session->options();
        options.askQuit = true;
        f.session->setOptions(options);
        f.host.answer = answer;
        f.commands->run(Command::Quit);
        EXPECT_TRUE(f.host.logged("ask " + std::to_string(static_cast<int>(game::Question::Quit))));
        EXPECT_EQ(f.host.logged("quit"), answer);
    }
}

TEST(CommandDispatcher, PlayAsPostsTheTwoPlayerChanges) {
    FieldFixture f;
    f.commands->run(Command::PlayAsO);
    EXPECT_EQ(f.host.posted, (std::deque<Command>{Command::OHuman, Command::XComputer}));
    f.runPosted();
    EXPECT_EQ(f.session->playerKind(board::Side::X), game::PlayerKind::Computer);
    EXPECT_EQ(f.session->playerKind(board::Side::O), game::PlayerKind::Human);
    // The computer now opens the game.
    EXPECT_EQ(f.host.wakes, 1);
}

TEST(CommandDispatcher, ArrowsScrollTheView) {
    FieldFixture f;
    const FieldView before = f.presenter.view();
    f.commands->run(Command::ScrollRight);
    f.commands->run(Command::ScrollUp);
    f.commands->run(Command::ScrollUp);
    EXPECT_EQ(f.presenter.view().viewLeft, before.viewLeft + 1);
    EXPECT_EQ(f.presenter.view().viewTop, before.viewTop + 2);
}

TEST(CommandDispatcher, ButtonsFollowTheGame) {
    FieldFixture f;
    f.host.log.clear();
    f.commands->syncButtons();
    // A fresh game: nothing to undo or redo; a hint is there to be had.
    const std::vector<std::string> fresh{
        "group Undo off",          "group Redo off",        press(Command::XHuman),
        press(Command::OComputer), press(Command::PlayAsX), press(Command::StopTournament),
        press(Command::SkillEasy),
    };
    EXPECT_EQ(f.host.log, fresh);

    f.commands->run(Command::XComputer);
    f.commands->run(Command::SkillGood);
    f.host.log.clear();
    f.commands->syncButtons();
    EXPECT_TRUE(f.host.logged(press(Command::XComputer)));
    EXPECT_FALSE(f.host.logged(press(Command::PlayAsX)));
    EXPECT_FALSE(f.host.logged(press(Command::PlayAsO)));
    EXPECT_TRUE(f.host.logged(press(Command::SkillGood)));

    f.commands->run(Command::SkillMaster);
    EXPECT_EQ(f.session->skill(), ai::SkillLevel::Master);
    f.host.log.clear();
    f.commands->syncButtons();
    EXPECT_TRUE(f.host.logged(press(Command::SkillMaster)));
}

// Between two humans the board and the map are hidden while the options are open and the
// clocks stand still; closing the dialog brings back what its note says, the clock of the side
// to move and the danger marks.
TEST(CommandDispatcher, OptionsHidesTheGameBetweenHumansAndStopsTheClocks) {
    for (const auto o : {game::PlayerKind::Human, game::PlayerKind::Computer}) {
        FieldFixture f(1, o);
        f.click({0, 0});
        f.runFrames();
        f.computerAnswers({1, 1});
        f.runFrames();
        const int toMove = board::sideIndex(f.session->sideToMove());
        ASSERT_TRUE(f.session->clocks().clock(toMove).running);
        f.host.log.clear();
        f.commands->run(Command::Options);
        const bool humans = o == game::PlayerKind::Human;
        EXPECT_EQ(f.host.logged("hide minimap"), humans);
        EXPECT_EQ(f.host.logged("hide field"), humans);
        EXPECT_TRUE(f.host.logged("options map shown"));
        EXPECT_FALSE(f.session->clocks().clock(0).running);
        EXPECT_FALSE(f.session->clocks().clock(1).running);

        f.host.log.clear();
        f.commands->finishOptions(false);
        EXPECT_TRUE(f.host.logged("hide minimap"));
        EXPECT_TRUE(f.host.logged("show field"));
        EXPECT_EQ(f.host.log.back(), "focus main");
        EXPECT_TRUE(f.session->clocks().clock(toMove).running);
    }
}

// The computer's move that arrives while the dialog is open waits for it to close.
TEST(CommandDispatcher, TheComputersMoveWaitsForTheOptions) {
    FieldFixture f;
    f.click({0, 0});
    f.runFrames();
    f.commands->run(Command::Options);
    f.computerAnswers({1, 1});
    f.runFrames();
    EXPECT_EQ(f.board.cellAt(1, 1), CellValue::Empty);
    f.commands->finishOptions(true);
    f.runFrames();
    EXPECT_EQ(f.board.cellAt(1, 1), CellValue::O);
    EXPECT_TRUE(f.host.logged("show minimap"));
}

TEST(FieldInput, AClickPlacesAndADragLooksAround) {
    FieldFixture f(0);
    // Before the first move a press that wanders places where it is released.
    f.input->leftDown(f.pixelOf({0, 0}));
    f.input->pointerMoved(f.pixelOf({1, 0}), true);
    f.input->leftUp(f.pixelOf({1, 0}));
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::X);
    f.computerAnswers({1, 1});

    // Once the game has begun it drags the board; the grabbed cell stays under the pointer.
    const FieldView before = f.presenter.view();
    f.host.log.clear();
    f.input->leftDown(f.pixelOf({0, 0}));
    f.input->pointerMoved(f.pixelOf({0, 0}), true);
    EXPECT_FALSE(f.input->dragging());
    const skin::Point to = f.pixelOf({2, -1});
    f.input->pointerMoved(to, true);
    EXPECT_TRUE(f.input->dragging());
    EXPECT_EQ(f.presenter.view().viewLeft, before.viewLeft - 2);
    EXPECT_EQ(f.presenter.view().viewTop, before.viewTop + 1);
    EXPECT_EQ(f.presenter.cellAt(to), (Move{0, 0}));
    f.input->leftUp(to);
    EXPECT_EQ(f.board.cellAt(0, 0), CellValue::Empty);
    const std::string drag =
        "feedback " + std::to_string(static_cast<int>(settings::FeedbackEvent::FB_DRAG));
    const std::string normal =
        "feedback " + std::to_string(static_cast<int>(settings::FeedbackEvent::FB_NORMAL));
    EXPECT_LT(f.host.indexOf(drag), f.host.indexOf(normal));
}

TEST(FieldInput, TheAdvisorsMarkFollowsThePointerOnThePlayersTurn) {
    FieldFixture f(0);
    game::GameOptions options = f.session->options();
    options.advisor = true;
    f.session->setOptions(options);
    const skin::Pixel empty = testing::spriteColour(testing::sprite::Empty);
    const skin::Pixel advice = testing::spriteColour(testing::sprite::XHelp);
    f.input->pointerMoved(f.pixelOf({1, 0}), false);
    EXPECT_EQ(f.colourAt({1, 0}), advice);
    f.input->pointerMoved(f.pixelOf({0, 1}), false);
    EXPECT_EQ(f.colourAt({1, 0}), empty);
    EXPECT_EQ(f.colourAt({0, 1}), advice);
    f.input->pointerLeft();
    EXPECT_EQ(f.colourAt({0, 1}), empty);

    // Not while the computer is to move.
    f.click({0, 0});
    f.input->pointerMoved(f.pixelOf({1, 0}), false);
    EXPECT_EQ(f.colourAt({1, 0}), empty);
}

}  // namespace
}  // namespace tessarine::ui
