#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessarine::sound {

// The game's seven sounds, in the order of the sound archive's table.
enum class SoundEntry : std::uint8_t {
    Victory = 0,   // the human beat the computer
    Loss = 1,      // the computer won
    End = 2,       // a game between two humans or over the network ended
    XMove = 3,     // X placed a mark
    OMove = 4,     // O placed a mark
    Button = 5,    // a skin button was pressed
    Champion = 6,  // a new champion was announced
};

inline constexpr std::size_t kSoundEntryCount = 7;

inline constexpr std::array<SoundEntry, kSoundEntryCount> kAllSoundEntries = {
    SoundEntry::Victory, SoundEntry::Loss,   SoundEntry::End,      SoundEntry::XMove,
    SoundEntry::OMove,   SoundEntry::Button, SoundEntry::Champion,
};

constexpr std::size_t soundIndex(SoundEntry entry) {
    return static_cast<std::size_t>(entry);
}

// The name of the entry's WAV file inside the sound archive.
constexpr std::string_view soundMemberName(SoundEntry entry) {
    constexpr std::array<std::string_view, kSoundEntryCount> names = {
        "Won.wav",   "Loss.wav",          "End.wav",         "XMove.wav",
        "OMove.wav", "ButtonPressed.wav", "NewChampion.wav",
    };
    return names[soundIndex(entry)];
}

}  // namespace tessarine::sound
