#pragma once

#include "sound/sound_entry.h"

namespace tessarine::sound {

// Plays the game's sounds. Both calls return at once; the sound goes on playing by itself.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts the entry's sound, cutting off the one playing. A silent entry changes nothing.
    virtual void play(SoundEntry entry) = 0;
    // Cuts off the sound playing, if any.
    virtual void stop() = 0;
};

}  // namespace tessarine::sound
