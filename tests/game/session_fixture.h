#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/game_session.h"
#include "game/recording_view.h"

namespace tessarine::game::testing {

// X makes five on row 0 while O plays on row 5; X's fifth mark (4, 0) wins at ply 8.
inline const std::vector<board::Move> kXWinsGame = {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0},
                                                    {2, 5}, {3, 0}, {3, 5}, {4, 0}};
// X plays row 5 two columns apart while O makes five on row 0; O's (4, 0) wins at ply 9.
inline const std::vector<board::Move> kOWinsGame = {{0, 5}, {0, 0}, {2, 5}, {1, 0}, {4, 5},
                                                    {2, 0}, {6, 5}, {3, 0}, {8, 5}, {4, 0}};

// A session driven as the field window drives it: posted work runs in order, the computer's
// answers are handed back with the current ticket, and the peer's moves arrive through
// playPeerMove.
class SessionFixture : public ::testing::Test {
protected:
    board::Board board;
    RecordingView view;
    ScriptedPrompter prompter;
    std::uint32_t now = 0;
    std::unique_ptr<GameSession> session;
    // Posted commands other than New game, which the session leaves to the window.
    std::vector<Command> postedElsewhere;

    // Creates the session as the field window does and lets the posted first New game run.
    void open(PlayerKind x, PlayerKind o, GameOptions options = {}) {
        SessionSetup setup;
        setup.playerKinds = {x, o};
        setup.options = options;
        session =
            std::make_unique<GameSession>(board, view, prompter, setup, [this] { return now; });
        view.options = &session->options();
        session->start();
        deliverPosted();
    }

    // Runs the posted work in order, as the window thread's message loop would.
    void deliverPosted() {
        while (!view.posted.empty()) {
            const RecordingView::Posted item = view.posted.front();
            view.posted.pop_front();
            if (std::holds_alternative<RecordingView::NewGameReset>(item)) {
                session->resetForNewGame();
            } else if (std::get<Command>(item) == Command::NewGame) {
                session->newGame();
            } else {
                postedElsewhere.push_back(std::get<Command>(item));
            }
        }
    }

    // New game, Undo or Redo as `origin` gives it, followed by the work it posted.
    void run(Command command, Origin origin = Origin::Player) {
        switch (command) {
            case Command::NewGame:
                session->newGame(origin);
                break;
            case Command::Undo:
                session->undoMove(origin);
                break;
            case Command::Redo:
                session->redoMove(origin);
                break;
            default:
                ADD_FAILURE() << "no such history command " << commandNumber(command);
                return;
        }
        deliverPosted();
    }

    // The same command posted on behalf of the network peer.
    void runFromPeer(Command command) { run(command, Origin::Peer); }

    // Plays the computer's answer for the position it was woken for.
    void computerPlays(board::Move cell) {
        ASSERT_GT(view.wakes, 0) << "the computer was not woken";
        view.wakes = 0;
        ASSERT_TRUE(session->placeComputerMove(session->computerTicket(), cell));
    }

    // Plays the moves in order, each by whoever is to move: the person at this computer with
    // the mouse, the peer over the network or the computer.
    void play(const std::vector<board::Move>& moves) {
        for (const board::Move& m : moves) {
            if (session->isLocalTurn()) {
                session->clickCell(m);
            } else if (session->peerConnected()) {
                session->playPeerMove(m);
            } else {
                computerPlays(m);
            }
            ASSERT_NE(board.cellAt(m.x, m.y), board::CellValue::Empty)
                << "the move " << cellText(m) << " was not taken";
        }
    }

    std::int32_t top() const { return session->moves().top(); }
};

}  // namespace tessarine::game::testing
