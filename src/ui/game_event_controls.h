#pragma once

#include "game/controls_view.h"
#include "game/game_view.h"

namespace tessarine::ui {

// Sets the context menu items and the skin's button groups that follow a game event, in the
// order the player sees them change.
void showGameEvent(game::GameEvent event, game::ControlsView& controls);

}  // namespace tessarine::ui
