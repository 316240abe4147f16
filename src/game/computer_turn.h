#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "ai/random_source.h"
#include "board/move.h"
#include "game/computer_chooser.h"
#include "game/game_session.h"

namespace tessarine::game {

// Everything the computer needs to choose a move, copied on the window thread when it is woken,
// so that the search never reads the live board.
struct ComputerRequest : ComputerPosition {
    ComputerTicket ticket;
};

struct ComputerAnswer {
    ComputerTicket ticket;
    board::Move cell;
};

// The request for the position the session is in now.
ComputerRequest makeComputerRequest(const GameSession& session);

// The computer's own thread. It waits until woken, chooses a move for the request and hands the
// answer to the sink, then waits again. One wake-up yields one computation: a request that
// arrives while another still waits replaces it, since only the newest position can still be
// played. The sink runs on the computer's thread; the front end passes the answer on to the
// window thread, where GameSession::placeComputerMove places it if the game has not moved on.
//
// Easy, Normal and Good answer in milliseconds. The Master searches for its whole time, so a
// wake-up or a withdrawal abandons a Master search under way: it answers at once with the best
// move found so far, which the session drops as stale. After answering, the Master goes on
// thinking on the opponent's time (ComputerChooser::ponder) until the next wake-up or
// withdrawal.
class ComputerTurn {
public:
    using AnswerSink = std::function<void(const ComputerAnswer&)>;

    ComputerTurn(AnswerSink sink, ai::RandomSource& random);
    // Stops the thread; a search under way is abandoned and its answer still delivered.
    ~ComputerTurn();

    ComputerTurn(const ComputerTurn&) = delete;
    ComputerTurn& operator=(const ComputerTurn&) = delete;

    void wake(ComputerRequest request);
    // The game moved on and no computer is to move: the request waiting is dropped and a
    // search under way is abandoned.
    void withdraw();

private:
    void run();

    AnswerSink m_sink;
    ComputerChooser m_chooser;  // used on the computer's thread only
    std::atomic<bool> m_abandon{false};
    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::optional<ComputerRequest> m_pending;
    bool m_stopping = false;
    std::thread m_thread;  // last, so that it starts after everything it uses
};

}  // namespace tessarine::game
