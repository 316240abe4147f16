#pragma once

#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/region.h"

namespace tessarine::skin {

// The way masks used to become regions: the rows' runs gathered in batches of 2000 rectangles,
// each batch united with the region built so far. It gives exactly RegionFromMask's region but
// costs time in the square of the rectangles for a finely patterned mask, since every batch is
// united with everything before it. Kept as the plain version that the tests and the
// benchmarks compare RegionFromMask with; the program never calls it.
Region RegionFromMaskBatched(const Image& mask, Rgb key, Rgb tolerance);

}  // namespace tessarine::skin
