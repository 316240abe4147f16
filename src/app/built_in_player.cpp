#include "app/built_in_player.h"

#include <utility>

namespace tessarine::app {

BuiltInPlayer::BuiltInPlayer(WindowThread& thread, ai::RandomSource& random)
    : m_turn(
          [this, &thread, alive = std::weak_ptr<int>(m_alive)](const game::ComputerAnswer& answer) {
              // Back to the window thread; dropped there if the player is gone by then.
              thread.post([this, alive, answer] {
                  if (alive.lock() && m_answer) {
                      m_answer(answer);
                  }
              });
          },
          random) {}

BuiltInPlayer::~BuiltInPlayer() = default;

void BuiltInPlayer::think(const game::ComputerRequest& request, Answer answer) {
    m_answer = std::move(answer);
    m_turn.wake(request);
}

}  // namespace tessarine::app
