#include "ui/field_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "ui/frame_queue.h"

namespace tessarine::ui {
namespace {

using board::CellValue;
using board::Move;
using testing::FieldFixture;

std::string show(skin::SkinMessage message) {
    return "show " + std::to_string(static_cast<int>(message));
}
std::string hide(skin::SkinMessage message) {
    return "hide " + std::to_string(static_cast<int>(message));
}

TEST(FrameQueue, ShowsEachStepAfterThePauseOfTheOneBefore) {
    FrameQueue queue;
    std::vector<int> shown;
    // Near the wrap of the 32-bit tick counter, so that the pauses cross it.
    std::uint32_t now = 0xFFFFFFF0u;
    EXPECT_EQ(queue.push([&] { shown.push_back(1); }, 10, now), 10);
    EXPECT_EQ(queue.push([&] { shown.push_back(2); }, 30, now), std::nullopt);
    queue.push([&] { shown.push_back(3); }, 0, now);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_TRUE(queue.busy(now));

    EXPECT_EQ(queue.runDue(now + 4), 6);  // too early: the rest of the pause
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(queue.runDue(now + 10), 30);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.runDue(now + 40), std::nullopt);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(queue.busy(now + 40));
}

TEST(FrameQueue, FinishShowsEveryWaitingStepAtOnce) {
    FrameQueue queue;
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        queue.push([&shown, i] { shown.push_back(i); }, 1000, 0);
    }
    queue.finish();
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(queue.busy(0));
    // Idle again: the next step runs at once.
    queue.push([&] { shown.push_back(9); }, 0, 0);
    EXPECT_EQ(shown.back(), 9);
}

// The player's mark is placed at once but shown frame by frame; the computer starts thinking at
// once, and its move, the message and the buttons wait for the frames, in the order of a
// window that paused between them.
TEST(FieldPresenter, TheComputersMoveWaitsForThePlayersFrames) {
    FieldFixture f;
    f.host.log.clear();
    f.click({0, 0});
    EXPECT_EQ(f.board.cellAt(0, 0), CellValue::X);
    EXPECT_EQ(f.host.wakes, 1);
    EXPECT_TRUE(f.presenter.animating());
    EXPECT_EQ(f.host.timer, 25);
    EXPECT_FALSE(f.host.logged(show(skin::SkinMessage::MsgOMove)));
    // The mover's turn stays shown through its frames: the turn never goes blank.
    EXPECT_FALSE(f.host.logged(hide(skin::SkinMessage::MsgXMove)));

    f.computerAnswers({1, 0});
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::Empty);
    // A click while the frames run is refused, as during the computer's turn.
    f.click({-1, 0});
    EXPECT_EQ(f.board.cellAt(-1, 0), CellValue::Empty);

    f.runFrames();
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::O);
    const int playerMessage = f.host.indexOf(show(skin::SkinMessage::MsgOMove));
    const int computerMove = f.host.indexOf(hide(skin::SkinMessage::MsgOMove));
    ASSERT_GE(playerMessage, 0);
    EXPECT_LT(playerMessage, computerMove);
    EXPECT_EQ(f.host.indexOf(hide(skin::SkinMessage::MsgXMove)), playerMessage - 1)
        << "one turn gives way to the other in one step";
    EXPECT_FALSE(f.presenter.animating());
    EXPECT_TRUE(f.host.logged(show(skin::SkinMessage::MsgXMove)));
}

// Jumping the frames to their end leaves the field exactly as a game played without animation.
TEST(FieldPresenter, FinishedFramesShowWhatAnInstantGameShows) {
    FieldFixture instant(0, game::PlayerKind::Human);
    FieldFixture slow(3, game::PlayerKind::Human);
    // X wins along the row through a view that has to scroll to follow the play.
    const Move moves[] = {{0, 0}, {0, 1},  {1, 0},  {1, 1}, {2, 0},
                          {2, 1}, {-1, 0}, {-1, 1}, {-2, 0}};
    for (const Move& cell : moves) {
        instant.click(cell);
        slow.click(cell);
        EXPECT_TRUE(slow.presenter.animating());
        slow.presenter.finishFrames();
        ASSERT_EQ(slow.board.cellAt(cell.x, cell.y), instant.board.cellAt(cell.x, cell.y));
    }
    EXPECT_EQ(slow.session->state(), game::GameState::XWon);
    EXPECT_EQ(slow.presenter.view(), instant.presenter.view());
    // The map frames the cells the field ended on.
    const FieldView& view = slow.presenter.view();
    EXPECT_EQ(slow.host.fieldCells,
              (FieldCells{view.viewLeft, view.viewTop, view.viewColumns, view.viewRows}));
    EXPECT_TRUE(std::equal(slow.presenter.picture().pixels().begin(),
                           slow.presenter.picture().pixels().end(),
                           instant.presenter.picture().pixels().begin()));
}

// A skin that asks for long frames never holds the game: a command jumps them to their end
// and acts at once, and the computer's move held behind them follows.
TEST(FieldPresenter, ACommandCutsLongFramesShort) {
    FieldFixture f;
    f.skin.main.animationSpeed = {1000, 1000, 1000, 1000};
    f.click({0, 0});
    f.computerAnswers({1, 0});
    EXPECT_EQ(f.host.timer, 1000);
    f.commands->run(game::Command::ScrollLeft);
    EXPECT_FALSE(f.presenter.animating());
    // The held move runs from the timer, never inside the command.
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::Empty);
    EXPECT_EQ(f.host.timer, 0);
    f.elapse(0);
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::O);
    f.presenter.finishFrames();
    f.commands->run(game::Command::Undo);
    EXPECT_EQ(f.board.cellAt(0, 0), CellValue::Empty);
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::Empty);
}

TEST(FieldPresenter, HeldWorkWaitsForAnOpenQuestion) {
    FieldFixture f;
    f.click({0, 0});
    f.runFrames();
    f.presenter.setQuestionOpen(true);
    f.computerAnswers({1, 0});
    f.runFrames();
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::Empty);
    f.presenter.setQuestionOpen(false);
    EXPECT_EQ(f.host.timer, 0);
    f.runFrames();
    EXPECT_EQ(f.board.cellAt(1, 0), CellValue::O);
}

}  // namespace
}  // namespace tessarine::ui

namespace tessarine::ui {
namespace {

// A mark's sound comes with its frames, chosen from the game as the move left it: the placing
// side's sound in a running game, none when the switches say so.
TEST(FieldPresenter, AMarksSoundComesAfterItsFrames) {
    for (const bool soundOn : {true, false}) {
        FieldFixture f(3);  // slow frames
        settings::SoundSwitches switches;
        switches.sound = soundOn;
        f.presenter.attachSounds(&switches);
        f.host.log.clear();
        f.click({0, 0});
        const std::string xMove =
            "sound " + std::to_string(static_cast<int>(sound::SoundEntry::XMove));
        EXPECT_FALSE(f.host.logged(xMove));
        f.runFrames();
        EXPECT_EQ(f.host.logged(xMove), soundOn);
        // The computer's O comes next; its sound is O's.
        f.computerAnswers({1, 1});
        f.runFrames();
        const std::string oMove =
            "sound " + std::to_string(static_cast<int>(sound::SoundEntry::OMove));
        EXPECT_EQ(f.host.logged(oMove), soundOn);
    }
}

}  // namespace
}  // namespace tessarine::ui
