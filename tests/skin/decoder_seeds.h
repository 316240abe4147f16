#pragma once

#include <cstdint>
#include <vector>

#include "skin/bmp_builder.h"
#include "skin/cursor_builder.h"

namespace tessarine::skin::test {

// Valid files of every kind the decoders read, small enough to damage at random: BMP files of
// every bit count, the core header and both RLE forms; a cursor, an icon and an animated cursor.
// The damage tests start from them, and so do the fuzz targets' corpora.

inline std::vector<std::vector<std::uint8_t>> bmpSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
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
        bmp.pixelData = packRows(rows, bits, bmp.height > 0);
        seeds.push_back(buildBmp(bmp));
    }
    BmpLayout core;
    core.header = BmpLayout::Header::Core;
    core.width = 5;
    core.height = 2;
    core.bitCount = 4;
    core.palette.assign(16, 0x123456);
    core.pixelData = packRows(rows, 4);
    seeds.push_back(buildBmp(core));
    BmpLayout rle;
    rle.width = 6;
    rle.height = 3;
    rle.bitCount = 8;
    rle.compression = 1;
    rle.palette.assign(256, 0x654321);
    rle.pixelData = {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 1, 1, 2, 5, 0, 0, 0, 1};
    seeds.push_back(buildBmp(rle));
    rle.bitCount = 4;
    rle.compression = 2;
    rle.palette.assign(16, 0x654321);
    rle.pixelData = {6, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 2, 0x55, 0, 1};
    seeds.push_back(buildBmp(rle));
    return seeds;
}

inline std::vector<std::vector<std::uint8_t>> cursorSeeds() {
    IconPicture mono;
    mono.width = 5;
    mono.height = 3;
    mono.bitCount = 1;
    mono.palette = {0, 0xFFFFFF};
    mono.colours = {{0, 1, 0, 1, 1}, {1, 1, 0, 0, 1}, {0, 0, 0, 1, 1}};
    mono.mask = {{1, 0, 0, 1, 0}, {0, 0, 1, 1, 0}, {1, 1, 0, 0, 0}};
    IconPicture colour = mono;
    colour.bitCount = 8;
    colour.palette = {0x112233, 0x445566};
    IconPicture alpha;
    alpha.width = 2;
    alpha.height = 2;
    alpha.bitCount = 32;
    alpha.colours = {{0x80FFFFFF, 0}, {0x01020304, 0xFF000000}};
    const std::vector<std::uint8_t> cursor = buildIconFile(2, {mono, colour});
    const std::vector<std::uint8_t> icon = buildIconFile(1, {alpha, colour});
    return {cursor, icon, buildAni({cursor, icon}, {1, 0})};
}

}  // namespace tessarine::skin::test
