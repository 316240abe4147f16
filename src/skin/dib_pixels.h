#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "skin/image.h"
#include "skin/pixel.h"

namespace tessarine::skin {

// The pixel layouts of a device-independent bitmap, the picture format inside BMP, cursor and
// icon files. Each file format reads its own headers into a DibFormat; the pixels are then
// decoded here, the same way for all.

enum class DibCompression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

enum class RowOrder { BottomUp, TopDown };

// Whether the fourth byte of a 32-bit pixel is alpha (icons and cursors) or unused (BMP files,
// whose pictures are always opaque).
enum class AlphaByte { Unused, Alpha };

struct DibFormat {
    std::int32_t width = 0;   // above 0
    std::int32_t height = 0;  // above 0; the row order is kept apart
    RowOrder rowOrder = RowOrder::BottomUp;
    int bitCount = 0;
    DibCompression compression = DibCompression::Rgb;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue; read with Bitfields only
    std::vector<Pixel> palette;            // for 1, 4 and 8 bits; indices past its end give black
    AlphaByte alphaByte = AlphaByte::Unused;
};

// Bytes in one stored row of uncompressed pixels: rows are padded to a multiple of 4 bytes.
std::uint64_t dibRowBytes(std::int64_t width, int bitCount);

// Decodes the pixels into a picture with row 0 at the top. None when the format is not one of
// the supported combinations (1, 4, 8, 24 or 32 bits uncompressed, 16 or 32 bits with or
// without masks, RLE8 with 8 bits and RLE4 with 4 bits, both bottom-up only), when the size is
// beyond Image's limits, when uncompressed rows need more bytes than `data` holds, or when
// compressed data breaks off inside an instruction or writes outside the picture. Pixels that
// compressed data skips stay opaque black.
std::optional<Image> decodeDibPixels(const DibFormat& format, std::span<const std::uint8_t> data);

}  // namespace tessarine::skin
