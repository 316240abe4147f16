/*
 * Drives GameSession through the shared session fixture and reads back what it did from the
 * recording view: messages shown, commands and button groups enabled, drawing log entries,
 * computer wake-ups and placing speeds. Tests open a session with the two player kinds and feed
 * moves with play, clickCell or computerPlays. They call deliverPosted or the local newGame helper
 * so that posted work, such as the new game's reset, has run before the checks. Time is set
 * through the fixture's now, and top() is read as the count of counted moves in the history.
 */
#include "game/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/recording_view.h"
#include "game/session_fixture.h"
#include "vocabulary/button_group_names.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using skin::SkinMessage;
using testing::RecordingView;
using testing::ScriptedPrompter;

constexpr PlayerKind Human = PlayerKind::Human;
constexpr PlayerKind Computer = PlayerKind::Computer;

class GameSessionTest : public testing::SessionFixture {
protected:
    // Runs what the new game posted, so the reset is done before a test looks at the board. A bare
    // session->newGame() leaves the reset pending, as the early-click test needs.
    void newGame() {
        session->newGame();
        deliverPosted();
    }
};

// Moves that never make five in a row: X on row 0 and O on row 3, two columns apart.
std::vector<Move> quietMoves(int count) {
    std::vector<Move> moves;
    for (int i = 0; i < count; ++i) {
        // Move i goes to column (i / 2) * 2, on row 0 for even i (X) and row 3 for odd i (O): 0,0
        // then 0,3, 2,0 and 2,3. The columns are two apart, so no side gets five in a row.
        moves.push_back({(i / 2) * 2, i % 2 == 0 ? 0 : 3});
    }
    return moves;
}

// X builds a horizontal five on row 0 while O plays on row 5.
const std::vector<Move> kXWinsGame = {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0},
                                      {2, 5}, {3, 0}, {3, 5}, {4, 0}};

TEST_F(GameSessionTest, NewGameAgainstTheComputerWaitsForTheHuman) {
    GameOptions options;
    options.askNewGame = true;
    open(Human, Computer, options);

    EXPECT_TRUE(prompter.asked.empty()) << "the first New game of the run asks nothing";
    EXPECT_EQ(session->state(), GameState::Playing);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(session->sideToMove(), Side::X);
    EXPECT_TRUE(view.shown(SkinMessage::MsgXMove));
    EXPECT_TRUE(view.shown(SkinMessage::MsgTraining));
    EXPECT_TRUE(view.shown(SkinMessage::MsgEasy));
    // With no move made, none of the four history commands can act, and neither can the Undo and
    // Redo groups.
    for (Command item :
         {Command::Undo, Command::Redo, Command::OpponentLastMove, Command::OwnLastMove}) {
        EXPECT_FALSE(view.enabled(item)) << commandNumber(item);
    }
    EXPECT_FALSE(view.groupEnabled(skin::group::Undo));
    EXPECT_FALSE(view.groupEnabled(skin::group::Redo));
    // Only X's clock runs, and the computer playing O is not woken while X is to move.
    EXPECT_TRUE(session->clocks().clock(0).running);
    EXPECT_FALSE(session->clocks().clock(1).running);
    EXPECT_EQ(view.wakes, 0);
    EXPECT_TRUE(view.logged("center 0,0"));
    EXPECT_TRUE(view.logged("feedback 3"));
}

TEST_F(GameSessionTest, LaterNewGamesAskWhenAskNewGameIsOnAndNoKeepsTheGame) {
    GameOptions options;
    options.askNewGame = true;
    open(Human, Human, options);
    play({{0, 0}, {1, 1}});

    // The scripted prompter answers No first, so the two moves stay on the board. The Yes after it
    // clears them.
    prompter.answers = {false};
    newGame();
    ASSERT_EQ(prompter.asked, std::vector<Question>{Question::StartNewGame});
    EXPECT_EQ(questionText(Question::StartNewGame).text, "Start new game ?");
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);

    prompter.answers = {true};
    newGame();
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(board.cellAt(0, 0), CellValue::Empty);
    EXPECT_EQ(board.maxX(), 2);
}

TEST_F(GameSessionTest, AComputerPlayingXIsWokenAtOnceAndItsFirstMoveCannotBeUndone) {
    open(Computer, Human);
    // The computer plays X, so opening the game wakes it once without any click.
    EXPECT_EQ(view.wakes, 1);
    computerPlays({0, 0});
    EXPECT_EQ(top(), 1);
    EXPECT_TRUE(session->isLocalTurn());

    // The computer's opening X is not taken back: top stays 1 and the human keeps the turn.
    session->undoMove();
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);

    session->clickCell({1, 0});
    computerPlays({2, 0});
    session->undoMove();  // takes back the computer's X and the human's O
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(board.cellAt(1, 0), CellValue::Empty);
    EXPECT_EQ(board.cellAt(2, 0), CellValue::Empty);
    // Back at the opening X, nothing more can be undone, so the command and its group are disabled
    // again.
    EXPECT_FALSE(view.enabled(Command::Undo));
    EXPECT_FALSE(view.groupEnabled(skin::group::Undo));
}

TEST_F(GameSessionTest, UndoAgainstTheComputerTakesBackItsReplyAndRedoReplaysBothQuietly) {
    open(Human, Computer);
    // The list is in move order with X first; the O moves are the computer's answers.
    play({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    ASSERT_EQ(top(), 4);
    EXPECT_TRUE(view.enabled(Command::Undo));

    // One Undo removes the computer's reply and the human's move before it, taking top from 4 to
    // 2. X is to move again and both cells are free.
    session->undoMove();
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(session->sideToMove(), Side::X);
    EXPECT_EQ(board.cellAt(2, 0), CellValue::Empty);
    EXPECT_EQ(board.cellAt(3, 1), CellValue::Empty);
    EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
    EXPECT_TRUE(view.enabled(Command::Redo));
    EXPECT_TRUE(view.groupEnabled(skin::group::Redo));
    EXPECT_TRUE(view.logged("recent X 0,0"));
    EXPECT_TRUE(view.logged("feedback 5"));

    // Log and speeds are cleared so that the checks below see only what the redo did.
    view.clearLog();
    view.placingSpeeds.clear();
    session->redoMove();
    EXPECT_EQ(top(), 4);
    EXPECT_EQ(board.cellAt(2, 0), CellValue::X);
    EXPECT_EQ(board.cellAt(3, 1), CellValue::O);
    EXPECT_EQ(view.wakes, 0) << "replayed moves never wake the computer";
    // Each of the two replayed moves is placed at speed 0, and the stored speed of 1 is back
    // afterward.
    EXPECT_EQ(view.placingSpeeds, (std::vector<int>{0, 0})) << "replayed without animation";
    EXPECT_EQ(session->options().animationSpeed, 1) << "the speed is restored";
    EXPECT_FALSE(view.enabled(Command::Redo));
    EXPECT_FALSE(view.groupEnabled(skin::group::Redo));
    EXPECT_TRUE(view.enabled(Command::Undo));
    EXPECT_TRUE(view.logged("feedback 6"));
    EXPECT_TRUE(session->isLocalTurn());
}

TEST_F(GameSessionTest, BetweenHumansUndoAndRedoMoveOnePly) {
    open(Human, Human);
    // Between humans each undo or redo moves one ply. Top goes from 3 to 2 with X to move, then to
    // 1 with O to move, then back to 2 with only O's 1,1 restored.
    play({{0, 0}, {1, 1}, {2, 0}});
    session->undoMove();
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(session->sideToMove(), Side::X);
    EXPECT_TRUE(view.logged("danger X on")) << "the danger marks of the side now to move";
    session->undoMove();
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(session->sideToMove(), Side::O);
    session->redoMove();
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
    EXPECT_EQ(board.cellAt(2, 0), CellValue::Empty);
    EXPECT_TRUE(view.enabled(Command::Redo));

    // A live move cuts the redo list.
    session->clickCell({5, 5});
    // X's click at 5,5 becomes move 3 and the redo limit drops to 3, so the undone 2,0 can no
    // longer be redone.
    EXPECT_EQ(session->moves().redoLimit(), 3);
    session->redoMove();
    EXPECT_EQ(board.cellAt(2, 0), CellValue::Empty);
}

// The new game's reset is posted; a click that arrives before it runs would put the old game's
// side to move on the cleared board, and the reset would then drop that mark from the history.
TEST_F(GameSessionTest, AClickBeforeTheNewGamesResetIsIgnored) {
    open(Human, Human);
    play({{0, 0}, {1, 1}, {2, 0}});
    // newGame without deliverPosted leaves the reset pending, and the click made in between places
    // nothing.
    session->newGame();
    session->clickCell({5, 5});
    EXPECT_EQ(board.cellAt(5, 5), CellValue::Empty);
    deliverPosted();
    EXPECT_EQ(top(), 0);
    // Once the reset has run, the same click plays X as the first move.
    session->clickCell({5, 5});
    EXPECT_EQ(board.cellAt(5, 5), CellValue::X);
    EXPECT_EQ(top(), 1);
}

TEST_F(GameSessionTest, AWinningMoveIsStoredUncountedAndCanBeUndoneButNotRedone) {
    open(Human, Human);
    // X's fifth stone on row 0 is the ninth move, stored at index 8, yet top stays 8: the winning
    // move is kept past the counted moves.
    play(kXWinsGame);

    EXPECT_EQ(session->state(), GameState::XWon);
    EXPECT_EQ(top(), 8);
    EXPECT_EQ(session->moves().at(8), (Move{4, 0}));
    EXPECT_EQ(session->victory().winner, static_cast<std::uint8_t>(Side::X));
    EXPECT_EQ(session->victory().lineStart, (Move{0, 0}));
    EXPECT_TRUE(view.shown(SkinMessage::MsgXWon));
    EXPECT_TRUE(view.logged("placing X 4,0"));
    EXPECT_TRUE(view.logged("victory"));
    EXPECT_FALSE(view.logged("recent X 4,0")) << "a winning move is not marked as the last";
    EXPECT_FALSE(view.logged("latest X 4,0"));
    EXPECT_FALSE(session->clocks().clock(0).running);
    EXPECT_FALSE(session->clocks().clock(1).running);

    // A click after the win places nothing and shows the win again.
    view.messages[SkinMessage::MsgXWon] = false;
    // The message flag was cleared just before, so seeing it again shows that the click re-showed
    // the win.
    session->clickCell({9, 9});
    EXPECT_TRUE(view.shown(SkinMessage::MsgXWon));
    EXPECT_EQ(board.cellAt(9, 9), CellValue::Empty);

    // Undo removes only the stored winning move. Top stays 8, the game runs again and X's clock
    // restarts.
    session->undoMove();
    EXPECT_EQ(session->state(), GameState::Playing);
    EXPECT_EQ(top(), 8);
    EXPECT_EQ(board.cellAt(4, 0), CellValue::Empty);
    EXPECT_FALSE(view.shown(SkinMessage::MsgXWon));
    EXPECT_FALSE(session->victory().hasWinner());
    EXPECT_TRUE(session->clocks().clock(0).running);

    // With the winning move gone from the history, redo has nothing to put back at 4,0.
    session->redoMove();
    EXPECT_EQ(board.cellAt(4, 0), CellValue::Empty) << "the winning move is never redone";
    EXPECT_EQ(session->state(), GameState::Playing);
}

TEST_F(GameSessionTest, UndoingTheComputersWinGivesTheMoveBackToTheHuman) {
    open(Human, Computer);
    // The human plays row 5, the computer completes five on row 0.
    play({{0, 5}, {0, 0}, {2, 5}, {1, 0}, {4, 5}, {2, 0}, {6, 5}, {3, 0}, {8, 5}, {4, 0}});
    // The computer's O at 4,0 completes five on the tenth move, so top stays at 9.
    ASSERT_EQ(session->state(), GameState::OWon);
    EXPECT_EQ(top(), 9);
    EXPECT_EQ(view.wakes, 0) << "the computer is not woken after its win";

    // Undo takes back the computer's winning O and the human's 8,5 before it, taking top from 9 to
    // 8, and the human has the turn.
    session->undoMove();
    EXPECT_EQ(session->state(), GameState::Playing);
    EXPECT_EQ(top(), 8);
    EXPECT_EQ(board.cellAt(4, 0), CellValue::Empty);
    EXPECT_EQ(board.cellAt(8, 5), CellValue::Empty);
    EXPECT_TRUE(session->isLocalTurn());
    EXPECT_FALSE(view.shown(SkinMessage::MsgOWon));
}

TEST_F(GameSessionTest, TheHistoryGrowsPastTenMovesAndKeepsTheirOrder) {
    open(Human, Human);
    // Eleven quiet moves leave the history with a capacity of 20, with every move at its own
    // index.
    const std::vector<Move> moves = quietMoves(11);
    play(moves);
    EXPECT_EQ(top(), 11);
    EXPECT_EQ(session->moves().capacity(), 20);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(session->moves().at(i), moves[i]) << i;
    }
}

TEST_F(GameSessionTest, AMoveStopsTheMoversClockAndStartsTheOther) {
    open(Human, Human);
    // X's clock runs from 0, so the click at 1500 stops it at 1500 and starts O's clock there. At
    // 4000, O has run 2500 ms.
    now = 1500;
    session->clickCell({0, 0});
    EXPECT_TRUE(view.logged("clock 0 1500"));
    EXPECT_FALSE(session->clocks().clock(0).running);
    EXPECT_TRUE(session->clocks().clock(1).running);
    now = 4000;
    EXPECT_EQ(session->clocks().clockRead(1), 2500u);

    // A new game zeroes both clocks and starts X's again.
    newGame();
    EXPECT_EQ(session->clocks().clockRead(0), 0u);
    EXPECT_EQ(session->clocks().clockRead(1), 0u);
    EXPECT_TRUE(session->clocks().clock(0).running);
}

TEST_F(GameSessionTest, PausedClocksStandAndTheSideToMoveResumes) {
    open(Human, Human);
    // O's clock starts at 1000 with X's move. Paused at 3000, it holds 2000 until 60 000; resumed
    // there, it reaches 3000 at 61 000.
    now = 1000;
    session->clickCell({0, 0});
    now = 3000;
    session->pauseClocks();
    now = 60000;
    EXPECT_EQ(session->clocks().clockRead(1), 2000u);
    session->resumeClocks();
    now = 61000;
    EXPECT_EQ(session->clocks().clockRead(1), 3000u);
    EXPECT_FALSE(session->clocks().clock(0).running);
}

TEST_F(GameSessionTest, LastMoveCommandsPointAtTheRightMove) {
    struct Case {
        const char* name;
        std::vector<Move> moves;
        LastMove which;
        const char* pointer;  // nullptr: nothing happens
    };
    const std::vector<Move> four = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    const std::vector<Move> humanWins = {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0},
                                         {2, 5}, {3, 0}, {3, 5}, {4, 0}};
    const std::vector<Move> computerWins = {{0, 5}, {0, 0}, {2, 5}, {1, 0}, {4, 5},
                                            {2, 0}, {6, 5}, {3, 0}, {8, 5}, {4, 0}};
    // The human is X and the computer O in every case. In the four-move game the computer's last
    // move is 3,1 and the human's is 2,0. After the human wins, the computer's last is 3,5 and the
    // human's winning move is 4,0. After the computer wins, its winning move is 4,0 and the
    // human's last is 8,5. With a single X on the board, the own-move command does nothing.
    const Case cases[] = {
        {"opponent's while playing", four, LastMove::Opponents, "pointer 3,1"},
        {"own while playing", four, LastMove::Own, "pointer 2,0"},
        {"own before two moves", {{0, 0}}, LastMove::Own, nullptr},
        {"opponent's after the human won", humanWins, LastMove::Opponents, "pointer 3,5"},
        {"own after the human won", humanWins, LastMove::Own, "pointer 4,0"},
        {"opponent's after the computer won", computerWins, LastMove::Opponents, "pointer 4,0"},
        {"own after the computer won", computerWins, LastMove::Own, "pointer 8,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's board and view outlive each case, so both are emptied before the session
        // is opened again.
        board.assignFrom(board::Board{});
        view = RecordingView{};
        open(Human, Computer);
        play(c.moves);
        view.clearLog();
        session->showLastMove(c.which);
        if (c.pointer == nullptr) {
            EXPECT_TRUE(view.log.empty());
            continue;
        }
        EXPECT_TRUE(view.logged(c.pointer));
        // Only the own-move command also centres the minimap.
        EXPECT_EQ(view.logged("minimap centre"), c.which == LastMove::Own);
    }
}

// Between two humans, neither the opponent's nor the own last-move command draws anything.
TEST_F(GameSessionTest, LastMoveCommandsNeedDifferentPlayerKinds) {
    open(Human, Human);
    play({{0, 0}, {1, 1}, {2, 2}});
    view.clearLog();
    session->showLastMove(LastMove::Opponents);
    session->showLastMove(LastMove::Own);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(GameSessionTest, ChangingPlayersWakesTheComputerOnlyOnItsTurn) {
    open(Human, Human);
    session->clickCell({0, 0});  // O to move

    // O is to move, so making X a computer shows the strength message but wakes nothing.
    session->setPlayerKind(Side::X, Computer);
    EXPECT_EQ(view.wakes, 0) << "X is not to move";
    EXPECT_TRUE(view.shown(SkinMessage::MsgEasy));

    session->setPlayerKind(Side::X, Human);
    EXPECT_FALSE(view.shown(SkinMessage::MsgEasy)) << "no computer, no strength message";

    // O is to move, so the new computer is woken at once and the human's click has to wait.
    session->setPlayerKind(Side::O, Computer);
    EXPECT_EQ(view.wakes, 1);
    EXPECT_FALSE(session->isLocalTurn());
    session->clickCell({5, 5});
    EXPECT_EQ(board.cellAt(5, 5), CellValue::Empty) << "clicks wait for the computer";

    session->setPlayerKind(Side::O, Computer);
    EXPECT_EQ(view.wakes, 1) << "the same kind again changes nothing";
}

TEST_F(GameSessionTest, AnAnswerForAnEarlierPositionIsDropped) {
    open(Human, Computer);
    session->clickCell({0, 0});
    const ComputerTicket thinking = session->computerTicket();

    // Undoing and replaying 0,0 gives the same ply and side, yet the ticket taken before is
    // refused. A ticket therefore tells positions apart beyond ply and side.
    session->undoMove();
    session->clickCell({0, 0});  // the same ply and side again, but a new position
    EXPECT_FALSE(session->placeComputerMove(thinking, {1, 1}));
    EXPECT_EQ(board.cellAt(1, 1), CellValue::Empty);

    const ComputerTicket current = session->computerTicket();
    // A current ticket still fails on an occupied cell, and any earlier ticket fails after a new
    // game.
    EXPECT_FALSE(session->placeComputerMove(current, {0, 0})) << "an occupied cell";
    newGame();
    EXPECT_FALSE(session->placeComputerMove(current, {1, 1})) << "a new game";
    session->clickCell({0, 0});
    // A fresh ticket with a free cell succeeds. Two moves are made, the redo limit is 2 and Undo
    // is live.
    EXPECT_TRUE(session->placeComputerMove(session->computerTicket(), {1, 1}));
    EXPECT_TRUE(view.enabled(Command::Undo));
    EXPECT_EQ(session->moves().redoLimit(), 2);
}

TEST_F(GameSessionTest, TwoComputersWaitForNewGameAndEscStopsThem) {
    open(Computer, Computer);
    // Two computers start in the stopped state, and nobody is woken until New game.
    EXPECT_EQ(session->state(), GameState::Stopped);
    EXPECT_FALSE(session->silentNewGame());
    EXPECT_EQ(view.wakes, 0);

    newGame();
    EXPECT_EQ(view.wakes, 1);
    computerPlays({0, 0});
    EXPECT_EQ(view.wakes, 1) << "the other computer is woken by the live move";
    EXPECT_TRUE(view.shown(SkinMessage::MsgOMove)) << "the turn shows between computers too";
    const ComputerTicket thinking = session->computerTicket();

    // Esc stops the game, clears both turn messages and makes the ticket taken before it stale. A
    // later click only asks for New game.
    session->stopComputers();
    EXPECT_EQ(session->state(), GameState::Stopped);
    EXPECT_FALSE(view.shown(SkinMessage::MsgXMove));
    EXPECT_FALSE(view.shown(SkinMessage::MsgOMove));
    EXPECT_FALSE(session->placeComputerMove(thinking, {1, 1}));
    session->clickCell({3, 3});
    EXPECT_TRUE(view.shown(SkinMessage::MsgPressNew));
}

// Undo, Redo and Hint are disabled where they could not act, so that none looks live in vain.
TEST_F(GameSessionTest, ControlsThatCannotActAreDisabled) {
    // Reads the enable state the view last recorded for a button group.
    const auto enabled = [this](std::string_view group) {
        return view.groups.at(std::string(group));
    };
    // Two computers wait for New game: nothing to take back, replay or hint at.
    open(Computer, Computer);
    EXPECT_FALSE(enabled(skin::group::Undo));
    EXPECT_FALSE(enabled(skin::group::Redo));
    EXPECT_FALSE(enabled(skin::group::Hint));
    EXPECT_FALSE(view.enabled(Command::Hint));
    // New game gives the computers a position to hint at, and stopping them takes the hint away.
    newGame();
    EXPECT_TRUE(enabled(skin::group::Hint));
    session->stopComputers();
    EXPECT_FALSE(enabled(skin::group::Hint));

    // Between people: a hint while the game runs, none once it is won, again once the winning
    // move is taken back.
    view = RecordingView{};
    // The view is replaced so that group states left by the two computers cannot pass the checks
    // below.
    open(Human, Human);
    EXPECT_TRUE(enabled(skin::group::Hint));
    play(kXWinsGame);
    EXPECT_FALSE(enabled(skin::group::Hint));
    EXPECT_FALSE(view.enabled(Command::Hint));
    session->undoMove();
    EXPECT_TRUE(enabled(skin::group::Hint));
    EXPECT_TRUE(view.enabled(Command::Hint));
}

TEST_F(GameSessionTest, EscDoesNothingUnlessBothSidesAreComputers) {
    open(Human, Computer);
    // With a human playing X, Esc leaves the game running.
    session->stopComputers();
    EXPECT_EQ(session->state(), GameState::Playing);
}

TEST_F(GameSessionTest, DangerMarksAreErasedBeforeAHumanMoveAndDrawnOnlyForAHuman) {
    open(Human, Computer);
    view.clearLog();
    // The first thing drawn for a click is the erasing of X's danger marks. O's marks are not
    // drawn, because the computer moves next.
    session->clickCell({0, 0});
    EXPECT_EQ(view.log.front(), "danger X off");
    EXPECT_FALSE(view.logged("danger O on")) << "the computer is to move";
    view.clearLog();
    // The computer's answer hands the turn to the human, so X's marks are drawn.
    computerPlays({1, 1});
    EXPECT_TRUE(view.logged("danger X on"));

    GameOptions quiet;
    quiet.showDanger = false;
    board.assignFrom(board::Board{});
    view = RecordingView{};
    // With showDanger off, a game between humans logs no danger entry at all; rfind at position 0
    // tests the prefix.
    open(Human, Human, quiet);
    session->clickCell({0, 0});
    for (const auto& entry : view.log) {
        EXPECT_EQ(entry.rfind("danger", 0), std::string::npos) << entry;
    }
}

TEST_F(GameSessionTest, ChangingTheSkillSwapsTheStrengthMessage) {
    open(Human, Computer);
    // Good replaces Easy's strength message, while X's turn message stays on screen.
    session->setSkill(ai::SkillLevel::Good);
    EXPECT_EQ(session->skill(), ai::SkillLevel::Good);
    EXPECT_FALSE(view.shown(SkinMessage::MsgEasy));
    EXPECT_TRUE(view.shown(SkinMessage::MsgGood));
    EXPECT_TRUE(view.shown(SkinMessage::MsgXMove)) << "the turn stays on screen";
}

// Who plays, the skill and the animation speed are stored as soon as they change, whoever
// changes them; a change to what already holds reports nothing.
TEST_F(GameSessionTest, ChangesOfTheStoredSetupAreReported) {
    struct Case {
        const char* what;
        std::function<void(GameSession&)> change;
        int reports;
    };
    // Every case reopens Human against Computer at Easy with animation speed 1. Asking for Easy, X
    // as Human or speed 1 therefore changes nothing and reports nothing. Each real change, the
    // tournament swap and the loaded four-move record report once.
    const Case cases[] = {
        {"another skill", [](GameSession& s) { s.setSkill(ai::SkillLevel::Good); }, 1},
        {"the same skill", [](GameSession& s) { s.setSkill(ai::SkillLevel::Easy); }, 0},
        {"the computer for X", [](GameSession& s) { s.setPlayerKind(Side::X, Computer); }, 1},
        {"a person for X again", [](GameSession& s) { s.setPlayerKind(Side::X, Human); }, 0},
        {"no animation", [](GameSession& s) { s.setAnimationSpeed(0); }, 1},
        {"the same animation", [](GameSession& s) { s.setAnimationSpeed(1); }, 0},
        {"a tournament's swap", [](GameSession& s) { s.setTournamentSides(Computer, Human); }, 1},
        {"a loaded record",
         [](GameSession& s) { EXPECT_EQ(s.loadGame(quietMoves(4)), LoadOutcome::Loaded); }, 1},
    };
    for (const Case& c : cases) {
        open(Human, Computer);
        int reports = 0;
        session->setSetupListener([&reports] { ++reports; });
        c.change(*session);
        EXPECT_EQ(reports, c.reports) << c.what;
    }
}

TEST_F(GameSessionTest, PlayerMessagesTellWhoPlaysEachSide) {
    open(Human, Computer);
    // Each side shows exactly one of its two player messages: the human one for a person, the
    // net-play one otherwise.
    const auto expectPlayers = [this](bool xHuman, bool oHuman) {
        EXPECT_EQ(view.shown(SkinMessage::MsgXHuman), xHuman);
        EXPECT_EQ(view.shown(SkinMessage::MsgXNetPlay), !xHuman);
        EXPECT_EQ(view.shown(SkinMessage::MsgOHuman), oHuman);
        EXPECT_EQ(view.shown(SkinMessage::MsgONetPlay), !oHuman);
    };
    expectPlayers(true, false);
    session->setPlayerKind(Side::O, Human);
    expectPlayers(true, true);
    session->setPlayerKind(Side::X, Computer);
    expectPlayers(false, true);
    // setTournamentSides sets both kinds at once, here back to Human against Computer.
    session->setTournamentSides(Human, Computer);
    expectPlayers(true, false);
}

TEST_F(GameSessionTest, TheLatestMoveIsDrawnApartFromTheOneBefore) {
    open(Human, Human);
    play({{0, 0}, {1, 1}});
    view.clearLog();
    session->clickCell({2, 2});
    // The oldest goes back to resting, the previous latest steps down, the new one is latest.
    const std::vector<std::string> looks = {"resting X 0,0", "recent O 1,1", "latest X 2,2"};
    std::vector<std::string> drawn;
    // Only the three move-look entries are kept, in the order they were drawn, from a log that
    // also holds other drawing.
    for (const std::string& entry : view.log) {
        if (entry.rfind("resting", 0) == 0 || entry.rfind("recent", 0) == 0 ||
            entry.rfind("latest", 0) == 0) {
            drawn.push_back(entry);
        }
    }
    EXPECT_EQ(drawn, looks);

    view.clearLog();
    // After 2,2 is undone, O's 1,1 is latest again and X's 0,0 is drawn as recent.
    session->undoMove();
    EXPECT_TRUE(view.logged("latest O 1,1"));
    EXPECT_TRUE(view.logged("recent X 0,0"));
}

TEST_F(GameSessionTest, HintPointsAtTheComputersChoiceAndOnlyDuringAGame) {
    open(Human, Human);
    ai::LcgRandom random(3);
    view.clearLog();
    // On an empty board the hint scrolls to 0,0 and points at it, and logs nothing else.
    session->showHint(random);
    EXPECT_EQ(view.log, (std::vector<std::string>{"scroll 0,0", "pointer 0,0"}));

    play(kXWinsGame);
    view.clearLog();
    // After X's win, the same call logs nothing and places nothing.
    session->showHint(random);
    EXPECT_TRUE(view.log.empty()) << "no hint once the game is over";
    EXPECT_EQ(board.cellAt(0, 1), CellValue::Empty) << "a hint places nothing";
}

TEST_F(GameSessionTest, PeerMovesAreIgnoredWithoutAPeer) {
    open(Human, Human);
    // The session was opened with no peer, so the move is dropped and the history stays empty.
    session->playPeerMove({0, 0});
    EXPECT_EQ(board.cellAt(0, 0), CellValue::Empty);
    EXPECT_EQ(top(), 0);
}

}  // namespace
}  // namespace tessarine::game
