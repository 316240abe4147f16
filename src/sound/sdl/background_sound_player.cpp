#include "sound/sdl/background_sound_player.h"

#include <memory>
#include <utility>

#include "sound/sdl/sdl_audio_calls.h"
#include "sound/sdl/sdl_sound_player.h"

namespace tessarine::sound {

void BackgroundSoundPlayer::open() {
    if (m_thread.joinable()) {
        return;
    }
    m_thread = std::thread([this] { run(); });
}

BackgroundSoundPlayer::~BackgroundSoundPlayer() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void BackgroundSoundPlayer::play(SoundEntry entry) {
    ask({true, entry});
}

void BackgroundSoundPlayer::stop() {
    ask({false, {}});
}

void BackgroundSoundPlayer::ask(Request request) {
    if (!hasDevice()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_request = request;
    }
    m_wake.notify_one();
}

// The thread takes each request as it comes and counts the time from the end of the last
// sound; when the linger has passed with nothing new, it closes the device and waits for the
// next request without a time limit. A request left while the device closes is found when the
// closing ends: the device opens again for it.
void BackgroundSoundPlayer::run() {
    using Clock = std::chrono::steady_clock;
    auto player = std::make_unique<SdlSoundPlayer>(m_bank);
    m_hasDevice.store(player->hasDevice(), std::memory_order_release);
    m_awake.store(player->isOpen(), std::memory_order_release);
    m_ready.store(true, std::memory_order_release);

    // When the device closes unless a request comes first; never while it is closed.
    constexpr Clock::time_point kNever = Clock::time_point::max();
    Clock::time_point closeAt = player->isOpen() ? Clock::now() + m_linger : kNever;
    std::unique_lock lock(m_mutex);
    const auto woken = [this] { return m_ending || m_request.has_value(); };
    while (true) {
        if (closeAt == kNever) {
            m_wake.wait(lock, woken);
        } else {
            m_wake.wait_until(lock, closeAt, woken);
        }
        if (m_ending) {
            break;
        }
        const std::optional<Request> request = std::exchange(m_request, std::nullopt);
        lock.unlock();
        if (request) {
            if (request->play) {
                player->play(request->entry);
            } else {
                player->stop();
            }
        } else if (player->msLeft() == 0) {
            if (onClosing) {
                onClosing();
            }
            player->close();
        }
        // Still playing (the device may run late): wait for the end again.
        closeAt = player->isOpen()
                      ? Clock::now() + std::chrono::milliseconds(player->msLeft()) + m_linger
                      : kNever;
        m_awake.store(player->isOpen(), std::memory_order_release);
        lock.lock();
    }
    lock.unlock();
    player.reset();
    m_awake.store(false, std::memory_order_release);
    // SDL keeps per-thread data (its error text) that only its own threads give back.
    if (const SdlAudioCalls* sdl = loadedSdlAudioCalls()) {
        sdl->tlsCleanup();
    }
}

}  // namespace tessarine::sound
