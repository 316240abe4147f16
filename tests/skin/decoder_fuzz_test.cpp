// Random damage to valid files: the decoders must refuse or decode, never crash or touch
// memory they do not own. Run under the sanitizers this finds the faults a table misses.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "skin/bmp_builder.h"
#include "skin/bmp_decoder.h"
#include "skin/cursor_builder.h"
#include "skin/cursor_file.h"

namespace tessarine::skin {
namespace {

using test::BmpLayout;
using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> bmpSeeds() {
    std::vector<Bytes> seeds;
    const std::vector<std::vector<std::uint32_t>> rows{{1, 2, 3, 0, 1}, {3, 2, 1, 0, 2}};
    for (const unsigned bits : {1u, 4u, 8u, 16u, 24u, 32u}) {
        BmpLayout bmp;
        bmp.width = 5;
        bmp.height = bits == 8 ? -2 : 2;
        bmp.bitCount = bits;
        if (bits <= 8) {
            bmp.palette.assign(1u << bits, 0x336699);
        }
        if (bits == 16 || bits == 32) {
            bmp.compression = 3;
            bmp.masks = {0xF800, 0x07E0, 0x001F};
        }
        bmp.pixelData = test::packRows(rows, bits, bmp.height > 0);
        seeds.push_back(test::buildBmp(bmp));
    }
    BmpLayout core;
    core.header = BmpLayout::Header::Core;
    core.width = 5;
    core.height = 2;
    core.bitCount = 4;
    core.palette.assign(16, 0x123456);
    core.pixelData = test::packRows(rows, 4);
    seeds.push_back(test::buildBmp(core));
    BmpLayout rle;
    rle.width = 6;
    rle.height = 3;
    rle.bitCount = 8;
    rle.compression = 1;
    rle.palette.assign(256, 0x654321);
    rle.pixelData = {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 1, 1, 2, 5, 0, 0, 0, 1};
    seeds.push_back(test::buildBmp(rle));
    rle.bitCount = 4;
    rle.compression = 2;
    rle.palette.assign(16, 0x654321);
    rle.pixelData = {6, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 2, 0x55, 0, 1};
    seeds.push_back(test::buildBmp(rle));
    return seeds;
}

std::vector<Bytes> cursorSeeds() {
    test::IconPicture mono;
    mono.width = 5;
    mono.height = 3;
    mono.bitCount = 1;
    mono.palette = {0, 0xFFFFFF};
    mono.colours = {{0, 1, 0, 1, 1}, {1, 1, 0, 0, 1}, {0, 0, 0, 1, 1}};
    mono.mask = {{1, 0, 0, 1, 0}, {0, 0, 1, 1, 0}, {1, 1, 0, 0, 0}};
    test::IconPicture colour = mono;
    colour.bitCount = 8;
    colour.palette = {0x112233, 0x445566};
    test::IconPicture alpha;
    alpha.width = 2;
    alpha.height = 2;
    alpha.bitCount = 32;
    alpha.colours = {{0x80FFFFFF, 0}, {0x01020304, 0xFF000000}};
    const Bytes cursor = test::buildIconFile(2, {mono, colour});
    const Bytes icon = test::buildIconFile(1, {alpha, colour});
    return {cursor, icon, test::buildAni({cursor, icon}, {1, 0})};
}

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
