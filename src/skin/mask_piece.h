#pragma once

#include <cstdint>

#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/region.h"

namespace tessarine::skin {

// Buttons, messages and the mini map's button take their shapes from pieces of one masks
// picture: the width by height piece whose top-left corner is at `at`, read as a picture of its
// own whose parts outside the masks picture are black (outside the shape).

// The part of the piece that lies on the masks picture, in the picture's coordinates; empty
// when the piece misses it or has no size. Any numbers are safe.
Rect maskPieceOnPicture(const Image& masks, Point at, std::int32_t width, std::int32_t height);

// The piece's non-black pixels (black as the key, with the tolerance) with the piece's corner
// at `position`. Only the part of the piece on the picture is read and nothing is copied, so a
// huge piece costs no more than the picture; the region is the one the whole piece would give.
Region maskPieceRegion(const Image& masks, Point at, std::int32_t width, std::int32_t height,
                       Rgb tolerance, Point position);

}  // namespace tessarine::skin
