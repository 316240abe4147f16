#include "game/computer_turn.h"

#include <utility>

namespace tessarine::game {

ComputerRequest makeComputerRequest(const GameSession& session) {
    const ComputerTicket ticket = session.computerTicket();
    return {ticket, session.board(), ticket.side, session.skill(), session.progress()};
}

ComputerTurn::ComputerTurn(AnswerSink sink, ai::RandomSource& random)
    : m_sink(std::move(sink)), m_random(random), m_thread([this] { run(); }) {}

ComputerTurn::~ComputerTurn() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_woken.notify_one();
    m_thread.join();
}

void ComputerTurn::wake(ComputerRequest request) {
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(request);
    }
    m_woken.notify_one();
}

void ComputerTurn::run() {
    for (;;) {
        ComputerRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_woken.wait(lock, [this] { return m_stopping || m_pending.has_value(); });
            if (m_stopping) {
                return;
            }
            request = std::move(*m_pending);
            m_pending.reset();
        }
        const board::Move cell = ai::chooseComputerMove(request.board, request.side, request.skill,
                                                        request.progress, m_random);
        m_sink({request.ticket, cell});
    }
}

}  // namespace tessarine::game
