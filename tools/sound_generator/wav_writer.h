#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessarine::assets {

// The one format the game's sounds use: 16-bit PCM, one channel, 22050 samples per second.
inline constexpr int kSampleRate = 22050;

// A complete RIFF/WAVE file image of the samples (each -1.0 to 1.0, clipped outside).
std::vector<std::uint8_t> encodeWav(std::span<const float> samples);

}  // namespace tessarine::assets
