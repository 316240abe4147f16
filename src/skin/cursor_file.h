#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "skin/geometry.h"
#include "skin/image.h"

namespace tessarine::skin {

// A cursor ready to be shown: its picture with transparency and the pixel of the picture that
// is the pointer's position.
struct CursorImage {
    Image image;
    Point hotSpot;  // always inside the picture

    friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

// Decodes the bytes of a cursor file, recognised by its content rather than its name:
//
// - `.cur` and `.ico`: a directory of pictures; the one closest to 32 by 32 pixels is taken,
//   the deepest colour first among equals. A cursor's hot spot comes from its directory entry,
//   an icon's is the picture's centre. Pictures are device-independent bitmaps of 1, 4, 8, 16,
//   24 or 32 bits followed by a 1-bit mask: a masked pixel is transparent, or opaque black
//   where its colour is not black (a pixel that would invert the screen, which a picture cannot
//   show). A 32-bit picture with any alpha uses its alpha and not the mask. Pictures stored as
//   PNG are skipped.
// - `.ani`: an animated cursor; the frame it shows first.
//
// None for anything else, and for files whose sizes or offsets point past their bytes, with
// pictures wider or higher than 256 pixels, or with nothing decodable.
std::optional<CursorImage> decodeCursorFile(std::span<const std::uint8_t> bytes);

}  // namespace tessarine::skin
