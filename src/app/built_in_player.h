#pragma once

#include <memory>

#include "ai/random_source.h"
#include "app/computer_player.h"
#include "app/window_thread.h"
#include "game/computer_turn.h"

namespace tessarine::app {

// The game's own levels as a computer player: the search runs on the computer's thread
// (ComputerTurn) and its answer comes back through the window thread's queue.
class BuiltInPlayer final : public ComputerPlayer {
public:
    BuiltInPlayer(WindowThread& thread, ai::RandomSource& random);
    // The search under way is finished first; its answer is dropped.
    ~BuiltInPlayer() override;

    bool playsSide(board::Side) const override { return true; }
    void think(const game::ComputerRequest& request, Answer answer) override;
    void withdraw() override { m_turn.withdraw(); }

private:
    // The answer of the newest request; read and written on the window thread only.
    Answer m_answer;
    // Answers queued for the window thread check it, so that none arrives after the player.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    game::ComputerTurn m_turn;  // last: its thread is joined before the rest goes
};

}  // namespace tessarine::app
