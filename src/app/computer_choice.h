#pragma once

#include "app/computer_player.h"

namespace tessarine::app {

// Who answers the computer's turn: the engine when one is chosen for the side to move (the
// master or another program), otherwise the game's own player.
class ComputerChoice final : public ComputerPlayer {
public:
    explicit ComputerChoice(ComputerPlayer& builtIn) : m_builtIn(builtIn) {}

    // The engines; null leaves every turn to the game's own player.
    void setEngine(ComputerPlayer* engine) { m_engine = engine; }

    bool playsSide(board::Side) const override { return true; }
    void think(const game::ComputerRequest& request, Answer answer) override;
    void withdraw() override;

private:
    ComputerPlayer& m_builtIn;
    ComputerPlayer* m_engine = nullptr;
};

}  // namespace tessarine::app
