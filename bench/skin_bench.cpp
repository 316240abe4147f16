// Building a window's shape from its mask, as every skin load does for the main window: the
// one-pass row scan against uniting one rectangle at a time on an 800 by 600 window mask, and
// against the batched unions it replaced on a 2048 by 2048 checkerboard, where every batch of
// 2000 rectangles was united with everything built before it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "ratio_reporter.h"
#include "skin/image.h"
#include "skin/mask_region.h"
#include "skin/mask_region_batched.h"
#include "skin/region.h"

namespace {

using tessarine::skin::Image;
using tessarine::skin::kBlackKey;
using tessarine::skin::kExactTolerance;
using tessarine::skin::kOpaqueBlack;
using tessarine::skin::Pixel;
using tessarine::skin::Rect;
using tessarine::skin::Region;
using tessarine::skin::RegionFromMask;
using tessarine::skin::RegionFromMaskBatched;
using tessarine::skin::Rgb;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

bool insideEllipse(int x, int y, int cx, int cy, int rx, int ry) {
    const double dx = static_cast<double>(x - cx) / rx;
    const double dy = static_cast<double>(y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// A skinned main window: rounded corners, a round dial cut out, a rectangular window onto the
// desktop, an oval opening, and coloured (not black) pixels everywhere else.
Image windowMask() {
    constexpr int kRadius = 48;
    Image mask(kWidth, kHeight, kOpaqueBlack);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int cx = x < kRadius ? kRadius : x >= kWidth - kRadius ? kWidth - kRadius - 1 : x;
            const int cy = y < kRadius              ? kRadius
                           : y >= kHeight - kRadius ? kHeight - kRadius - 1
                                                    : y;
            const bool corner = (x - cx) * (x - cx) + (y - cy) * (y - cy) > kRadius * kRadius;
            const bool dial = insideEllipse(x, y, 160, 420, 70, 70);
            const bool pane = x >= 480 && x < 720 && y >= 90 && y < 210;
            const bool oval = insideEllipse(x, y, 560, 430, 150, 60);
            if (!corner && !dial && !pane && !oval) {
                mask.setPixel(x, y, 0xFF000000u | static_cast<Pixel>((x * 7 + y * 3) & 0xFFFFFF));
            }
        }
    }
    return mask;
}

const Image& mask() {
    static const Image picture = windowMask();
    return picture;
}

// The plainest correct version: read each pixel through the picture's checked accessor and
// unite each run of a row into the result as soon as it is found.
Region plainRegionFromMask(const Image& picture, Rgb key, Rgb tolerance) {
    const auto inside = [&](Pixel p) {
        const auto within = [](int value, int low, int span) {
            return value >= low && value <= std::min(255, low + span);
        };
        return !(within(tessarine::skin::redOf(p), key.red, tolerance.red) &&
                 within(tessarine::skin::greenOf(p), key.green, tolerance.green) &&
                 within(tessarine::skin::blueOf(p), key.blue, tolerance.blue));
    };
    Region result;
    for (std::int32_t y = 0; y < picture.height(); ++y) {
        std::int32_t x = 0;
        while (x < picture.width()) {
            const std::int32_t start = x;
            while (x < picture.width() && inside(picture.pixel(x, y))) {
                ++x;
            }
            if (x > start) {
                result = result.united(Region(Rect{start, y, x, y + 1}));
            }
            ++x;
        }
    }
    return result;
}

void BM_RegionFromMask(benchmark::State& state) {
    const Image& picture = mask();
    std::size_t rects = 0;
    for (auto _ : state) {
        const Region region = RegionFromMask(picture, kBlackKey, kExactTolerance);
        rects = region.rectCount();
        benchmark::DoNotOptimize(rects);
    }
    state.counters["rects"] = static_cast<double>(rects);
}
BENCHMARK(BM_RegionFromMask)->Unit(benchmark::kMillisecond);

void BM_RegionFromMask_Plain(benchmark::State& state) {
    const Image& picture = mask();
    if (plainRegionFromMask(picture, kBlackKey, kExactTolerance) !=
        RegionFromMask(picture, kBlackKey, kExactTolerance)) {
        state.SkipWithError("the two versions disagree");
        return;
    }
    for (auto _ : state) {
        const Region region = plainRegionFromMask(picture, kBlackKey, kExactTolerance);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_RegionFromMask_Plain)->Unit(benchmark::kMillisecond);

// A hostile skin's mask: single pixels alternating along every row and every column, so that
// no run touches another and no row repeats the one above: 2048 bands of 1024 rectangles.
const Image& checkerboard() {
    static const Image picture = [] {
        constexpr int kSide = 2048;
        Image mask(kSide, kSide, kOpaqueBlack);
        for (int y = 0; y < kSide; ++y) {
            for (int x = (y % 2); x < kSide; x += 2) {
                mask.setPixel(x, y, tessarine::skin::kOpaqueWhite);
            }
        }
        return mask;
    }();
    return picture;
}

void BM_RegionFromMask_Checkerboard(benchmark::State& state) {
    const Image& picture = checkerboard();
    std::size_t rects = 0;
    for (auto _ : state) {
        const Region region = RegionFromMask(picture, kBlackKey, kExactTolerance);
        rects = region.rectCount();
        benchmark::DoNotOptimize(rects);
    }
    state.counters["rects"] = static_cast<double>(rects);
}
BENCHMARK(BM_RegionFromMask_Checkerboard)->Unit(benchmark::kMillisecond);

// Minutes for one pass: one iteration is measured, and it is checked to give the same region.
void BM_RegionFromMask_CheckerboardBatched(benchmark::State& state) {
    const Image& picture = checkerboard();
    const Region fast = RegionFromMask(picture, kBlackKey, kExactTolerance);
    for (auto _ : state) {
        const Region region = RegionFromMaskBatched(picture, kBlackKey, kExactTolerance);
        state.PauseTiming();
        if (region != fast) {
            state.SkipWithError("the two versions disagree");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegionFromMask_CheckerboardBatched)->Unit(benchmark::kMillisecond)->Iterations(1);

[[maybe_unused]] const bool kPairs = [] {
    tessarine::bench::comparePair("BM_RegionFromMask", "BM_RegionFromMask_Plain");
    tessarine::bench::comparePair("BM_RegionFromMask_Checkerboard",
                                  "BM_RegionFromMask_CheckerboardBatched/iterations:1");
    return true;
}();

}  // namespace
