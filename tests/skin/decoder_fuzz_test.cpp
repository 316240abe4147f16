// Random damage to valid files: the decoders must refuse or decode, never crash or touch
// memory they do not own. Run under the sanitizers this finds the faults a table misses.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "skin/bmp_decoder.h"
#include "skin/cursor_file.h"
#include "skin/decoder_seeds.h"

namespace tessarine::skin {
namespace {

using test::bmpSeeds;
using test::cursorSeeds;
using Bytes = std::vector<std::uint8_t>;

// Overwrites a few bytes, often with the values that break sizes (0, 0xFF, 0x80), and
// sometimes cuts the file short.
Bytes damaged(Bytes bytes, std::mt19937& random) {
    if (bytes.empty()) {
        return bytes;
    }
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    const int changes = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < changes; ++i) {
        static constexpr std::uint8_t kTelling[] = {0x00, 0xFF, 0x80, 0x7F, 0x01, 0x10};
        const auto pick = std::uniform_int_distribution<int>(0, 2)(random);
        bytes[position(random)] = pick == 0
                                      ? kTelling[std::uniform_int_distribution<int>(0, 5)(random)]
                                      : static_cast<std::uint8_t>(random());
    }
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        bytes.resize(position(random));
    }
    return bytes;
}

TEST(DecoderFuzz, DamagedBmpFilesNeverCrash) {
    std::mt19937 random(1234);
    const std::vector<Bytes> seeds = bmpSeeds();
    for (const Bytes& seed : seeds) {
        ASSERT_TRUE(BitmapFromBmpImage(seed).has_value());
    }
    int decoded = 0;
    for (int i = 0; i < 4000; ++i) {
        const Bytes bytes = damaged(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        const auto image = BitmapFromBmpImage(bytes);
        if (image) {
            ++decoded;
            ASSERT_FALSE(image->isEmpty());
            ASSERT_LE(std::int64_t{image->width()} * image->height(), Image::kMaxPixels);
        }
    }
    // Some damage leaves a file readable; the loop must have seen both outcomes.
    EXPECT_GT(decoded, 0);
    EXPECT_LT(decoded, 4000);
}

TEST(DecoderFuzz, DamagedCursorFilesNeverCrash) {
    std::mt19937 random(4321);
    const std::vector<Bytes> seeds = cursorSeeds();
    for (const Bytes& seed : seeds) {
        ASSERT_TRUE(decodeCursorFile(seed).has_value());
    }
    int decoded = 0;
    for (int i = 0; i < 4000; ++i) {
        const Bytes bytes = damaged(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        const auto cursor = decodeCursorFile(bytes);
        if (cursor) {
            ++decoded;
            ASSERT_TRUE(cursor->image.bounds().contains(cursor->hotSpot.x, cursor->hotSpot.y));
            ASSERT_LE(cursor->image.width(), 256);
            ASSERT_LE(cursor->image.height(), 256);
        }
    }
    EXPECT_GT(decoded, 0);
    EXPECT_LT(decoded, 4000);
}

}  // namespace
}  // namespace tessarine::skin
