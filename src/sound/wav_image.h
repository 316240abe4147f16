#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessarine::sound {

// The PCM data of one sound is refused beyond this size: the longest of the game's sounds is a
// few tens of kilobytes, and a file may claim anything.
inline constexpr std::uint32_t kMaxWavDataBytes = std::uint32_t{16} << 20;

// Sample rates outside this range are not sound anyone would play; they are refused so that a
// device is never asked for them.
inline constexpr std::uint32_t kMinWavSampleRate = 1000;
inline constexpr std::uint32_t kMaxWavSampleRate = 384000;

struct WavFormat {
    std::uint16_t channels = 0;       // 1 or 2
    std::uint32_t sampleRate = 0;     // frames per second
    std::uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)

    std::uint32_t frameBytes() const { return std::uint32_t{channels} * bitsPerSample / 8; }
    friend bool operator==(const WavFormat&, const WavFormat&) = default;
};

struct WavSound {
    WavFormat format;
    std::vector<std::uint8_t> samples;  // whole frames, interleaved, as stored in the file
};

// Reads a RIFF/WAVE file image of uncompressed PCM, 8 or 16 bits, mono or stereo. Chunks other
// than "fmt " and "data" are skipped. None for anything else, for a file shorter than its sizes
// claim, for data beyond kMaxWavDataBytes and for a sound without a single whole frame; a
// partial frame at the end of the data is dropped.
std::optional<WavSound> readWav(std::span<const std::uint8_t> image);

}  // namespace tessarine::sound
