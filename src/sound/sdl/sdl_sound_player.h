#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sound/sound_bank.h"
#include "sound/sound_entry.h"
#include "sound/sound_player.h"

namespace tessarine::sound {

// Plays the bank's sounds through SDL audio: one output device, opened at construction in the
// format of the first sound the bank holds, with every sound converted to it once, up front,
// so that playing one only hands its samples over. Without SDL audio or a device every call is
// silent. Construct, use and destroy it on the window thread only.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // The bank is read here and not kept: it may be freed or reloaded afterwards, and a
    // reloaded bank needs a new player to be heard.
    explicit SdlSoundPlayer(const SoundBank& bank);
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(SoundEntry entry) override;
    void stop() override;

    // Whether a device is open; when not, the player stays silent for its whole life.
    bool isOpen() const { return m_device != 0; }

private:
    bool m_audioStarted = false;
    std::uint32_t m_device = 0;  // an SDL_AudioDeviceID; 0 when none is open
    // Each entry's samples in the device's format; empty for a silent entry.
    std::array<std::vector<std::uint8_t>, kSoundEntryCount> m_samples;
};

}  // namespace tessarine::sound
