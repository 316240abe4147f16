#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "sound/sound_bank.h"
#include "sound/sound_player.h"

namespace tessarine::sound {

// An SdlSoundPlayer that lives on a thread of its own, so that the window thread never waits
// for the sound system: not for its start (which, without a device, can take a tenth of a
// second to give up), nor for the device to open again after a pause. The device is closed a
// short while after the last sound ends, so that a game waiting for the player wakes nothing
// of SDL's; the thread then sleeps until the next sound.
//
// Until the device is ready the player is silent; a sound asked for meanwhile is not heard.
// Play, stop and destroy it on the window thread: a call only leaves a request for the thread.
class BackgroundSoundPlayer final : public SoundPlayer {
public:
    // Long enough that a move's sound and the reply's keep one device open, short enough that
    // a player who thinks leaves the process asleep.
    static constexpr std::chrono::milliseconds kDefaultLinger{1500};

    // Silent until open() has been called and has finished. The bank is read on the player's
    // thread: keep it unchanged until ready() or destruction.
    explicit BackgroundSoundPlayer(const SoundBank& bank,
                                   std::chrono::milliseconds linger = kDefaultLinger)
        : m_bank(bank), m_linger(linger) {}
    // Ends the thread, closing the device; waits for an opening under way.
    ~BackgroundSoundPlayer() override;

    BackgroundSoundPlayer(const BackgroundSoundPlayer&) = delete;
    BackgroundSoundPlayer& operator=(const BackgroundSoundPlayer&) = delete;

    // Starts the thread, which opens the device; a second call does nothing.
    void open();

    void play(SoundEntry entry) override;
    void stop() override;

    // Whether the opening has ended, with a device or without one.
    bool ready() const { return m_ready.load(std::memory_order_acquire); }
    // Whether a device opened: the player can be heard, although the device may be closed
    // while nothing plays.
    bool hasDevice() const { return ready() && m_hasDevice.load(std::memory_order_acquire); }
    // Whether the device is open at this moment.
    bool isAwake() const { return m_awake.load(std::memory_order_acquire); }

    // For tests: called on the player's thread when it has decided to close the device, just
    // before it does. Set before open().
    std::function<void()> onClosing;

private:
    struct Request {
        bool play = false;
        SoundEntry entry{};
    };

    void run();
    void ask(Request request);

    const SoundBank& m_bank;
    const std::chrono::milliseconds m_linger;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_hasDevice{false};
    std::atomic<bool> m_awake{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Only the latest request counts: a sound cuts off the one before, and so does stop().
    std::optional<Request> m_request;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace tessarine::sound
