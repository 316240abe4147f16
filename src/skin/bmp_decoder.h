#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "skin/image.h"

namespace tessarine::skin {

// Decodes the image of a whole BMP file, as the skin's pictures and masks are stored, into an
// opaque picture. The headers are read by the game's own rules:
//
// - the file starts with "BM"; the pixel data starts at the 32-bit offset at byte 10;
// - the bitmap header starts at byte 14; a header size of 12 is the old core header (16-bit
//   width and height, bit count at header byte 10, a colour table of 2^bits entries of 3 bytes,
//   none for 24 bits); any other size is read as the 40-byte info header (bit count at header
//   byte 14, three colour masks after the 40 bytes for 16 and 32 bits, a colour table of
//   4-byte entries otherwise). An 8-bit picture always has 256 colours, whatever its count of
//   used colours says: a pixel value past the used ones takes whatever bytes follow.
//
// Every size and offset the file claims is checked against the bytes that are there. None
// comes back for: a missing "BM"; a header, the colour masks or the used part of the colour
// table that run past the end; a pixel offset past the end; a width or height of 0 or less, or
// one beyond Image's limits (refused before anything is allocated); an unsupported bit count
// or compression; uncompressed pixel rows that need more bytes than follow the offset; RLE data
// that breaks off inside an instruction or writes outside the picture.
std::optional<Image> BitmapFromBmpImage(std::span<const std::uint8_t> file);

// The bytes at the start of a BMP file that hold everything bmpPictureSize reads.
inline constexpr std::size_t kBmpHeadBytes = 54;

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size of the picture a BMP file claims, read from its first bytes by the same rules as
// BitmapFromBmpImage, so that a picture can be weighed before anything is allocated for it.
// None when those rules refuse the headers' size (no "BM", a header cut short, a width or height
// of 0 or less or beyond Image's limits); a file whose size is given may still fail to decode.
std::optional<PictureSize> bmpPictureSize(std::span<const std::uint8_t> head);

}  // namespace tessarine::skin
