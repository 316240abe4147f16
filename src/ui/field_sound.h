#pragma once

#include "sound/sound_entry.h"
#include "vocabulary/feedback_event.h"

namespace tessarine::ui {

// What the player hears of the field: its feedback events and the sounds the core chose for
// them.
class FieldSound {
public:
    virtual ~FieldSound() = default;

    // A feedback event; its sound and pointer arrive through their own calls.
    virtual void feedback(settings::FeedbackEvent event) = 0;
    // A sound, asynchronously; a new one cuts off the one playing.
    virtual void playSound(sound::SoundEntry sound) = 0;
};

}  // namespace tessarine::ui
