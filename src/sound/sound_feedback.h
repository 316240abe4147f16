#pragma once

#include "game/game_session.h"
#include "settings/feedback_event.h"
#include "settings/sound_switches.h"
#include "sound/sound_player.h"

namespace tessarine::sound {

// Plays the sound of each feedback event through the player, as the switches allow. An event
// without a sound leaves the sound playing alone.
class SoundFeedback {
public:
    // The player must outlive this object.
    SoundFeedback(SoundPlayer& player, const settings::SoundSwitches& switches)
        : m_player(player), m_switches(switches) {}

    void setSwitches(const settings::SoundSwitches& switches) { m_switches = switches; }
    const settings::SoundSwitches& switches() const { return m_switches; }

    // An event of the field window, after the session has taken it in.
    void onFieldEvent(const game::GameSession& session, settings::FeedbackEvent event);
    // An event raised without a window.
    void onWindowlessEvent(settings::FeedbackEvent event);

private:
    SoundPlayer& m_player;
    settings::SoundSwitches m_switches;
};

}  // namespace tessarine::sound
