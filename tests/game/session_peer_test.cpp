/*
 * Tests a game session played against a network peer, with a fake peer link in place of the
 * network. Each case begins with startOver, which destroys the session and replaces the board,
 * view, prompter and peer. Then connect opens the session, attaches the peer and runs a New game
 * on the peer's behalf. Moves go through the fixture's play, which takes each one from a click,
 * from playPeerMove or from the computer, by whose turn it is. The fake's answers list scripts the
 * peer's replies, and its asked, sentMoves and newGamesSent fields show what the session asked and
 * sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/fake_peer_link.h"
#include "game/fake_tournament_link.h"
#include "game/game_session.h"
#include "game/session_fixture.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using testing::FakePeerLink;
using testing::FakeTournamentLink;
using testing::kOWinsGame;
using testing::kXWinsGame;
using testing::RecordingView;
using testing::ScriptedPrompter;

constexpr PlayerKind Human = PlayerKind::Human;
constexpr PlayerKind Computer = PlayerKind::Computer;

// Adds the fake peer to the session fixture; cases that loop call startOver first, so no state
// from one case reaches the next.
class PeerSessionTest : public testing::SessionFixture {
protected:
    // Tests set its side, connection flag and scripted answers, and read back the questions and
    // moves the session sent it.
    FakePeerLink peer;

    // A training game is on when the Internet-play dialog connects to a peer playing the other
    // side; the dialog then starts the network game on the peer's behalf.
    void connect(Side local, PlayerKind x = Human, PlayerKind o = Human, GameOptions options = {}) {
        // open has already run the session's first posted New game, before any peer is attached.
        open(x, o, options);
        // The side played at this computer; the peer plays the other one.
        peer.side = local;
        session->attachPeer(&peer);
        // The New game comes from the peer; the asserts check that it left a running game with no
        // moves.
        runFromPeer(Command::NewGame);
        ASSERT_EQ(session->state(), GameState::Playing);
        ASSERT_EQ(top(), 0);
    }

    void startOver() {
        // The session is destroyed before the objects it was built on are replaced.
        session.reset();
        board.assignFrom(board::Board{});
        // This also clears view.options, which open then points at the new session's options.
        view = RecordingView{};
        prompter = ScriptedPrompter{};
        peer = FakePeerLink{};
        // Commands posted in the previous case would otherwise remain in the list.
        postedElsewhere.clear();
    }

    // The cells of the moves played so far, to see that a refused command left the board alone.
    std::vector<CellValue> cellsOf(const std::vector<Move>& moves) const {
        // Values come back in the order of the moves, so two calls compare cell by cell.
        std::vector<CellValue> cells;
        for (const Move& m : moves) {
            cells.push_back(board.cellAt(m.x, m.y));
        }
        return cells;
    }
};

// For either local side, a game the peer started asks no one, and each move is accepted only from
// the hand whose turn it is.
TEST_F(PeerSessionTest, AGameStartedForThePeerAsksNothingAndOnlyLocalMovesAreSent) {
    const std::vector<Move> moves = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};
    for (Side local : {Side::X, Side::O}) {
        SCOPED_TRACE(testing::sideText(local));
        startOver();
        GameOptions options;
        // Even with askNewGame on, the peer's New game must leave prompter.asked empty.
        options.askNewGame = true;
        connect(local, Human, Human, options);
        EXPECT_TRUE(prompter.asked.empty()) << "the peer's New game asks nobody here";
        EXPECT_TRUE(peer.asked.empty());
        EXPECT_EQ(peer.newGamesSent, 0) << "the peer started this game itself";

        std::vector<Move> localMoves;
        for (std::size_t ply = 0; ply < moves.size(); ++ply) {
            const Move m = moves[ply];
            // With local X, X moves at the even plies (as in kXWinsGame), so localMoves ends as
            // (0,0), (2,0), (4,0).
            const bool localTurn = board::sideAtPly(static_cast<int>(ply)) == local;
            ASSERT_EQ(session->isLocalTurn(), localTurn) << ply;
            // The wrong hand is refused before the right one plays.
            if (localTurn) {
                session->playPeerMove(m);
                ASSERT_EQ(board.cellAt(m.x, m.y), CellValue::Empty) << ply;
                session->clickCell(m);
                localMoves.push_back(m);
            } else {
                session->clickCell(m);
                ASSERT_EQ(board.cellAt(m.x, m.y), CellValue::Empty) << ply;
                session->playPeerMove(m);
                EXPECT_TRUE(view.enabled(Command::Undo)) << "the peer's move can be taken back";
            }
            // Each accepted move raises top by one, so after ply p top is p + 1.
            ASSERT_EQ(top(), static_cast<std::int32_t>(ply) + 1);
        }
        EXPECT_EQ(peer.sentMoves, localMoves) << "the peer's own moves are not echoed";
        EXPECT_EQ(view.wakes, 0);
    }
}

// Each case sets up a position and checks that a refused peer move changes nothing: not the cell,
// top, state or view log.
TEST_F(PeerSessionTest, APeersMoveIsTakenOnlyOnItsTurnOnAnEmptyCellOfARunningGame) {
    struct Case {
        const char* name;
        Side local;
        std::vector<Move> before;
        Move peerMove;
        bool disconnect = false;
    };
    // With local O after kXWinsGame, nine plies make it O's turn by count, yet the ended game must
    // still refuse the move.
    const Case cases[] = {
        {"on the local player's turn", Side::X, {}, {5, 5}},
        {"on the local player's mark", Side::X, {{0, 0}}, {0, 0}},
        {"on its own mark", Side::X, {{0, 0}, {1, 1}, {2, 0}}, {1, 1}},
        {"after the peer's win, on its turn by count", Side::O, kXWinsGame, {9, 9}},
        {"after the local player's win", Side::X, kXWinsGame, {9, 9}},
        {"once the peer is gone", Side::X, {{0, 0}}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        connect(c.local);
        play(c.before);
        // The connection is dropped only after the setup moves, so the last case tests a move
        // arriving once the link reports it gone.
        peer.isConnected = !c.disconnect;
        const GameState state = session->state();
        const CellValue before = board.cellAt(c.peerMove.x, c.peerMove.y);
        const std::int32_t topBefore = top();
        // The log is cleared so that any drawing caused by the refused move would show.
        view.clearLog();

        session->playPeerMove(c.peerMove);
        EXPECT_EQ(board.cellAt(c.peerMove.x, c.peerMove.y), before);
        EXPECT_EQ(top(), topBefore);
        EXPECT_EQ(session->state(), state);
        EXPECT_TRUE(view.log.empty()) << view.log.front();
    }
}

// After a win by either side both clocks stand, and an agreed undo restarts only the winner's
// clock, because the winning ply is taken back.
TEST_F(PeerSessionTest, AWonNetworkGameLeavesNoClockRunningAndUndoRestartsOnlyOne) {
    struct Case {
        const char* name;
        Side local;
        const std::vector<Move>& game;
        GameState result;
    };
    const Case cases[] = {
        {"the local player wins", Side::X, kXWinsGame, GameState::XWon},
        {"the peer wins", Side::O, kXWinsGame, GameState::XWon},
        {"the peer wins as O", Side::X, kOWinsGame, GameState::OWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        connect(c.local);
        for (const Move& m : c.game) {
            // The moves are a second apart so the clocks have time on them.
            now += 1000;
            play({m});
        }
        ASSERT_EQ(session->state(), c.result);
        // Clock 0 is X's and clock 1 is O's, so XWon gives winner 0 and the loser's clock index 1.
        const int winner = c.result == GameState::XWon ? 0 : 1;
        const std::uint32_t loserTime = session->clocks().clockRead(1 - winner);
        EXPECT_FALSE(session->clocks().clock(0).running);
        EXPECT_FALSE(session->clocks().clock(1).running);
        now += 60000;
        EXPECT_EQ(session->clocks().clockRead(1 - winner), loserTime)
            << "the loser's clock stands after the game";

        // One agreement from the peer; the undo takes back only the winning ply.
        peer.answers = {true};
        run(Command::Undo);
        ASSERT_EQ(session->state(), GameState::Playing);
        EXPECT_TRUE(session->clocks().clock(winner).running) << "the side that won moves again";
        EXPECT_FALSE(session->clocks().clock(1 - winner).running);
    }
}

TEST_F(PeerSessionTest, TheComputerNeverPlaysOverTheNetworkWhateverTheKindsSay) {
    // Both sides were left to the computer by an earlier training game.
    connect(Side::X, Computer, Computer);
    EXPECT_EQ(view.wakes, 0) << "not even for X's first move";
    EXPECT_TRUE(session->isLocalTurn());

    play({{0, 0}, {1, 1}});
    EXPECT_EQ(view.wakes, 0) << "the peer's move leaves the move to the person here";
    // Even with the session's current ticket the computer's move is refused, and the cell stays
    // empty.
    EXPECT_FALSE(session->placeComputerMove(session->computerTicket(), {2, 0}));
    EXPECT_EQ(board.cellAt(2, 0), CellValue::Empty);

    // After two moves it is ply 2 and X's turn, so this toggles the kind of the side to move.
    session->setPlayerKind(Side::X, Human);
    session->setPlayerKind(Side::X, Computer);
    EXPECT_EQ(view.wakes, 0) << "a kind change on the side to move";

    play({{2, 0}});
    // One agreement for Undo and one for Redo; replaying (2,0) gives top 3 and leaves the peer to
    // move.
    peer.answers = {true, true};
    run(Command::Undo);
    run(Command::Redo);
    EXPECT_EQ(top(), 3);
    EXPECT_EQ(view.wakes, 0) << "a replay that leaves the peer to move";
    peer.answers = {true};
    run(Command::NewGame);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(view.wakes, 0) << "a new game with X left to the computer";
}

TEST_F(PeerSessionTest, UndoAndRedoOverTheNetworkMoveOnePlyEvenTheFirstMove) {
    // Without a peer, two computers refuse every undo and a computer's reply goes back with the
    // move before it; over the network each side's moves are its own.
    const std::vector<Move> moves = {{0, 0}, {1, 1}, {2, 0}};
    connect(Side::X, Computer, Computer);
    play(moves);

    // Each agreed undo takes back exactly one ply, from top 3 down to 0, emptying moves[2], then
    // moves[1], then moves[0].
    for (std::int32_t expected = 2; expected >= 0; --expected) {
        peer.answers = {true};
        run(Command::Undo);
        ASSERT_EQ(top(), expected);
        const Move taken = moves[static_cast<std::size_t>(expected)];
        EXPECT_EQ(board.cellAt(taken.x, taken.y), CellValue::Empty);
    }
    // At top 0 there is nothing left to undo.
    EXPECT_FALSE(view.enabled(Command::Undo));
    // Redo replays one ply at a time until top is 3 again.
    for (std::int32_t expected = 1; expected <= 3; ++expected) {
        peer.answers = {true};
        run(Command::Redo);
        ASSERT_EQ(top(), expected);
    }
    // The local X clicked (0,0) and (2,0), the peer played (1,1), and none of the three replays is
    // sent.
    EXPECT_EQ(peer.sentMoves, (std::vector<Move>{{0, 0}, {2, 0}})) << "replays are not sent again";
    // Six questions: three undos and three redos, each asked once.
    EXPECT_EQ(peer.asked.size(), 6u);
    EXPECT_FALSE(view.enabled(Command::Redo));
}

// The position every history command below starts from: the local X has played twice and the
// peer once, and for Redo two moves have been taken back, so that two can be replayed.
struct HistoryCase {
    const char* name;
    Command command;
    // The question the peer is expected to receive for the command.
    PeerAction action;
    // Agreed undos made after kHistoryMoves, before the command is tried.
    int undos;
    // Top after kHistoryMoves and those undos: 3, or 3 - 2 = 1 for Redo.
    std::int32_t topBefore;
    // Expected top once the command is carried out: New game clears to 0, Undo takes 3 to 2, Redo
    // replays 1 to 2.
    std::int32_t topAfter;
};
const HistoryCase kHistoryCases[] = {
    {"New game", Command::NewGame, PeerAction::NewGame, 0, 3, 0},
    {"Undo", Command::Undo, PeerAction::Undo, 0, 3, 2},
    {"Redo", Command::Redo, PeerAction::Redo, 2, 1, 2},
};

// Under connect(Side::X), the local player plays (0,0) and (2,0) and the peer plays (1,1).
const std::vector<Move> kHistoryMoves = {{0, 0}, {1, 1}, {2, 0}};

// A refusal leaves top and cells unchanged; an agreement carries the command out, and only New
// game is then sent.
TEST_F(PeerSessionTest, HistoryCommandsWaitForThePeersAgreement) {
    for (const HistoryCase& c : kHistoryCases) {
        SCOPED_TRACE(c.name);
        startOver();
        connect(Side::X);
        play(kHistoryMoves);
        for (int i = 0; i < c.undos; ++i) {
            peer.answers = {true};
            run(Command::Undo);
        }
        // The questions from the setup undos are cleared, so only the command's own question is
        // compared.
        peer.asked.clear();
        ASSERT_EQ(top(), c.topBefore);
        const std::vector<CellValue> cells = cellsOf(kHistoryMoves);

        peer.answers = {false};
        run(c.command);
        EXPECT_EQ(peer.asked, std::vector<PeerAction>{c.action});
        EXPECT_EQ(top(), c.topBefore) << "the peer said no";
        EXPECT_EQ(cellsOf(kHistoryMoves), cells);
        EXPECT_EQ(peer.newGamesSent, 0);

        peer.asked.clear();
        peer.answers = {true};
        run(c.command);
        EXPECT_EQ(peer.asked, std::vector<PeerAction>{c.action});
        EXPECT_EQ(top(), c.topAfter);
        // newGamesSent counts only the New game the peer agreed to.
        EXPECT_EQ(peer.newGamesSent, c.command == Command::NewGame ? 1 : 0);
        // The two local moves were sent during play; undo, redo and new game add none.
        EXPECT_EQ(peer.sentMoves.size(), 2u) << "no move is sent again";
        EXPECT_TRUE(prompter.asked.empty());
    }
}

// The same three commands arriving from the peer take effect without asking or sending, and leave
// nothing pending for the player's next command.
TEST_F(PeerSessionTest, CommandsFromThePeerAreNeitherAskedBackNorSentBack) {
    GameOptions options;
    options.askNewGame = true;
    for (const HistoryCase& c : kHistoryCases) {
        SCOPED_TRACE(c.name);
        startOver();
        connect(Side::X, Human, Human, options);
        play(kHistoryMoves);
        for (int i = 0; i < c.undos; ++i) {
            peer.answers = {true};
            run(Command::Undo);
        }
        peer.asked.clear();

        runFromPeer(c.command);
        EXPECT_EQ(top(), c.topAfter);
        EXPECT_TRUE(peer.asked.empty());
        EXPECT_EQ(peer.newGamesSent, 0);
        EXPECT_TRUE(prompter.asked.empty()) << "nobody here is asked about the peer's New game";

        // Nothing of that command stays behind: the player's own next one asks the peer again.
        prompter.answers = {true};
        peer.answers = {false};
        run(c.command);
        EXPECT_EQ(peer.asked, std::vector<PeerAction>{c.action});
    }
}

// A peer command that leaves the position as it was must not take the place of the player's next
// New game.
TEST_F(PeerSessionTest, APeerCommandThatChangesNothingLeavesThePlayersNextOneHisOwn) {
    struct Case {
        const char* name;
        std::vector<Move> before;
        Command command;
        bool tournamentSaysNo = false;
    };
    const Case cases[] = {
        {"Undo with nothing to undo", {}, Command::Undo},
        {"Redo with nothing to redo", {{0, 0}, {1, 1}}, Command::Redo},
        {"Undo the player refuses to a running tournament", {{0, 0}}, Command::Undo, true},
        {"New game the player refuses to a running tournament", {{0, 0}}, Command::NewGame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        FakeTournamentLink tournament;
        // While the tournament runs, the prompter has no answers queued and so returns false,
        // which is the player's refusal the case names.
        tournament.runs = c.tournamentSaysNo;
        connect(Side::X);
        session->attachTournament(&tournament);
        play(c.before);
        const std::int32_t topBefore = top();

        runFromPeer(c.command);
        EXPECT_EQ(top(), topBefore);

        // The player's own New game must reach the peer.
        tournament.runs = false;
        peer.answers = {true};
        run(Command::NewGame);
        EXPECT_EQ(peer.asked, std::vector<PeerAction>{PeerAction::NewGame});
        EXPECT_EQ(peer.newGamesSent, 1);
        // The tournament link is detached before the local object goes out of scope at the end of
        // the iteration.
        session->attachTournament(nullptr);
    }
}

// In a network game, pausing leaves the side to move counting; once the peer is gone, pausing
// stops its clock.
TEST_F(PeerSessionTest, ClocksKeepRunningWhileMinimisedInANetworkGame) {
    connect(Side::X);
    now = 1000;
    // X moves at 1000 ms, which starts clock 1, the clock of O, played by the peer.
    session->clickCell({0, 0});
    EXPECT_TRUE(session->clocks().clock(1).running) << "the peer's clock";
    now = 3000;
    session->pauseClocks();
    now = 10000;
    EXPECT_TRUE(session->clocks().clock(1).running);
    // From 1000 to 10000 is 9000 ms, despite the pause.
    EXPECT_EQ(session->clocks().clockRead(1), 9000u);
    session->resumeClocks();
    now = 11000;
    // 11000 - 1000 = 10000, so the resume added no gap and did not restart the count.
    EXPECT_EQ(session->clocks().clockRead(1), 10000u) << "resuming does not restart the count";

    // Once the peer is gone the game is local again, and its clocks stand while minimised.
    peer.isConnected = false;
    session->pauseClocks();
    // The pause at 11000 froze the reading at 10000, so nine seconds later it still reads 10000.
    now = 20000;
    EXPECT_FALSE(session->clocks().clock(1).running);
    EXPECT_EQ(session->clocks().clockRead(1), 10000u);
}

// showLastMove picks the opponent's or own last move by the local side, whatever the player kinds
// say.
TEST_F(PeerSessionTest, LastMoveCommandsFollowTheLocalSideNotThePlayerKinds) {
    struct Case {
        const char* name;
        Side local;
        std::vector<Move> moves;
        Move opponents;
        Move own;
    };
    const std::vector<Move> two = {{0, 0}, {1, 1}};
    const std::vector<Move> three = {{0, 0}, {1, 1}, {2, 0}};
    // In kOWinsGame X's last move is (8,5) and O's winning move is (4,0), so a local O sees (4,0)
    // as its own and (8,5) as the opponent's.
    const Case cases[] = {
        {"the local player to move", Side::X, two, {1, 1}, {0, 0}},
        {"the peer to move", Side::X, three, {1, 1}, {2, 0}},
        {"the local X won", Side::X, kXWinsGame, {3, 5}, {4, 0}},
        {"the peer's X won", Side::O, kXWinsGame, {4, 0}, {3, 5}},
        {"the local O won", Side::O, kOWinsGame, {8, 5}, {4, 0}},
        {"the peer's O won", Side::X, kOWinsGame, {4, 0}, {8, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both commands are tried on a freshly played game each time.
        for (LastMove which : {LastMove::Opponents, LastMove::Own}) {
            startOver();
            connect(c.local);
            play(c.moves);
            view.clearLog();
            session->showLastMove(which);
            const Move expected = which == LastMove::Opponents ? c.opponents : c.own;
            // The pointer entry in the log names the cell the command chose.
            EXPECT_TRUE(view.logged("pointer " + testing::cellText(expected)))
                << (which == LastMove::Opponents ? "opponent's" : "own");
        }
    }
}

}  // namespace
}  // namespace tessarine::game
