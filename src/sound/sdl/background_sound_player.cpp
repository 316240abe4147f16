#include "sound/sdl/background_sound_player.h"

#include <SDL.h>

namespace tessarine::sound {

void BackgroundSoundPlayer::open() {
    if (m_opening.joinable() || ready()) {
        return;
    }
    m_opening = std::thread([this] {
        m_player = std::make_unique<SdlSoundPlayer>(m_bank);
        // SDL keeps per-thread data (its error text) that only its own threads give back.
        SDL_TLSCleanup();
        m_ready.store(true, std::memory_order_release);
    });
}

BackgroundSoundPlayer::~BackgroundSoundPlayer() {
    if (m_opening.joinable()) {
        m_opening.join();
    }
}

void BackgroundSoundPlayer::play(SoundEntry entry) {
    if (ready()) {
        m_player->play(entry);
    }
}

void BackgroundSoundPlayer::stop() {
    if (ready()) {
        m_player->stop();
    }
}

}  // namespace tessarine::sound
