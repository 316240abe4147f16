#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "vocabulary/skill_level.h"
#include "vocabulary/skin_message.h"

namespace tessarine::game {

// The message that tells whose turn ply `ply` is.
skin::SkinMessage sideToMoveMessage(std::int32_t ply);

// The message that tells who won; `state` is XWon or OWon.
skin::SkinMessage winMessage(GameState state);

// The message that tells the computer's strength.
skin::SkinMessage strengthMessage(ai::SkillLevel skill);

}  // namespace tessarine::game
