/*
 * Maps each feedback event, with the current switches, to an entry through fieldEventSound or
 * windowlessEventSound, and plays it only when one comes back.
 */
#include "sound/sound_feedback.h"

#include "sound/feedback_sound.h"

namespace tessarine::sound {

void SoundFeedback::onFieldEvent(const game::GameSession& session, settings::FeedbackEvent event) {
    if (const auto entry = fieldEventSound(session, event, m_switches)) {
        m_player.play(*entry);
    }
}

void SoundFeedback::onWindowlessEvent(settings::FeedbackEvent event) {
    if (const auto entry = windowlessEventSound(event, m_switches)) {
        m_player.play(*entry);
    }
}

}  // namespace tessarine::sound
