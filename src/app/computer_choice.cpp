/*
 * Hands each computer turn to the engine when it plays the side to move, otherwise to the game's
 * own player; withdrawing reaches both.
 */
#include "app/computer_choice.h"

#include <utility>

namespace tessarine::app {

void ComputerChoice::think(const game::ComputerRequest& request, Answer answer) {
    if (m_engine && m_engine->playsSide(request.side)) {
        m_engine->think(request, std::move(answer));
        return;
    }
    m_builtIn.think(request, std::move(answer));
}

void ComputerChoice::withdraw() {
    m_builtIn.withdraw();
    if (m_engine) {
        m_engine->withdraw();
    }
}

}  // namespace tessarine::app
