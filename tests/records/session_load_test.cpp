/*
 * Exercises GameSession::loadGame on a fixture with a recording view and a scripted prompter. A
 * loaded list of moves replaces the game in play and makes both players human. It leaves the
 * session at its last move with the whole list available to Undo and Redo. A list ending in five
 * shows as won. The new-game question comes first when the options ask for it, and a list that
 * cannot be placed is refused with the game untouched. recordedMoves is also checked against play,
 * undo and a new game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/game_session.h"
#include "game/session_fixture.h"

namespace tessarine::game::testing {
namespace {

using board::CellValue;
using board::Move;

// Seven moves without a win, X first.
const std::vector<Move> kSevenMoves = {{0, 0}, {1, 1}, {-1, 0}, {2, 2}, {-2, 0}, {3, -3}, {5, 5}};

class SessionLoadTest : public SessionFixture {
protected:
    CellValue at(Move m) const { return board.cellAt(m.x, m.y); }

    // The board holds exactly the first `count` moves, each with its side's mark.
    void expectFirstMoves(const std::vector<Move>& moves, std::size_t count) {
        // Every move is checked, not just the first count, so moves past count must read Empty.
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const CellValue expected =
                i < count ? board::markOf(board::sideAtPly(static_cast<int>(i))) : CellValue::Empty;
            EXPECT_EQ(at(moves[i]), expected) << "move " << i << " with " << count << " placed";
        }
    }
};

TEST_F(SessionLoadTest, ALoadedGameStandsAtItsLastMoveAndUndoRedoWalkIt) {
    open(PlayerKind::Human, PlayerKind::Computer);
    play({{7, 7}, {8, 8}});
    // Zeroed so that the later checks count only wakes caused by the load, the undos and the
    // redos.
    view.wakes = 0;

    view.log.clear();
    ASSERT_EQ(session->loadGame(kSevenMoves), LoadOutcome::Loaded);
    // The field and the map end centred on the game, from -2 to 5 across and -3 to 5 down.
    const auto centred = std::ranges::find(view.log, "center " + cellText({1, 1}));
    ASSERT_NE(centred, view.log.end());
    EXPECT_EQ(std::find(centred, view.log.end(), "minimap centre") - centred, 1);
    // Nobody answers the last move: both sides are people now.
    EXPECT_EQ(session->playerKind(board::Side::X), PlayerKind::Human);
    EXPECT_EQ(session->playerKind(board::Side::O), PlayerKind::Human);
    EXPECT_EQ(view.wakes, 0);
    EXPECT_EQ(at({7, 7}), CellValue::Empty);
    EXPECT_EQ(at({8, 8}), CellValue::Empty);
    EXPECT_EQ(session->state(), GameState::Playing);
    EXPECT_EQ(top(), 7);
    // The redo limit equals top, so Redo stays grayed until an Undo.
    EXPECT_EQ(session->moves().redoLimit(), 7);
    // Seven moves with X first leave ply 7, so O is to move.
    EXPECT_EQ(session->sideToMove(), board::Side::O);
    EXPECT_EQ(session->recordedMoves(), kSevenMoves);
    expectFirstMoves(kSevenMoves, 7);
    EXPECT_EQ(view.menu[Command::Undo], ItemState::Enabled);
    EXPECT_EQ(view.menu[Command::Redo], ItemState::Grayed);

    // Takes the moves back one at a time down to none, checking the board at each step. Redo then
    // rebuilds them in the same order.
    for (int placed = 6; placed >= 0; --placed) {
        run(Command::Undo);
        ASSERT_EQ(top(), placed);
        expectFirstMoves(kSevenMoves, static_cast<std::size_t>(placed));
    }
    EXPECT_EQ(view.menu[Command::Undo], ItemState::Grayed);
    for (int placed = 1; placed <= 7; ++placed) {
        run(Command::Redo);
        ASSERT_EQ(top(), placed);
        expectFirstMoves(kSevenMoves, static_cast<std::size_t>(placed));
    }
    EXPECT_EQ(view.menu[Command::Redo], ItemState::Grayed);
    EXPECT_EQ(view.wakes, 0);
    // The game goes on from there.
    session->clickCell({-6, 6});
    // A click straight after the walk adds move 8 on top of the record.
    EXPECT_EQ(top(), 8);
}

TEST_F(SessionLoadTest, ARecordEndingInFiveIsShownWon) {
    open(PlayerKind::Human, PlayerKind::Human);
    ASSERT_EQ(session->loadGame(kOWinsGame), LoadOutcome::Loaded);
    EXPECT_EQ(session->state(), GameState::OWon);
    EXPECT_TRUE(session->victory().hasWinner());
    EXPECT_TRUE(view.messages[skin::SkinMessage::MsgOWon]);
    // Saved again, it holds the winning move too.
    EXPECT_EQ(session->recordedMoves(), kOWinsGame);
    // This load asked no question.
    EXPECT_TRUE(prompter.asked.empty());

    // Undo takes the winning move back, like any won game's.
    run(Command::Undo);
    EXPECT_EQ(session->state(), GameState::Playing);
    EXPECT_EQ(at(kOWinsGame.back()), CellValue::Empty);
    EXPECT_EQ(session->recordedMoves().size(), kOWinsGame.size() - 1);
}

TEST_F(SessionLoadTest, TheNewGameQuestionComesFirstAndNoKeepsTheGame) {
    GameOptions options;
    options.askNewGame = true;
    open(PlayerKind::Human, PlayerKind::Computer, options);
    play({{7, 7}, {8, 8}, {9, 9}});

    // The scripted answer is no, so the load returns Declined before the board or the players
    // change.
    prompter.answers = {false};
    EXPECT_EQ(session->loadGame(kSevenMoves), LoadOutcome::Declined);
    EXPECT_EQ(prompter.asked, std::vector<Question>{Question::StartNewGame});
    EXPECT_EQ(top(), 3);
    EXPECT_EQ(session->playerKind(board::Side::O), PlayerKind::Computer);
    // {0,0}, the first cell of the record, is still empty.
    EXPECT_EQ(at({0, 0}), CellValue::Empty);

    prompter.answers = {true};
    EXPECT_EQ(session->loadGame(kSevenMoves), LoadOutcome::Loaded);
    EXPECT_EQ(session->recordedMoves(), kSevenMoves);
}

TEST_F(SessionLoadTest, MovesThatCannotBePlacedChangeNothing) {
    std::vector<Move> afterTheWin = kXWinsGame;
    afterTheWin.push_back({9, 9});
    const std::vector<std::vector<Move>> cases = {
        {{0, 0}, {1, 1}, {0, 0}},            // a taken cell
        afterTheWin,                         // a move after five in a row
        {{0, 0}, {kPeerBoardSpan + 10, 0}},  // beyond any real game
    };
    // Each case reopens the session and plays two moves. It then checks that the refused load left
    // top at 2, X at {7,7} and O as the computer.
    for (const std::vector<Move>& moves : cases) {
        open(PlayerKind::Human, PlayerKind::Computer);
        play({{7, 7}, {8, 8}});
        EXPECT_EQ(session->loadGame(moves), LoadOutcome::Refused);
        EXPECT_EQ(top(), 2);
        EXPECT_EQ(at({7, 7}), CellValue::X);
        EXPECT_EQ(session->playerKind(board::Side::O), PlayerKind::Computer);
    }
}

TEST_F(SessionLoadTest, RecordedMovesFollowTheGame) {
    open(PlayerKind::Human, PlayerKind::Human);
    EXPECT_TRUE(session->recordedMoves().empty());
    play(kXWinsGame);
    EXPECT_EQ(session->state(), GameState::XWon);
    EXPECT_EQ(session->recordedMoves(), kXWinsGame);
    // Two undos shorten the recorded list by its last two moves.
    run(Command::Undo);
    run(Command::Undo);
    EXPECT_EQ(session->recordedMoves(),
              std::vector<Move>(kXWinsGame.begin(), kXWinsGame.end() - 2));
    // Between a new game and its reset the board is already empty.
    session->newGame();
    EXPECT_TRUE(session->recordedMoves().empty());
}

}  // namespace
}  // namespace tessarine::game::testing
