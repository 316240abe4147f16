/*
 * Tests readWav, which turns a RIFF/WAVE image into a WavFormat and its sample bytes, or returns
 * an empty optional when it refuses. The images come from riffWave and fmtBody, so each case
 * changes one thing at a time: chunk order, padding, extension bytes, claimed sizes or one format
 * field. Accepted cases compare both the format and the samples, refused cases only check that
 * nothing comes back, and the last test cuts and damages every header byte to check that a read
 * never goes past what the image holds.
 */
#include "sound/wav_image.h"

#include <gtest/gtest.h>

#include <optional>

#include "sound/wav_builder.h"

namespace tessarine::sound {
namespace {

using test::Bytes;
using test::fmtBody;
using test::rampSamples;
using test::riffWave;
using test::WavChunk;

TEST(WavImage, ReadsPcmInEveryLayoutTheGameAccepts) {
    struct Case {
        const char* name;
        Bytes image;
        WavFormat format;
        Bytes samples;
    };
    const Bytes ramp = rampSamples(12, 3);
    // Three bytes of 8-bit mono are three whole frames, so the odd-sized last chunk is read whole
    // even without its pad byte.
    const Bytes odd = rampSamples(3, 9);
    // Accepted layouts: odd-sized LIST and fact chunks must be skipped together with their pad
    // bytes; data may come before fmt. In the partial-frame case, 7 bytes of 16-bit stereo hold
    // one 4-byte frame, so the trailing 3 bytes are dropped and the expected samples are
    // rampSamples(4, 4), the first 4 bytes.
    const Case cases[] = {
        {"16-bit mono", test::pcmWav(1, 22050, 16, ramp), {1, 22050, 16}, ramp},
        {"8-bit stereo", test::pcmWav(2, 8000, 8, ramp), {2, 8000, 8}, ramp},
        {"16-bit stereo at 48 kHz", test::pcmWav(2, 48000, 16, ramp), {2, 48000, 16}, ramp},
        {"unknown chunks of odd size around the format",
         riffWave({{"LIST", rampSamples(5, 1)},
                   {"fmt ", fmtBody(1, 1, 11025, 8)},
                   {"fact", rampSamples(1, 2)},
                   {"data", ramp}}),
         {1, 11025, 8},
         ramp},
        {"data before the format",
         riffWave({{"data", ramp}, {"fmt ", fmtBody(1, 1, 22050, 16)}}),
         {1, 22050, 16},
         ramp},
        {"a format chunk with an extension",
         [] {
             Bytes fmt = fmtBody(1, 1, 22050, 16);
             // Two extension bytes make an 18-byte format chunk; they must be skipped, not read as
             // samples.
             fmt.insert(fmt.end(), {0, 0});
             return riffWave({{"fmt ", fmt}, {"data", rampSamples(4, 5)}});
         }(),
         {1, 22050, 16},
         rampSamples(4, 5)},
        {"a last chunk of odd size without its pad byte",
         riffWave({{"fmt ", fmtBody(1, 1, 8000, 8)}, {"data", odd, std::nullopt, false}}),
         {1, 8000, 8},
         odd},
        {"a partial last frame",
         riffWave({{"fmt ", fmtBody(1, 2, 22050, 16)}, {"data", rampSamples(7, 4)}}),
         {2, 22050, 16},
         rampSamples(4, 4)},
        {"bytes after the RIFF chunk",
         [&] {
             Bytes image = test::pcmWav(1, 22050, 16, ramp);
             // A chunk header claiming 0xFFFFFFFF bytes past the RIFF size; the case is accepted,
             // so reading stops at the end the RIFF size gives.
             image.insert(image.end(), {'J', 'U', 'N', 'K', 0xFF, 0xFF, 0xFF, 0xFF});
             return image;
         }(),
         {1, 22050, 16},
         ramp},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test's output.
        SCOPED_TRACE(c.name);
        const auto sound = readWav(c.image);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->format, c.format);
        EXPECT_EQ(sound->samples, c.samples);
    }
}

TEST(WavImage, RefusesWhatItCannotPlayOrWhatClaimsMoreThanIsThere) {
    const Bytes ramp = rampSamples(16, 1);
    // The data chunk stays a valid 16 bytes, so only the format body decides the outcome.
    const auto withFormat = [&](Bytes fmt) {
        return riffWave({{"fmt ", std::move(fmt)}, {"data", ramp}});
    };
    struct Case {
        const char* name;
        Bytes image;
    };
    // The size cases claim more than is there, 17 against 16 data bytes, or values near 4 GB,
    // which an offset sum would carry past 32 bits; all must be refused. The format cases show
    // that only tag 1 (PCM), 8 or 16 bits, one or two channels and a nonzero, bounded rate are
    // accepted. Three bytes in 4-byte frames are less than one frame.
    const Case cases[] = {
        {"empty", {}},
        {"shorter than the RIFF header",
         [&] {
             Bytes image = test::pcmWav(1, 22050, 16, ramp);
             // 11 bytes, one short of the 12-byte header of "RIFF", the size and "WAVE".
             image.resize(11);
             return image;
         }()},
        {"not RIFF",
         [&] {
             Bytes image = test::pcmWav(1, 22050, 16, ramp);
             // Byte 0 begins the RIFF tag.
             image[0] = 'X';
             return image;
         }()},
        {"not WAVE",
         [&] {
             Bytes image = test::pcmWav(1, 22050, 16, ramp);
             // Byte 8 begins the WAVE tag.
             image[8] = 'A';
             return image;
         }()},
        {"a RIFF size beyond the file",
         riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", ramp}}, 1000)},
        {"a RIFF size of 4 GB",
         riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", ramp}}, 0xFFFFFFFFu)},
        {"data claiming more than the file holds",
         riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", ramp, 17}})},
        {"data claiming 4 GB",
         riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", ramp, 0xFFFFFFFFu}})},
        {"an unknown chunk claiming 4 GB before the data",
         riffWave(
             {{"fmt ", fmtBody(1, 1, 22050, 16)}, {"LIST", {1, 2}, 0xFFFFFFF0u}, {"data", ramp}})},
        {"a format chunk too short", withFormat([] {
             Bytes fmt = fmtBody(1, 1, 22050, 16);
             fmt.resize(14);
             return fmt;
         }())},
        {"float samples", withFormat(fmtBody(3, 1, 22050, 32))},
        {"an extensible format", withFormat(fmtBody(0xFFFE, 1, 22050, 16))},
        {"24-bit samples", withFormat(fmtBody(1, 1, 22050, 24))},
        {"no bits", withFormat(fmtBody(1, 1, 22050, 0))},
        {"no channels", withFormat(fmtBody(1, 0, 22050, 16))},
        {"three channels", withFormat(fmtBody(1, 3, 22050, 16))},
        {"no sample rate", withFormat(fmtBody(1, 1, 0, 16))},
        {"an absurd sample rate", withFormat(fmtBody(1, 1, 10'000'000, 16))},
        {"no format", riffWave({{"data", ramp}})},
        {"no data", riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}})},
        {"empty data", riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", {}}})},
        {"less than one frame",
         riffWave({{"fmt ", fmtBody(1, 2, 22050, 16)}, {"data", {1, 2, 3}}})},
        {"data beyond the limit",
         riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", Bytes(kMaxWavDataBytes + 2)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readWav(c.image).has_value());
    }
}

// Exactly kMaxWavDataBytes is read with every byte kept; since these are 2-byte frames, the limit
// is even, so the refused case's extra 2 bytes are still whole frames and only the limit can
// refuse it.
TEST(WavImage, DataAtTheLimitIsRead) {
    const Bytes image =
        riffWave({{"fmt ", fmtBody(1, 1, 22050, 16)}, {"data", Bytes(kMaxWavDataBytes)}});
    const auto sound = readWav(image);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->samples.size(), kMaxWavDataBytes);
}

// A cut or damaged file is refused or read within its bytes: the sanitizers see any read past
// the end, and what is read is whole frames that the file holds.
TEST(WavImage, EveryCutAndDamagedHeaderStaysWithinTheImage) {
    // The image is 96 bytes: 12 for the RIFF header, 12 for LIST with its pad byte, 24 for the
    // stereo 16-bit fmt chunk and 48 for data, of which the first 56 are everything but the
    // samples.
    const Bytes good = riffWave({{"LIST", rampSamples(3, 1)},
                                 {"fmt ", fmtBody(1, 2, 22050, 16)},
                                 {"data", rampSamples(40, 2)}});
    // Every strict prefix is refused, including one short by only its last sample byte, whose data
    // chunk then claims 40 bytes but holds 39.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(readWav(cut).has_value()) << "cut to " << length << " bytes";
    }
    // Each header byte in turn is set to 0x00, 0x01 and 0xFF, covering sizes, tags and format
    // fields.
    for (std::size_t at = 0; at < good.size() - 40; ++at) {
        for (const std::uint8_t value :
             {std::uint8_t{0x00}, std::uint8_t{0x01}, std::uint8_t{0xFF}}) {
            Bytes damaged = good;
            damaged[at] = value;
            const auto sound = readWav(damaged);
            if (sound) {
                EXPECT_LE(sound->samples.size(), 40u) << "byte " << at;
                // A damaged channel or bit count that is still accepted changes the frame size,
                // and the samples kept must still be whole frames of the format that was read.
                EXPECT_EQ(sound->samples.size() % sound->format.frameBytes(), 0u) << "byte " << at;
            }
        }
    }
}

}  // namespace
}  // namespace tessarine::sound
