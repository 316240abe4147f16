#pragma once

#include <string>

#include "game/game_options.h"
#include "game/game_session.h"
#include "settings/sound_switches.h"
#include "ui/options_dialog_state.h"

namespace tessarine::app {

// Whether two computers play each other now; the skin cannot change under them.
bool computersPlaying(const game::GameSession& session);

// What the Options dialog opens with: the game's options, who plays and the skill as they stand,
// the player's sounds, the mini map as it was before the dialog and the skin in use.
ui::OptionsStart optionsStart(const game::GameSession& session,
                              const settings::SoundSwitches& sounds, bool miniMapShown,
                              bool miniMapDocked, std::string skinName);

// The options an accepted dialog hands the game at once: the advisor, the two questions and the
// danger marks. Everything else it changes goes through commands, or belongs to the program.
void takeAcceptedOptions(const ui::OptionsAccepted& chosen, game::GameOptions& options);

}  // namespace tessarine::app
