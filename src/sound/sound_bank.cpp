#include "sound/sound_bank.h"

#include <optional>

#include "skin/archive.h"
#include "sound/wav_image.h"

namespace tessarine::sound {

void SoundBank::loadSounds(const std::filesystem::path& archive) {
    freeSounds();
    if (!skin::LoadArchiveLibrary()) {
        return;
    }
    // Opened once for all the sounds.
    if (const std::optional<skin::OpenArchive> sounds = skin::OpenArchive::open(archive)) {
        for (const SoundEntry entry : kAllSoundEntries) {
            auto image = sounds->extract(soundMemberName(entry));
            // A member that could never be played is dropped here, so that an entry the bank
            // holds is one a player can use.
            if (image && readWav(image->bytes())) {
                m_images[soundIndex(entry)] = std::move(image);
            }
        }
    }
    skin::ReleaseArchiveLibrary();
}

void SoundBank::freeSounds() {
    for (auto& image : m_images) {
        image.reset();
    }
}

}  // namespace tessarine::sound
