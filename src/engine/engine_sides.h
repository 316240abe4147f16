#pragma once

#include <vector>

#include "board/move.h"
#include "game/game_session.h"
#include "settings/engine_settings.h"
#include "vocabulary/commands.h"

namespace tessarine::engine {

// Whether the engine plays `side` now: chosen for it, the side is the computer's, and no
// tournament runs (a tournament is played against the game's own computer).
bool enginePlaysSide(const settings::EngineSettings& settings, const game::GameSession& session,
                     board::Side side);

// The commands that carry out a new choice of engines: a side given to the engine that a person
// plays now becomes the computer's, so that the engine takes it.
std::vector<game::Command> commandsForEngineChoice(const settings::EngineSettings& settings,
                                                   const game::GameSession& session);

}  // namespace tessarine::engine
