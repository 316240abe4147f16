#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "skin/byte_writer.h"

namespace tessarine::sound::test {

using Bytes = std::vector<std::uint8_t>;

// One chunk of a hand-built RIFF file. `claimedSize` overrides the size written in its header,
// and an odd-sized body gets its pad byte unless `pad` is false.
struct WavChunk {
    WavChunk(std::string chunkTag, Bytes chunkBody,
             std::optional<std::uint32_t> claimed = std::nullopt, bool padOdd = true)
        : tag(std::move(chunkTag)), body(std::move(chunkBody)), claimedSize(claimed), pad(padOdd) {}

    std::string tag;
    Bytes body;
    std::optional<std::uint32_t> claimedSize;
    bool pad;
};

inline Bytes fmtBody(std::uint16_t formatTag, std::uint16_t channels, std::uint32_t sampleRate,
                     std::uint16_t bits) {
    skin::test::ByteWriter w;
    const unsigned blockAlign = channels * bits / 8u;
    w.u16(formatTag);
    w.u16(channels);
    w.u32(sampleRate);
    w.u32(sampleRate * blockAlign);
    w.u16(blockAlign);
    w.u16(bits);
    return w.data();
}

// A RIFF/WAVE file of the chunks in order. The RIFF size is the true one unless given.
inline Bytes riffWave(const std::vector<WavChunk>& chunks,
                      std::optional<std::uint32_t> riffSize = std::nullopt) {
    skin::test::ByteWriter w;
    w.tag("RIFF");
    w.u32(0);
    w.tag("WAVE");
    for (const WavChunk& chunk : chunks) {
        w.tag(chunk.tag);
        w.u32(chunk.claimedSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        w.bytes(chunk.body);
        if (chunk.pad && chunk.body.size() % 2 == 1) {
            w.u8(0);
        }
    }
    w.patchU32(4, riffSize.value_or(static_cast<std::uint32_t>(w.size() - 8)));
    return w.data();
}

// A plain PCM file: "fmt " then "data".
inline Bytes pcmWav(std::uint16_t channels, std::uint32_t sampleRate, std::uint16_t bits,
                    const Bytes& samples) {
    return riffWave({{"fmt ", fmtBody(1, channels, sampleRate, bits)}, {"data", samples}});
}

// Distinct sample bytes, so that a test sees which sound it got and that none was cut.
inline Bytes rampSamples(std::size_t count, std::uint8_t seed) {
    Bytes samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return samples;
}

}  // namespace tessarine::sound::test
