/*
 * Tests that Redo wakes the computer exactly when the replayed position leaves it to move, using
 * the session fixture's recording view and scripted prompter. Each test opens a session with a
 * pair of player kinds and plays moves. It then takes them back through the helper that checks the
 * human is left to move, runs Redo, and counts the view's wakes. Where a wake is expected, the
 * tests also answer for the computer and check that the answer lands on the board. The table test
 * resets every piece of fixture state between cases so no case inherits another's session, board,
 * view, prompter or posted commands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_session.h"
#include "game/session_fixture.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using skin::SkinMessage;
using testing::kOWinsGame;
using testing::kXWinsGame;
using testing::RecordingView;
using testing::ScriptedPrompter;

// Short aliases so the case tables read as the kinds of the X and O players.
constexpr PlayerKind Human = PlayerKind::Human;
constexpr PlayerKind Computer = PlayerKind::Computer;

// Whether taking moves back and replaying them leaves a computer to move without waking it,
// which would leave its clock running and the player's clicks refused.
class RedoWakeTest : public testing::SessionFixture {
protected:
    // The session is dropped before the board, view, prompter and posted-command list are
    // replaced, so each case starts from what open builds afresh.
    void startOver() {
        session.reset();
        board.assignFrom(board::Board{});
        view = RecordingView{};
        prompter = ScriptedPrompter{};
        postedElsewhere.clear();
    }

    // Undo never stops on the computer's turn: it takes back the computer's replies too.
    void undo() {
        run(Command::Undo);
        // The check runs inside every undo, so a setup that leaves the computer to move fails at
        // that step rather than at the Redo under test.
        EXPECT_TRUE(session->isLocalTurn()) << "undo left the computer to move";
    }
};

TEST_F(RedoWakeTest, RedoAfterUndoingTheComputersWinWakesItAndItsAnswerIsPlaced) {
    open(Human, Computer);
    play(kOWinsGame);
    ASSERT_EQ(session->state(), GameState::OWon);
    undo();
    // Undo goes from the won game back to top 8; the Redo below brings back only the human's move,
    // to top 9.
    ASSERT_EQ(top(), 8);
    // Wakes counted while setting up are cleared, so the count after Redo is the Redo's alone.
    view.wakes = 0;

    // The human's move comes back; the computer's winning reply was never redoable, so the
    // computer must find it again.
    now = 5000;
    // The log is emptied so the danger-mark check below sees only what the Redo drew.
    view.clearLog();
    run(Command::Redo);
    EXPECT_EQ(top(), 9);
    EXPECT_EQ(board.cellAt(8, 5), CellValue::X);
    EXPECT_EQ(session->sideToMove(), Side::O);
    EXPECT_FALSE(session->isLocalTurn());
    EXPECT_EQ(view.wakes, 1);
    // With O to move, the test expects O's clock at index 1 running and X's at index 0 stopped.
    EXPECT_TRUE(session->clocks().clock(1).running);
    EXPECT_FALSE(session->clocks().clock(0).running);
    EXPECT_TRUE(view.shown(SkinMessage::MsgOMove));
    EXPECT_FALSE(view.logged("danger O on")) << "no danger marks while the computer thinks";
    EXPECT_EQ(session->options().animationSpeed, 1);

    // A cell away from every played move, so any mark placed by the refused click would show.
    session->clickCell({20, 20});
    EXPECT_EQ(board.cellAt(20, 20), CellValue::Empty) << "the computer's turn";

    // The computer's answer arrives through the fixture helper; O at (4,0) wins again, which must
    // stop O's clock and show the win message.
    computerPlays({4, 0});
    EXPECT_EQ(board.cellAt(4, 0), CellValue::O);
    EXPECT_EQ(session->state(), GameState::OWon);
    EXPECT_TRUE(view.shown(SkinMessage::MsgOWon));
    EXPECT_FALSE(session->clocks().clock(1).running);
}

TEST_F(RedoWakeTest, AnAnswerComputedBeforeUndoIsDroppedAndRedoAsksForAFreshOne) {
    open(Human, Computer);
    session->clickCell({0, 0});
    // The ticket of the search started by X's first move, kept so that its answer can be offered
    // after the position was undone and redone.
    const ComputerTicket thinking = session->computerTicket();
    undo();
    view.wakes = 0;

    run(Command::Redo);
    EXPECT_EQ(view.wakes, 1);
    EXPECT_FALSE(session->placeComputerMove(thinking, {1, 1}))
        << "the same ply and side, but the position was taken back meanwhile";
    EXPECT_EQ(board.cellAt(1, 1), CellValue::Empty);
    // A fresh answer after the wake places the same cell, and the human is to move again.
    computerPlays({1, 1});
    EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
    EXPECT_TRUE(session->isLocalTurn());
}

TEST_F(RedoWakeTest, RedoWakesTheComputerExactlyWhenItLeavesItToMove) {
    // Each case names the kinds of X and O, a setup run after open, and whether the Redo must wake
    // the computer.
    struct Case {
        const char* name;
        PlayerKind x;
        PlayerKind o;
        // Everything up to the Redo.
        std::function<void()> before;
        bool wakes;
    };
    const Case cases[] = {
        {"the replay ends on the human", Human, Computer,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
             undo();
         },
         false},
        {"the computer's reply is replayed with the human's move", Computer, Human,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
             undo();
         },
         false},
        {"taken back while the computer thought", Human, Computer,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}});
             undo();
         },
         true},
        {"taken back while the computer playing X thought", Computer, Human,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
             undo();
         },
         true},
        {"taken back twice, replayed up to where the computer thought", Human, Computer,
         [this] {
             // Five moves and two undos; the first Redo replays only to top 4, on the human's
             // turn, and the Redo under test then reaches the point where the computer was
             // thinking.
             play({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
             undo();
             undo();
             view.wakes = 0;
             run(Command::Redo);
             ASSERT_EQ(view.wakes, 0) << "this replay ends on the human";
             ASSERT_EQ(top(), 4);
         },
         true},
        {"the human's win taken back", Human, Computer,
         [this] {
             play(kXWinsGame);
             undo();
         },
         false},
        {"between two humans", Human, Human,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}});
             undo();
         },
         false},
        {"two computers stopped with Esc", Human, Human,
         [this] {
             play({{0, 0}, {1, 1}, {2, 0}});
             undo();
             // Both sides become computers only after the undo; stopping them leaves the game
             // Stopped, where a Redo must wake neither.
             session->setPlayerKind(Side::O, Computer);
             session->setPlayerKind(Side::X, Computer);
             session->stopComputers();
             ASSERT_EQ(session->state(), GameState::Stopped);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // startOver comes before open so every case begins on an empty board with fresh doubles.
        startOver();
        open(c.x, c.o);
        c.before();
        view.wakes = 0;

        run(Command::Redo);
        EXPECT_EQ(view.wakes, c.wakes ? 1 : 0);
        if (c.wakes) {
            EXPECT_FALSE(session->isLocalTurn());
            computerPlays({20, 20});
            // The side to move has flipped after the answer, so the mark at (20,20) belongs to the
            // opponent of whoever now moves, whichever side the computer played.
            EXPECT_EQ(board.cellAt(20, 20), board::markOf(board::opponent(session->sideToMove())));
            EXPECT_TRUE(session->isLocalTurn());
        }
    }
}

}  // namespace
}  // namespace tessarine::game
