#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/cell_value.h"
#include "engine/engine_channel.h"
#include "engine/engine_driver.h"
#include "engine/engine_log.h"
#include "game/computer_turn.h"
#include "game/game_session.h"

namespace tessarine::engine {

// The position the session is in now, as an engine is asked to move in it.
EngineRequest makeEngineRequest(const game::GameSession& session);

// What the player is told when an engine is given up.
std::string givenUpMessage(board::Side side, const std::string& name, const std::string& reason);

// One side of the game played by an engine: a Computer side whose moves come from the engine
// instead of the built-in player. Its answers go to whoever asked, with the ticket of the
// position they were asked for, so that an answer for a position the game has left is dropped
// (GameSession::placeComputerMove). An engine that is given up hands its side to the person at
// the board; the game on the board stays as it is.
class EngineSeat {
public:
    struct Hooks {
        // The engine chose a move for the ticket.
        std::function<void(const game::ComputerAnswer& answer)> answered;
        // The engine was given up; the side is Human already.
        std::function<void(board::Side side, const std::string& message)> gaveUp;
    };

    EngineSeat(game::GameSession& session, board::Side side, EngineChannel& channel,
               EngineTimes times, EngineLog& log, Hooks hooks);

    board::Side side() const { return m_side; }
    // Asks the engine for its move in the session's position.
    void wake(std::uint32_t now) { m_driver.request(makeEngineRequest(m_session), now); }

    void lineArrived(const EngineLine& line, std::uint32_t now) { m_driver.lineArrived(line, now); }
    void ended(std::uint32_t now) { m_driver.ended(now); }
    void tick(std::uint32_t now) { m_driver.tick(now); }
    void close() { m_driver.close(); }

    const EngineDriver& driver() const { return m_driver; }

private:
    void gaveUp(const std::string& reason);

    game::GameSession& m_session;
    board::Side m_side;
    EngineLog& m_log;
    Hooks m_hooks;
    EngineDriver m_driver;
};

}  // namespace tessarine::engine
