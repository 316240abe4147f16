/*
 * Builds regions from mask pictures and derives drag outlines from regions. RegionFromMask scans
 * the chosen area row by row with a MaskTransparency test. Each row's kept runs become one band
 * fed to a RegionBuilder, which merges repeated rows. RegionOutline uses only Region's set
 * operations.
 */
#include "skin/mask_region.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "skin/mask_transparency.h"
#include "skin/region_builder.h"

namespace tessarine::skin {

Region RegionFromMask(const Image& mask, Rgb key, Rgb tolerance) {
    return RegionFromMask(mask, mask.bounds(), key, tolerance);
}

Region RegionFromMask(const Image& mask, const Rect& area, Rgb key, Rgb tolerance) {
    // Coordinates relative to the area's corner must fit in 32 bits.
    constexpr std::int64_t kLongest = std::numeric_limits<std::int32_t>::max();
    // Clamp the area to the picture and to 2^31 - 1 columns or rows from its corner, in 64 bits so
    // that area.left + kLongest cannot overflow.
    const std::int64_t left = std::max<std::int64_t>(area.left, 0);
    const std::int64_t top = std::max<std::int64_t>(area.top, 0);
    const std::int64_t right = std::min(
        {std::int64_t{area.right}, std::int64_t{area.left} + kLongest, std::int64_t{mask.width()}});
    const std::int64_t bottom =
        std::min({std::int64_t{area.bottom}, std::int64_t{area.top} + kLongest,
                  std::int64_t{mask.height()}});
    if (left >= right || top >= bottom) {
        return {};
    }
    const MaskTransparency transparent(key, tolerance);
    // Example: area.left = -5 makes dx = -5, so picture column 0 (left is clamped to 0) becomes
    // region column 5, where it lies within the area.
    const auto dx = static_cast<std::int64_t>(area.left);
    const auto dy = static_cast<std::int64_t>(area.top);
    RegionBuilder builder;
    std::vector<ColumnRun> runs;
    for (auto y = static_cast<std::int32_t>(top); y < bottom; ++y) {
        const auto row = mask.row(y);
        // One vector serves every row, so its storage is reused instead of reallocated.
        runs.clear();
        auto x = static_cast<std::size_t>(left);
        const auto end = static_cast<std::size_t>(right);
        while (x < end) {
            // Skipping transparent pixels and then taking every kept one makes each run maximal,
            // sorted and separated from the next, as addBand requires.
            while (x < end && transparent(row[x])) {
                ++x;
            }
            const std::size_t start = x;
            while (x < end && !transparent(row[x])) {
                ++x;
            }
            if (x > start) {
                runs.push_back({static_cast<std::int32_t>(static_cast<std::int64_t>(start) - dx),
                                static_cast<std::int32_t>(static_cast<std::int64_t>(x) - dx)});
            }
        }
        const auto rowTop = static_cast<std::int32_t>(y - dy);
        // A row without runs adds nothing and leaves a gap; a row equal to the one above lengthens
        // that band.
        builder.addBand(rowTop, rowTop + 1, runs);
    }
    return builder.build();
}

Region RegionOutline(const Region& region, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // A pixel is inner when the region holds it and its four neighbours; a neighbour at
    // (x + 1, y) is in the region exactly when (x, y) is in the region moved by (-1, 0).
    Region inner = region;
    // Each pass keeps only the pixels whose neighbour in one direction is also in the region.
    for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        inner = inner.intersected(region.translated(step.x, step.y));
    }
    // Example: a 3 by 3 square filling a 3 by 3 picture leaves only (1, 1) inner, so the outline
    // is the other 8 pixels.
    return region.intersected(Region({0, 0, width, height})).subtracted(inner);
}

}  // namespace tessarine::skin
