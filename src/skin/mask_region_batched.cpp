/*
 * Builds the same region as RegionFromMask by another path. Each row's maximal runs of
 * non-transparent pixels become one-row rectangles gathered in a batch. Whenever the batch reaches
 * kBatchSize, it is turned into a region with fromRects and united with the result; this also
 * happens once at the end.
 */
#include "skin/mask_region_batched.h"

#include <vector>

#include "skin/mask_transparency.h"

namespace tessarine::skin {

namespace {

constexpr std::size_t kBatchSize = 2000;

}  // namespace

Region RegionFromMaskBatched(const Image& mask, Rgb key, Rgb tolerance) {
    const MaskTransparency transparent(key, tolerance);
    Region result;
    std::vector<Rect> batch;
    batch.reserve(kBatchSize);
    // The final call also runs with an empty batch, which gives the empty region, and united then
    // returns the result unchanged.
    const auto flush = [&] {
        result = result.united(Region::fromRects(batch));
        batch.clear();
    };
    const std::int32_t width = mask.width();
    for (std::int32_t y = 0; y < mask.height(); ++y) {
        const auto row = mask.row(y);
        std::int32_t x = 0;
        while (x < width) {
            while (x < width && transparent(row[static_cast<std::size_t>(x)])) {
                ++x;
            }
            const std::int32_t start = x;
            while (x < width && !transparent(row[static_cast<std::size_t>(x)])) {
                ++x;
            }
            if (x > start) {
                // Rectangles are added row by row, left to right and separated by transparent
                // pixels, so each batch is already banded and fromRects takes its one-pass path.
                batch.push_back({start, y, x, y + 1});
                if (batch.size() == kBatchSize) {
                    flush();
                }
            }
        }
    }
    flush();
    return result;
}

}  // namespace tessarine::skin
