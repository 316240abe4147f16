// Regions out of the skin's masks. A small mask of fuzzed colours goes through every way the
// program makes shapes, each checked against a plain truth: the one-pass builder against the
// old batched union and against the pixels themselves, an area of the mask against the same
// area cut out as a picture, a mask piece against its cut-out moved to its place, and the drag
// outline against the neighbours of every pixel. Areas and positions take any 32-bit numbers.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/mask_piece.h"
#include "skin/mask_region.h"
#include "skin/mask_region_batched.h"
#include "skin/pixel.h"
#include "skin/region.h"

using namespace tessarine::skin;

namespace {

// Colours near the tolerances' edges, so that both sides of every comparison turn up.
constexpr Pixel kColours[] = {kOpaqueBlack,         argb(255, 128, 128, 128), argb(255, 129, 0, 0),
                              argb(255, 0, 0, 129), argb(255, 128, 0, 128),   kOpaqueWhite,
                              argb(0, 0, 0, 0),     argb(255, 10, 200, 30)};

bool transparent(Pixel p, Rgb key, Rgb tolerance) {
    const auto within = [](std::uint8_t value, std::uint8_t low, std::uint8_t span) {
        return value >= low && value <= std::min(255, low + span);
    };
    return within(redOf(p), key.red, tolerance.red) &&
           within(greenOf(p), key.green, tolerance.green) &&
           within(blueOf(p), key.blue, tolerance.blue);
}

// Whether the region holds exactly the mask's kept pixels, the mask's corner at (0, 0).
void checkAgainstPixels(const Region& region, const Image& mask, Rgb key, Rgb tolerance) {
    for (std::int32_t y = 0; y < mask.height(); ++y) {
        for (std::int32_t x = 0; x < mask.width(); ++x) {
            FUZZ_CHECK(region.contains(x, y) == !transparent(mask.pixel(x, y), key, tolerance));
        }
    }
    FUZZ_CHECK(region.isEmpty() ||
               (region.boundingRect().left >= 0 && region.boundingRect().top >= 0 &&
                region.boundingRect().right <= mask.width() &&
                region.boundingRect().bottom <= mask.height()));
}

void checkOutline(const Region& region, std::int32_t width, std::int32_t height) {
    const Region outline = RegionOutline(region, width, height);
    for (std::int32_t y = -1; y <= height; ++y) {
        for (std::int32_t x = -1; x <= width; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < width && y < height;
            const bool border = region.contains(x, y) &&
                                (!region.contains(x - 1, y) || !region.contains(x + 1, y) ||
                                 !region.contains(x, y - 1) || !region.contains(x, y + 1));
            FUZZ_CHECK(outline.contains(x, y) == (inside && border));
        }
    }
}

std::int32_t anyOrNear(FuzzedDataProvider& input, std::int32_t low, std::int32_t high) {
    return input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                               : input.ConsumeIntegralInRange(low, high);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::int32_t width = input.ConsumeIntegralInRange<std::int32_t>(1, 40);
    const std::int32_t height = input.ConsumeIntegralInRange<std::int32_t>(1, 40);
    const Rgb tolerance = input.ConsumeBool() ? kDarkTolerance : kExactTolerance;
    const Rgb key = input.ConsumeBool() ? kBlackKey : Rgb{120, 0, 255};

    Rect area;
    area.left = anyOrNear(input, -8, width + 8);
    area.top = anyOrNear(input, -8, height + 8);
    area.right = anyOrNear(input, -8, width + 8);
    area.bottom = anyOrNear(input, -8, height + 8);
    const Point position{anyOrNear(input, -50, 50), anyOrNear(input, -50, 50)};

    Image mask(width, height);
    for (Pixel& p : mask.pixels()) {
        const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
        p = choice < 64 ? kColours[choice % std::size(kColours)]
                        : argb(255, choice, static_cast<std::uint8_t>(choice * 7), choice / 2);
    }

    const Region whole = RegionFromMask(mask, key, tolerance);
    FUZZ_CHECK(whole == RegionFromMaskBatched(mask, key, tolerance));
    checkAgainstPixels(whole, mask, key, tolerance);
    checkOutline(whole, width, height);
    checkOutline(whole, width - 1, height + 1);

    // An area of the mask, as if cut out: a picture's parts beyond the mask are opaque black,
    // which the black key leaves out.
    const Region ofArea = RegionFromMask(mask, area, kBlackKey, tolerance);
    if (!area.isEmpty() && std::int64_t{area.right} - area.left <= 100 &&
        std::int64_t{area.bottom} - area.top <= 100) {
        const Image cut = mask.section(area);
        FUZZ_CHECK(ofArea == RegionFromMask(cut, kBlackKey, tolerance));

        const std::int32_t pieceWidth = area.right - area.left;
        const std::int32_t pieceHeight = area.bottom - area.top;
        const Region piece = maskPieceRegion(mask, {area.left, area.top}, pieceWidth, pieceHeight,
                                             tolerance, position);
        FUZZ_CHECK(piece ==
                   RegionFromMask(cut, kBlackKey, tolerance).translated(position.x, position.y));
        FUZZ_CHECK(
            maskPieceOnPicture(mask, {area.left, area.top}, pieceWidth, pieceHeight) ==
            (intersect(area, mask.bounds()).isEmpty() ? Rect{} : intersect(area, mask.bounds())));
    } else {
        // Any numbers at all: only the mask's pixels can be in the region.
        FUZZ_CHECK(ofArea.rectCount() <= static_cast<std::size_t>(width) * height);
        const Region piece = maskPieceRegion(mask, {area.left, area.top}, area.right, area.bottom,
                                             tolerance, position);
        FUZZ_CHECK(piece.rectCount() <= static_cast<std::size_t>(width) * height);
    }
    return 0;
}
