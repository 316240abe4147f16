#pragma once

#include <optional>

#include "game/game_session.h"
#include "settings/sound_switches.h"
#include "sound/sound_entry.h"
#include "vocabulary/feedback_event.h"

namespace tessarine::sound {

// The sound a feedback event of the field window plays, the session being in the state the
// event left it in. Only a placed mark sounds, and never between two computers: the move of the
// side that just moved while the game goes on; at its end the end sound between two humans or
// over the network, otherwise the victory sound when a human won and the loss sound when the
// computer did. None when the switches silence it.
std::optional<SoundEntry> fieldEventSound(const game::GameSession& session,
                                          settings::FeedbackEvent event,
                                          const settings::SoundSwitches& switches);

// The sound of an event raised without a window: a pressed skin button or a new champion.
std::optional<SoundEntry> windowlessEventSound(settings::FeedbackEvent event,
                                               const settings::SoundSwitches& switches);

}  // namespace tessarine::sound
