#pragma once

#include <cstdint>
#include <optional>

#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/region.h"

namespace tessarine::skin {

// The skin's masks use black as the key with one of two tolerances: only pure black is
// transparent, or every colour whose three channels are all 128 or below.
inline constexpr Rgb kBlackKey{0, 0, 0};
inline constexpr Rgb kExactTolerance{0, 0, 0};
inline constexpr Rgb kDarkTolerance{128, 128, 128};

// The region of the mask's pixels that are not transparent, with the mask's top-left pixel at
// (0, 0). A pixel is transparent when each of its channels lies between the key's value and
// the key's value plus the tolerance's (capped at 255), both included. An all-transparent or
// empty mask gives the empty region.
//
// The mask is read row by row from the top, and each row's runs of kept pixels become one band
// of the region at once (or lengthen the band above when the row repeats it), so the work is
// proportional to the pixels and the region's rectangles even for a finely patterned mask.
Region RegionFromMask(const Image& mask, Rgb key, Rgb tolerance);

// The same for the pixels of `area` only, with the area's top-left corner at (0, 0): the
// region the area would give if it were cut out as a picture of its own whose parts outside
// the mask are left out. Only the part of the area on the mask is read, and nothing is copied.
// No picture is wider or higher than 2^31 - 1 pixels, so only that many columns and rows from
// the area's corner are looked at.
Region RegionFromMask(const Image& mask, const Rect& area, Rgb key, Rgb tolerance);

// The pixels of `region` inside a picture of width by height pixels (from (0, 0)) that have a
// left, right, upper or lower neighbour outside the region: the one-pixel inner border that is
// drawn while a window is dragged. A neighbour outside the picture counts by whether the region
// holds it. A width or height of 0 or less gives the empty region.
Region RegionOutline(const Region& region, std::int32_t width, std::int32_t height);

// The same for a region that may be missing (a skin without the mask): none gives none.
inline std::optional<Region> RegionOutline(const std::optional<Region>& region, std::int32_t width,
                                           std::int32_t height) {
    if (!region) {
        return std::nullopt;
    }
    return RegionOutline(*region, width, height);
}

}  // namespace tessarine::skin
