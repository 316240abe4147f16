#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sound/sound_bank.h"
#include "sound/sound_entry.h"
#include "sound/sound_player.h"

namespace tessarine::sound {

struct SdlAudioCalls;

// Plays the bank's sounds through SDL audio: one output device, opened at construction in the
// format of the first sound the bank holds, with every sound converted to it once, up front,
// so that playing one only hands its samples over. Without SDL audio or a device at
// construction every call is silent. Construct, use and destroy it on one thread.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // The bank is read here and not kept: it may be freed or reloaded afterwards, and a
    // reloaded bank needs a new player to be heard.
    explicit SdlSoundPlayer(const SoundBank& bank);
    ~SdlSoundPlayer() override;

    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Opens the device again first if close() let it go.
    void play(SoundEntry entry) override;
    void stop() override;

    // Lets go of the device and of SDL's sound system: their threads wake the process many
    // times a second even when nothing plays, and nothing of them is left running. The next
    // play() opens them again.
    void close();

    // Whether a device opened at construction; when not, the player stays silent for its
    // whole life.
    bool hasDevice() const { return m_format.freq != 0; }
    // Whether the device is open now.
    bool isOpen() const { return m_device != 0; }
    // How long the sound handed over goes on playing, in milliseconds; 0 once the device has
    // taken all of it.
    std::uint32_t msLeft() const;

private:
    bool openDevice();

    // The device's format, the first sound's; a rate of 0 when no device opened.
    struct Format {
        int freq = 0;
        std::uint16_t sdlFormat = 0;
        std::uint8_t channels = 0;
    };
    Format m_format;
    const SdlAudioCalls* m_sdl = nullptr;  // set whenever a device was wanted
    bool m_audioStarted = false;
    std::uint32_t m_device = 0;  // an SDL_AudioDeviceID; 0 when none is open
    // Each entry's samples in the device's format; empty for a silent entry.
    std::array<std::vector<std::uint8_t>, kSoundEntryCount> m_samples;
};

}  // namespace tessarine::sound
