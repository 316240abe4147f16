#include "engine/engine_seat.h"

#include <utility>

#include "vocabulary/shown_text.h"

namespace tessarine::engine {

namespace {

std::string sideName(board::Side side) {
    return side == board::Side::X ? "X" : "O";
}

}  // namespace

EngineRequest makeEngineRequest(const game::GameSession& session) {
    EngineRequest request{session.computerTicket(), {}};
    const std::int32_t top = session.moves().top();
    request.moves.reserve(static_cast<std::size_t>(top));
    for (std::int32_t i = 0; i < top; ++i) {
        request.moves.push_back(session.moves().at(i));
    }
    return request;
}

std::string givenUpMessage(board::Side side, const std::string& name, const std::string& reason) {
    if (name.empty()) {
        return fillText(shownText(SHOWN_TEXT("Tessarine",
                                             "The engine playing %1 was stopped: %2. %1 is now "
                                             "played by a person; the game goes on.")),
                        {sideName(side), reason});
    }
    return fillText(shownText(SHOWN_TEXT("Tessarine",
                                         "The engine \"%3\" playing %1 was stopped: %2. %1 is now "
                                         "played by a person; the game goes on.")),
                    {sideName(side), reason, name});
}

EngineSeat::EngineSeat(game::GameSession& session, board::Side side, EngineChannel& channel,
                       EngineTimes times, EngineLog& log, Hooks hooks)
    : m_session(session),
      m_side(side),
      m_log(log),
      m_hooks(std::move(hooks)),
      m_driver(channel, times,
               {[this](const game::ComputerTicket& ticket, board::Move cell) {
                    m_hooks.answered(game::ComputerAnswer{ticket, cell});
                },
                [this](const std::string& reason) { gaveUp(reason); },
                [this](std::string_view line) {
                    m_log.add(sideName(m_side) + ": " + std::string(line));
                }}) {}

void EngineSeat::gaveUp(const std::string& reason) {
    const std::string message = givenUpMessage(m_side, m_driver.name(), reason);
    m_log.add(sideName(m_side) + ": " + message);
    m_session.setPlayerKind(m_side, game::PlayerKind::Human);
    if (m_hooks.gaveUp) {
        m_hooks.gaveUp(m_side, message);
    }
}

}  // namespace tessarine::engine
