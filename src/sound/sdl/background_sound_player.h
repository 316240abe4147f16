#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "sound/sdl/sdl_sound_player.h"
#include "sound/sound_bank.h"
#include "sound/sound_player.h"

namespace tessarine::sound {

// An SdlSoundPlayer opened on a thread of its own, so that the program's start never waits for
// the sound system (which, without a device, can take a tenth of a second to give up). Until the
// device is ready the player is silent; a sound asked for meanwhile is not heard. Play, stop and
// destroy it on the window thread; the device is used there only once the opening has finished.
class BackgroundSoundPlayer final : public SoundPlayer {
public:
    // Silent until open() has been called and has finished. The bank is read on the opening
    // thread: keep it unchanged until ready() or destruction.
    explicit BackgroundSoundPlayer(const SoundBank& bank) : m_bank(bank) {}
    // Waits for an opening to end, then closes the device.
    ~BackgroundSoundPlayer() override;

    BackgroundSoundPlayer(const BackgroundSoundPlayer&) = delete;
    BackgroundSoundPlayer& operator=(const BackgroundSoundPlayer&) = delete;

    // Starts opening the device; a second call does nothing.
    void open();

    void play(SoundEntry entry) override;
    void stop() override;

    // Whether the opening has ended, with a device or without one.
    bool ready() const { return m_ready.load(std::memory_order_acquire); }
    bool isOpen() const { return ready() && m_player && m_player->isOpen(); }

private:
    const SoundBank& m_bank;
    std::unique_ptr<SdlSoundPlayer> m_player;
    std::atomic<bool> m_ready{false};
    std::thread m_opening;
};

}  // namespace tessarine::sound
