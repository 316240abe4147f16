/*
 * Tests how a game session behaves once a tournament link is attached. While the tournament runs,
 * kind changes and hints are refused and danger marks are not drawn. A won game is tallied once,
 * and Undo, Redo and New game ask before they cost the tournament. The fake link records whether
 * it runs, how many games it tallied and how many times it was stopped; tests flip its runs flag
 * to move between tournament and training play. Questions are answered from the prompter's
 * scripted answers in order, and its asked list shows which were put.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/random_source.h"
#include "game/fake_tournament_link.h"
#include "game/game_session.h"
#include "game/session_fixture.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using skin::SkinMessage;
using testing::FakeTournamentLink;
using testing::kOWinsGame;
using testing::kXWinsGame;
using testing::RecordingView;
using testing::ScriptedPrompter;

constexpr PlayerKind Human = PlayerKind::Human;
constexpr PlayerKind Computer = PlayerKind::Computer;

class TournamentSessionTest : public testing::SessionFixture {
protected:
    // Kept as a fixture member and attached by address; startOver assigns a fresh one in place
    // after the session is dropped, and the next game attaches it again.
    FakeTournamentLink tournament;

    // A tournament game against the computer, the tournament running from its first move.
    void startTournamentGame(PlayerKind x = Human, PlayerKind o = Computer,
                             GameOptions options = {}) {
        open(x, o, options);
        session->attachTournament(&tournament);
    }

    void startOver() {
        session.reset();
        board.assignFrom(board::Board{});
        view = RecordingView{};
        prompter = ScriptedPrompter{};
        tournament = FakeTournamentLink{};
        postedElsewhere.clear();
    }

    // True when any log entry begins with danger; rfind from position 0 only matches at the start,
    // so entries with the word later on do not count.
    bool loggedDangerMarks() const {
        for (const std::string& entry : view.log) {
            if (entry.rfind("danger", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TournamentSessionTest, PlayerKindsAndHintsAreRefusedUntilTheTournamentEnds) {
    startTournamentGame();
    // Seeded, so the hint comes out the same on each run.
    ai::LcgRandom random(7);
    // The log is cleared so the empty-log check below proves that none of the three refused calls
    // drew anything.
    view.clearLog();

    session->setPlayerKind(Side::X, Computer);
    session->setPlayerKind(Side::O, Human);
    session->showHint(random);
    EXPECT_EQ(session->playerKind(Side::X), Human);
    EXPECT_EQ(session->playerKind(Side::O), Computer);
    EXPECT_EQ(view.wakes, 0);
    // The streamed entry is evaluated only when the check fails, so front is never read from an
    // empty log.
    EXPECT_TRUE(view.log.empty()) << view.log.front();

    // Turning runs off makes the same game a training game, and the same calls then take effect.
    tournament.runs = false;
    session->showHint(random);
    EXPECT_TRUE(view.logged("pointer 0,0")) << "the hint comes back with training";
    session->setPlayerKind(Side::X, Computer);
    EXPECT_EQ(session->playerKind(Side::X), Computer);
    EXPECT_EQ(view.wakes, 1) << "X is to move";
}

TEST_F(TournamentSessionTest, NoDangerMarksAreDrawnWhileATournamentRuns) {
    startTournamentGame();
    view.clearLog();
    // Four moves leave the human to move, a position in which danger marks would otherwise be
    // drawn.
    play({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    EXPECT_TRUE(session->isLocalTurn());
    EXPECT_FALSE(session->dangerMarksOnPaint());
    EXPECT_FALSE(loggedDangerMarks());

    // Once the tournament stops, the next move's repaint draws the marks again.
    tournament.runs = false;
    EXPECT_TRUE(session->dangerMarksOnPaint());
    session->clickCell({4, 0});
    EXPECT_TRUE(loggedDangerMarks());
}

TEST_F(TournamentSessionTest, NewGameInTheMiddleOfATournamentGameRestartsTheTournament) {
    GameOptions options;
    // askNewGame puts the usual question before the tournament one, so two answers are scripted
    // for each attempt.
    options.askNewGame = true;
    startTournamentGame(Human, Computer, options);
    play({{0, 0}, {1, 1}});
    view.clearLog();

    // Yes to the usual question, No to losing the tournament: nothing happens.
    prompter.answers = {true, false};
    run(Command::NewGame);
    EXPECT_EQ(prompter.asked,
              (std::vector<Question>{Question::StartNewGame, Question::RestartTournament}));
    EXPECT_EQ(top(), 2);
    // A No to either question keeps both moves and posts no commands.
    EXPECT_TRUE(postedElsewhere.empty());

    // Yes to both: the window stops the tournament and starts a new one, which sets up its own
    // game, so this game is not reset here.
    prompter.asked.clear();
    prompter.answers = {true, true};
    run(Command::NewGame);
    EXPECT_EQ(prompter.asked,
              (std::vector<Question>{Question::StartNewGame, Question::RestartTournament}));
    EXPECT_EQ(postedElsewhere,
              (std::vector<Command>{Command::StopTournament, Command::StartTournament}));
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
    EXPECT_FALSE(view.logged("feedback 3")) << "no new game was set up";
    EXPECT_EQ(tournament.stops, 0) << "the window's command stops it, not the session";
}

TEST_F(TournamentSessionTest, AWonGameIsTalliedOnceAndTheNextGameStartsWithoutAQuestion) {
    struct Case {
        const char* name;
        // Bound to the named game constants, so the table copies no move lists.
        const std::vector<Move>& game;
        bool runs;
        int tallies;
    };
    const Case cases[] = {
        {"the player wins", kXWinsGame, true, 1},
        {"the computer wins", kOWinsGame, true, 1},
        {"a training game", kXWinsGame, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // runs is set before the game starts, so the training case plays its whole game outside
        // the tournament and tallies nothing.
        tournament.runs = c.runs;
        startTournamentGame();
        play(c.game);
        ASSERT_NE(session->state(), GameState::Playing);
        EXPECT_EQ(tournament.tallies, c.tallies);

        // A click on the finished game shows the result again and counts nothing more.
        session->clickCell({20, 20});
        EXPECT_EQ(tournament.tallies, c.tallies);

        // After a finished game, New game asks nothing and posts nothing, even mid-tournament, and
        // starts afresh at top 0 with the run flag and tally unchanged.
        run(Command::NewGame);
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_TRUE(postedElsewhere.empty());
        EXPECT_EQ(session->state(), GameState::Playing);
        EXPECT_EQ(top(), 0);
        EXPECT_EQ(tournament.runs, c.runs);
        EXPECT_EQ(tournament.tallies, c.tallies);
    }
}

TEST_F(TournamentSessionTest, UndoAndRedoCostTheTournamentOnlyIfThePlayerAgrees) {
    struct Case {
        Command command;
        Question question;
        std::vector<Move> game;
        // Stack tops before and after a confirmed command: Undo of four moves goes from 4 to 2,
        // taking the computer's reply back with the human's move, Redo replays those two, and in
        // the won game Undo goes from 9 to 8.
        std::int32_t topBefore;
        std::int32_t topAfter;
    };
    const std::vector<Move> four = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    const Case cases[] = {
        {Command::Undo, Question::CancelTournamentForUndo, four, 4, 2},
        {Command::Redo, Question::CancelTournamentForRedo, four, 2, 4},
        {Command::Undo, Question::CancelTournamentForUndo, kOWinsGame, 9, 8},
    };
    for (const Case& c : cases) {
        // The command's number labels the case in failure output.
        SCOPED_TRACE(commandNumber(c.command));
        startOver();
        startTournamentGame();
        // Redo needs moves taken back in training first; otherwise the Undo would itself ask about
        // the tournament.
        if (c.command == Command::Redo) {
            // Taken back in training, before the tournament began.
            tournament.runs = false;
            play(c.game);
            run(Command::Undo);
            tournament.runs = true;
        } else {
            play(c.game);
        }
        ASSERT_EQ(top(), c.topBefore);
        const GameState state = session->state();
        const int tallies = tournament.tallies;

        // A No must leave the top, the game state and the running tournament untouched.
        prompter.answers = {false};
        run(c.command);
        EXPECT_EQ(prompter.asked, std::vector<Question>{c.question});
        EXPECT_EQ(top(), c.topBefore);
        EXPECT_EQ(session->state(), state);
        EXPECT_TRUE(tournament.runs);

        prompter.asked.clear();
        // A Yes stops the tournament once through the link and then carries out the command,
        // leaving a playing game with the human to move.
        prompter.answers = {true};
        run(c.command);
        EXPECT_EQ(prompter.asked, std::vector<Question>{c.question});
        EXPECT_EQ(tournament.stops, 1);
        EXPECT_EQ(top(), c.topAfter);
        EXPECT_EQ(session->state(), GameState::Playing);
        EXPECT_TRUE(session->isLocalTurn());
        EXPECT_EQ(tournament.tallies, tallies) << "taking a won game back counts nothing";
    }
}

TEST_F(TournamentSessionTest, AnUndoOrRedoThatCannotHappenAsksNothing) {
    struct Case {
        const char* name;
        PlayerKind x;
        PlayerKind o;
        std::vector<Move> game;
        Command command;
    };
    // Each command here would change nothing, so it must ask nothing, never stop the link and keep
    // the top: there is no move yet, only the computer's opening, nothing taken back, or a win
    // that Redo cannot bring back.
    const Case cases[] = {
        {"Undo before any move", Human, Computer, {}, Command::Undo},
        {"Undo of the computer's opening move", Computer, Human, {{0, 0}}, Command::Undo},
        {"Redo with nothing taken back", Human, Computer, {{0, 0}, {1, 1}}, Command::Redo},
        {"Redo of a winning move", Human, Computer, kXWinsGame, Command::Redo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        startTournamentGame(c.x, c.o);
        play(c.game);
        const std::int32_t topBefore = top();
        prompter.answers = {true};
        run(c.command);
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_EQ(tournament.stops, 0);
        EXPECT_EQ(top(), topBefore);
    }
}

}  // namespace
}  // namespace tessarine::game
