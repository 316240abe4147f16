#pragma once

#include <cstdint>

#include "skin/geometry.h"
#include "skin/image.h"

namespace tessarine::skin {

// The width by height piece of a masks picture whose top-left corner is at `at`, as its own
// picture; parts outside the masks picture are black (outside the shape). Any numbers are
// safe: a piece that cannot be made is empty, and so is the region made from it.
Image maskPiece(const Image& masks, Point at, std::int32_t width, std::int32_t height);

}  // namespace tessarine::skin
