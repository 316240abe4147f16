#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "skin/memory_image.h"
#include "sound/sound_entry.h"

namespace tessarine::sound {

// The name the sound archive has in every folder it is looked for in.
inline constexpr std::string_view kSoundArchiveName = "Quorlin.snd";

// The game's sounds held in memory: for each entry the WAV file image from the sound archive,
// or none. Loaded once at start-up, so that playing a sound never touches the disk.
class SoundBank {
public:
    // Replaces every entry with its member of the archive. An entry whose member is missing,
    // cannot be read or is not a WAV file that readWav accepts is left silent; so is every
    // entry when the archive cannot be opened. Nothing is reported: the game plays on without.
    void loadSounds(const std::filesystem::path& archive);

    // Silences every entry and gives its memory back.
    void freeSounds();

    bool has(SoundEntry entry) const { return m_images[soundIndex(entry)].has_value(); }

    // The entry's WAV file image; empty when the entry is silent.
    std::span<const std::uint8_t> image(SoundEntry entry) const {
        const auto& held = m_images[soundIndex(entry)];
        return held ? held->bytes() : std::span<const std::uint8_t>{};
    }

private:
    std::array<std::optional<skin::MemoryImage>, kSoundEntryCount> m_images;
};

}  // namespace tessarine::sound
