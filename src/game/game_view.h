#pragma once

#include <cstdint>

#include "board/cell_value.h"
#include "board/move.h"
#include "game/status_view.h"
#include "vocabulary/commands.h"
#include "vocabulary/feedback_event.h"

namespace tessarine::game {

// How a past move is drawn: the very latest move, the one before it, or any older one.
enum class MarkLook : std::uint8_t { Resting, MostRecent, Latest };

// What happened in the game that the controls around the field follow. The session reports it
// in the game's own terms; the field's presenter decides which context menu items and skin
// buttons that enables or grays (ui/game_event_controls.h).
enum class GameEvent : std::uint8_t {
    Opened,            // a fresh run: no last move to show yet, and no tournament runs
    LastMovesGone,     // a new game: neither side's last move can be shown
    FirstMovePlayed,   // the opponent's last move can be shown
    SecondMovePlayed,  // the player's own last move can be shown as well
    UndoAvailable,
    UndoUnavailable,
    RedoAvailable,
    RedoUnavailable,
    // The computer answered: its move can be taken back and nothing is left to replay.
    ComputerMoved,
    // The peer moved: its move can be taken back, asked of the peer, and nothing is left to
    // replay.
    PeerMoved,
    // A game is being played, outside a tournament and network play: a hint can be shown.
    HintAvailable,
    // No game is being played (before the first, after a win, between two stopped computers),
    // or a tournament or a peer forbids hints.
    HintUnavailable,
};

// Everything the game session asks of the windows around it. The session decides every rule and
// only tells the view what to show; the view never decides a rule. The desktop program draws
// with the skin; tests record the requests.
class GameView {
public:
    virtual ~GameView() = default;

    // The status shown around the field.
    virtual StatusView& status() = 0;

    // The field. drawPlacing brings the cell into view first, then plays the placing animation.
    virtual void drawPlacing(board::Move cell, board::Side side) = 0;
    virtual void drawPastMove(board::Move cell, board::Side side, MarkLook look) = 0;
    virtual void drawCell(board::Move cell, board::CellValue value) = 0;
    virtual void drawVictory() = 0;
    virtual void redrawField() = 0;
    // Puts the cell in the middle of the view and redraws the whole field.
    virtual void centerViewOn(board::Move cell) = 0;
    virtual void scrollIntoView(board::Move cell) = 0;
    virtual void pointerToCell(board::Move cell) = 0;
    virtual void forgetHoverCell() = 0;
    // Draws (show) or erases the marks on the cells where the opponent of `sideToMove` would win.
    virtual void drawDangerMarks(board::Side sideToMove, bool show) = 0;

    // The mini map.
    virtual void repaintMiniMap() = 0;
    virtual void repaintMiniMapCell(board::Move cell) = 0;
    virtual void centerMiniMapOnView() = 0;

    // The clock of side index 0 (X) or 1 (O), drawn with the given reading.
    virtual void drawClock(int index, std::uint32_t milliseconds) = 0;

    // Something happened that the context menu and the skin's buttons follow.
    virtual void report(GameEvent event) = 0;

    // Pointer shape and sound for an event on the field window.
    virtual void feedback(settings::FeedbackEvent event) = 0;

    // Queued work for the field window: a command, and the second half of New game.
    virtual void postCommand(Command command) = 0;
    virtual void postNewGameReset() = 0;

    // The computer is to move: compute a move for GameSession::computerTicket() off the window
    // thread and hand it back through GameSession::placeComputerMove.
    virtual void wakeComputer() = 0;
    // The computer's move asked for last is no longer wanted: the computer may stop thinking.
    virtual void withdrawComputer() = 0;
};

}  // namespace tessarine::game
