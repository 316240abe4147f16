#include "sound/wav_image.h"

#include <cstddef>
#include <string_view>

namespace tessarine::sound {

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
constexpr std::uint16_t kFormatPcm = 1;

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{read16(bytes, at)} | (std::uint32_t{read16(bytes, at + 2)} << 16);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

std::optional<WavFormat> readFormat(std::span<const std::uint8_t> body) {
    if (body.size() < kPcmFormatBytes || read16(body, 0) != kFormatPcm) {
        return std::nullopt;
    }
    WavFormat format;
    format.channels = read16(body, 2);
    format.sampleRate = read32(body, 4);
    format.bitsPerSample = read16(body, 14);
    // The byte rate and block alignment follow from these three; a file that states them
    // wrongly is still played by what the three say.
    if ((format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) ||
        format.sampleRate < kMinWavSampleRate || format.sampleRate > kMaxWavSampleRate) {
        return std::nullopt;
    }
    return format;
}

}  // namespace

std::optional<WavSound> readWav(std::span<const std::uint8_t> image) {
    if (image.size() < 12 || !tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    // Bytes after the RIFF chunk are not part of the sound; a RIFF chunk longer than the file
    // means the file was cut short.
    const std::uint64_t riffEnd = std::uint64_t{read32(image, 4)} + kChunkHeaderBytes;
    if (riffEnd > image.size()) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> riff = image.first(static_cast<std::size_t>(riffEnd));

    std::optional<WavFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = 12;
    while (riff.size() - at >= kChunkHeaderBytes && !(format && data)) {
        const std::uint32_t size = read32(riff, at + 4);
        const std::size_t bodyAt = at + kChunkHeaderBytes;
        if (size > riff.size() - bodyAt) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> body = riff.subspan(bodyAt, size);
        if (!format && tagAt(riff, at, "fmt ")) {
            format = readFormat(body);
            if (!format) {
                return std::nullopt;
            }
        } else if (!data && tagAt(riff, at, "data")) {
            data = body;
        }
        // A chunk of odd size is followed by one pad byte, which the last chunk may lack.
        const std::size_t next = bodyAt + std::size_t{size} + (size & 1u);
        at = next < riff.size() ? next : riff.size();
    }
    if (!format || !data || data->size() > kMaxWavDataBytes) {
        return std::nullopt;
    }
    const std::size_t frameBytes = format->frameBytes();
    const std::size_t wholeBytes = data->size() / frameBytes * frameBytes;
    if (wholeBytes == 0) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> samples = data->first(wholeBytes);
    return WavSound{*format, {samples.begin(), samples.end()}};
}

}  // namespace tessarine::sound
