/*
 * Runs the computer's moves on one worker thread. wake and withdraw set or clear the single
 * pending request under the mutex and raise the abandon flag; run takes the request, chooses,
 * hands the answer to the sink, then ponders until the flag is raised again.
 */
#include "game/computer_turn.h"

#include <utility>

namespace tessarine::game {

ComputerRequest makeComputerRequest(const GameSession& session) {
    ComputerRequest request;
    request.ticket = session.computerTicket();
    request.board = session.board();
    // Taken from the ticket, so the position's side and the ticket always agree.
    request.side = request.ticket.side;
    request.skill = session.skill();
    request.progress = session.progress();
    request.masterTime = std::chrono::milliseconds(session.options().masterMoveMs);
    return request;
}

ComputerTurn::ComputerTurn(AnswerSink sink, ai::RandomSource& random)
    : m_sink(std::move(sink)), m_chooser(random), m_thread([this] { run(); }) {}

ComputerTurn::~ComputerTurn() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Set together with stopping, so a search or ponder under way ends and the join need not
        // wait out its time.
        m_abandon = true;
    }
    m_woken.notify_one();
    m_thread.join();
}

void ComputerTurn::wake(ComputerRequest request) {
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(request);
        m_abandon = true;
    }
    m_woken.notify_one();
}

void ComputerTurn::withdraw() {
    std::lock_guard lock(m_mutex);
    m_pending.reset();
    m_abandon = true;
}

void ComputerTurn::run() {
    for (;;) {
        ComputerRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_woken.wait(lock, [this] { return m_stopping || m_pending.has_value(); });
            // Checked before the pending request, so a request still waiting at shutdown is
            // dropped.
            if (m_stopping) {
                return;
            }
            request = std::move(*m_pending);
            m_pending.reset();
            // Cleared under the lock as the request is taken, so any later wake or withdraw
            // abandons this very search.
            m_abandon = false;
        }
        const board::Move cell = m_chooser.choose(request, &m_abandon);
        m_sink({request.ticket, cell});
        // A wake-up or a withdrawal since the request was taken has set the flag, so the
        // thinking on the opponent's time never delays the next request.
        m_chooser.ponder(request, cell, &m_abandon);
    }
}

}  // namespace tessarine::game
