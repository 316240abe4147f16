#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/victory.h"
#include "game/command_origin.h"
#include "game/game_clock.h"
#include "game/game_options.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/move_history.h"
#include "game/peer_link.h"
#include "game/prompter.h"
#include "game/tournament_link.h"
#include "vocabulary/skill_level.h"

namespace tessarine::game {

// GameSession's one concern: the rules of play of the one game on the board, from a new game to
// its end, told to the windows as drawing requests, status and game events.

// A move from the network peer may widen the board to at most this many cells each way: far more
// than any game reaches, little enough that a hostile peer cannot make the board allocate without
// bound.
inline constexpr std::int32_t kPeerBoardSpan = 4096;

// Which of the last moves command 40040 (the opponent's) or 40041 (the player's own) shows.
enum class LastMove : std::uint8_t { Opponents, Own };

// What became of a game handed to GameSession::loadGame.
enum class LoadOutcome : std::uint8_t {
    Loaded,
    Declined,  // the player answered No to the new-game question
    Refused,   // not now (network play, a tournament, a new game half done) or not a game
};

// Identifies the position a computer move is computed for. A move handed back with a ticket
// that no longer matches the game is dropped: the game was restarted, a move was taken back or
// replayed, or the players changed while the computer was thinking.
struct ComputerTicket {
    std::uint64_t serial = 0;
    std::int32_t ply = 0;
    board::Side side = board::Side::X;
};

// The one game the program plays: whose turn it is, who plays each side, the moves so far and
// whether the game is on. It owns every rule of play; windows, the network and the tournament
// are reached through narrow interfaces, and everything runs on the window thread. Its parts are
// defined by concern: play in game_session.cpp, the history in session_history.cpp, the players
// in session_players.cpp, the peer in session_peer.cpp and the clocks in session_clocks.cpp.
class GameSession {
public:
    GameSession(board::Board& board, GameView& view, Prompter& prompter, SessionSetup setup = {},
                TickSource tickSource = steadyTickMs);

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Without a network module no peer is connected; without a tournament module no tournament
    // runs. Both links must outlive the session or be detached with nullptr.
    void attachPeer(PeerLink* peer) { m_peer = peer; }
    void attachTournament(TournamentLink* tournament) { m_tournament = tournament; }
    // Called after who plays a side, the skill or the animation speed changed, by a command or
    // by the game itself (a tournament's swap, a loaded record, an engine given up), so that the
    // choices can be stored at once.
    void setSetupListener(std::function<void()> listener) { m_setupChanged = std::move(listener); }
    // Told whenever a clock starts or stops counting (GameClocks::setRunningListener).
    void setClockListener(std::function<void()> listener) {
        m_clocks.setRunningListener(std::move(listener));
    }

    // The field window has been created: set the menu and messages for a fresh run and post
    // the first New game, unless both sides are the computer.
    void start();

    // Commands. New game, Undo and Redo say who gave them: the player's are asked of the peer
    // while one is connected, the peer's and the agreed ones are not.
    void newGame(Origin origin = Origin::Player);
    void resetForNewGame();
    void undoMove(Origin origin = Origin::Player);
    void redoMove(Origin origin = Origin::Player);
    void showLastMove(LastMove which);
    void setPlayerKind(board::Side side, PlayerKind kind);
    void setSkill(ai::SkillLevel level);
    void setAnimationSpeed(std::uint8_t speed);
    // The options the Options dialog edits, taken as they are; the caller stores them.
    void setOptions(const GameOptions& options) { m_options = options; }
    // Esc: stops a game between two computers.
    void stopComputers();
    // A tournament's own changes: after each game the loser opens the next one, so the sides
    // swap although player changes are refused while it runs; and its first game waits for the
    // New game it asks for.
    void setTournamentSides(PlayerKind x, PlayerKind o);
    void stopForTournament();
    // Outside network play the player messages tell who plays each side: MsgXHuman for a side
    // a person plays, MsgXNetPlay (the other player) for one the computer plays; likewise for O.
    // Network play shows them by the sides of the two players instead.
    void showPlayerMessages();

    // While the window is minimised or a dialog stands over the game, neither side's clock
    // runs (unless a network game goes on, where the peer's clock must keep time); afterwards
    // the side to move's clock starts again if a game is being played.
    void pauseClocks();
    void resumeClocks();

    // The left button was released on `cell` without dragging the board. Places the local
    // player's mark when it is their turn and the cell is empty; after the end of a game it
    // shows again the message that tells the state.
    void clickCell(board::Move cell);

    // A move received from the network peer. Ignored unless a peer is connected, the game is
    // not stopped, it is the peer's turn, the cell is empty and the board can hold it within
    // kPeerBoardSpan.
    void playPeerMove(board::Move cell);
    // Network play has ended: the player kinds are in force again, so a computer to move moves.
    void resumeAfterPeer();

    // Hint: points at the cell the computer would choose for the side to move. Nothing happens
    // while no game runs, during a tournament or a network game. The search runs on the calling
    // thread.
    void showHint(ai::RandomSource& random);

    // The moves on the board in the order played, X first: the counted moves and, once the game
    // is won, the winning move as well. This is what a saved record holds.
    std::vector<board::Move> recordedMoves() const;
    // Replaces the game with a recorded one, as New game would replace it and after the same
    // question: both sides become Human, so that nobody answers the last move, and the moves
    // are placed without their animation, the last one shown as the latest and a winning one
    // as a win. Undo walks back through them and Redo forward again. Changes nothing unless the
    // whole game can be placed: distinct cells, no move after five in a row, within
    // kPeerBoardSpan.
    LoadOutcome loadGame(std::span<const board::Move> moves);

    // What the computer's opening rules need to know of this game.
    ai::GameProgress progress() const { return {m_moves.top(), m_moves.at(0)}; }

    // The computer move for the current position, to be taken when the view is woken.
    ComputerTicket computerTicket() const;
    // Places a move the computer computed for `ticket`. Returns false, and changes nothing, when
    // the game has moved on since or the cell is not empty.
    bool placeComputerMove(const ComputerTicket& ticket, board::Move cell);

    // Whether the person at this computer may place the next mark.
    bool isLocalTurn() const;

    // Whether the advisor's mark follows the pointer at all, and whether it shows on a cell: an
    // empty cell, while the local player is to move in a running game with the Advisor on.
    bool tracksHoverMark() const { return m_state == GameState::Playing && m_options.advisor; }
    bool showsHoverMarkOn(board::Move cell) const {
        return tracksHoverMark() && isLocalTurn() &&
               m_board.cellAt(cell.x, cell.y) == board::CellValue::Empty;
    }

    // Whether a repaint of the field shows the danger marks: the option is on, a human is to
    // move in a running game and no tournament runs.
    bool dangerMarksOnPaint() const {
        return dangerMarksAllowed() && m_state == GameState::Playing &&
               playerKind(m_sideToMove) == PlayerKind::Human;
    }

    // Whether the danger marks belong on the field now: the option is on, no tournament runs
    // and a game is being played.
    bool dangerMarksShown() const { return dangerMarksAllowed() && m_state == GameState::Playing; }

    // A new game has cleared the board and its reset has not run yet.
    bool resetPending() const { return m_resetPending; }

    GameState state() const { return m_state; }
    board::Side sideToMove() const { return m_sideToMove; }
    PlayerKind playerKind(board::Side side) const { return m_playerKinds[board::sideIndex(side)]; }
    ai::SkillLevel skill() const { return m_skill; }
    const MoveHistory& moves() const { return m_moves; }
    const board::VictoryRecord& victory() const { return m_victory; }
    const board::Board& board() const { return m_board; }
    bool silentNewGame() const { return m_silentNewGame; }
    bool peerConnected() const { return m_peer && m_peer->connected(); }
    bool tournamentRuns() const { return m_tournament && m_tournament->tournamentRuns(); }

    const GameOptions& options() const { return m_options; }
    const GameClocks& clocks() const { return m_clocks; }

private:
    enum class MoveSource : std::uint8_t { Live, Replay };

    void makeMove(board::Move cell, MoveSource source);
    void retireComputerTurn();
    void endGame(board::Move cell, board::Side winner);
    void afterLocalMove();
    void afterComputerMove();

    PlayerKind kindAtPly(std::int32_t ply) const {
        return m_playerKinds[board::sideIndex(board::sideAtPly(ply))];
    }
    bool bothComputers() const;
    bool anyComputer() const;
    bool dangerMarksAllowed() const { return m_options.showDanger && !tournamentRuns(); }
    bool confirmHistoryChange(Question tournamentQuestion, PeerAction action, Origin origin);
    bool askPeer(PeerAction action);
    bool ask(Question question);
    void stopClock(int index);
    void showStrengthMessage();
    void setUndoAvailable(bool available);
    void setRedoAvailable(bool available);
    // Every change of the game's state goes through here, which tells whether a hint can act.
    void enterState(GameState state);
    void setupChanged() const {
        if (m_setupChanged) {
            m_setupChanged();
        }
    }

    board::Board& m_board;
    GameView& m_view;
    Prompter& m_prompter;
    PeerLink* m_peer = nullptr;
    TournamentLink* m_tournament = nullptr;
    std::function<void()> m_setupChanged;

    GameState m_state = GameState::Stopped;
    board::Side m_sideToMove = board::Side::X;
    std::array<PlayerKind, 2> m_playerKinds;
    ai::SkillLevel m_skill;
    GameOptions m_options;
    MoveHistory m_moves;
    board::VictoryRecord m_victory;
    GameClocks m_clocks;
    bool m_silentNewGame = true;
    bool m_resetPending = false;
    // Changes with every move, undo, redo, new game and stop, so that a computer move computed
    // for an earlier position is recognised.
    std::uint64_t m_positionSerial = 0;
};

}  // namespace tessarine::game
