#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/move.h"
#include "game/game_session.h"
#include "vocabulary/skill_level.h"

namespace tessarine::game {

// Everything the computer needs to choose a move, copied on the window thread when it is woken,
// so that the search never reads the live board.
struct ComputerRequest {
    ComputerTicket ticket;
    board::Board board;
    board::Side side = board::Side::X;
    ai::SkillLevel skill = ai::SkillLevel::Easy;
    ai::GameProgress progress;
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
class ComputerTurn {
public:
    using AnswerSink = std::function<void(const ComputerAnswer&)>;

    ComputerTurn(AnswerSink sink, ai::RandomSource& random);
    // Stops the thread; a search under way is finished first and its answer still delivered.
    ~ComputerTurn();

    ComputerTurn(const ComputerTurn&) = delete;
    ComputerTurn& operator=(const ComputerTurn&) = delete;

    void wake(ComputerRequest request);

private:
    void run();

    AnswerSink m_sink;
    ai::RandomSource& m_random;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::optional<ComputerRequest> m_pending;
    bool m_stopping = false;
    std::thread m_thread;  // last, so that it starts after everything it uses
};

}  // namespace tessarine::game
