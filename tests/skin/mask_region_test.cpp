/*
 * Tests RegionFromMask and RegionOutline by checking them against slow reference versions built
 * here. plainRegionFromMask keeps one rectangle per pixel that falls outside the key colour's
 * tolerance range. plainOutline paints each border pixel into a picture and reads that picture
 * back. Each result is also run through isBanded so that its rectangle form is checked, and
 * patterned masks are compared with RegionFromMaskBatched as a second reference. Every random mask
 * comes from an mt19937 with a fixed seed, so a failing trial repeats exactly.
 */
#include "skin/mask_region.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "skin/mask_region_batched.h"
#include "skin/region_checks.h"

namespace tessarine::skin {
namespace {

using test::isBanded;
using Rects = std::vector<Rect>;

// Copies the rectangles in their stored order, so a test can check the exact banded list and not
// only the area it covers.
Rects rectsOf(const Region& region) {
    return {region.rects().begin(), region.rects().end()};
}

// A mask drawn in text: '.' is black, '#' white, 'g' (128, 128, 128), 'r' (129, 0, 0).
Image maskFrom(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row is meant to be that long; an empty list
    // gives a 0 by 0 picture.
    Image mask(static_cast<std::int32_t>(rows.empty() ? 0 : rows[0].size()),
               static_cast<std::int32_t>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            // Any character other than '#', 'g' or 'r' reads as black, so '.' and any unknown
            // character fall on the key colour.
            const Pixel p = c == '#'   ? kOpaqueWhite
                            : c == 'g' ? argb(255, 128, 128, 128)
                            : c == 'r' ? argb(255, 129, 0, 0)
                                       : kOpaqueBlack;
            mask.setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), p);
        }
    }
    return mask;
}

// The region of a mask worked out pixel by pixel: one rectangle per pixel kept.
Region plainRegionFromMask(const Image& mask, Rgb key, Rgb tolerance) {
    // A channel matches when it lies in low to low + span, with the top clamped to 255. With a
    // black key and a tolerance of 128 the range is 0..128, so grey 128 matches but red 129 does
    // not.
    const auto within = [](int value, int low, int span) {
        return value >= low && value <= std::min(255, low + span);
    };
    Rects pixels;
    for (std::int32_t y = 0; y < mask.height(); ++y) {
        for (std::int32_t x = 0; x < mask.width(); ++x) {
            const Rgb c = rgbOf(mask.pixel(x, y));
            // A pixel is kept when at least one channel lies outside the key's range; when all
            // three lie inside it, the pixel is keyed out.
            if (!(within(c.red, key.red, tolerance.red) &&
                  within(c.green, key.green, tolerance.green) &&
                  within(c.blue, key.blue, tolerance.blue))) {
                pixels.push_back({x, y, x + 1, y + 1});
            }
        }
    }
    // One rectangle per kept pixel; the tests compare the Region built from this list with
    // RegionFromMask's merged result.
    return Region::fromRects(pixels);
}

TEST(RegionFromMask, KeyColourAndTolerance) {
    struct Case {
        std::string name;
        std::vector<std::string> mask;
        Rgb tolerance;
        Rects expected;
    };
    // In the last case rows 0 and 1 hold the same run, so they become one rectangle two rows high,
    // while rows 2 and 3 differ and get a band each.
    const Case cases[] = {
        {"all black: empty", {"...", "..."}, kExactTolerance, {}},
        {"no black: the whole picture", {"#g#", "rgr"}, kExactTolerance, {{0, 0, 3, 2}}},
        {"(128,128,128) inside with tolerance 0", {".g."}, kExactTolerance, {{1, 0, 2, 1}}},
        {"(128,128,128) outside with tolerance 128",
         {"#g#"},
         kDarkTolerance,
         {{0, 0, 1, 1}, {2, 0, 3, 1}}},
        {"(129,0,0) inside with tolerance 128", {"gr."}, kDarkTolerance, {{1, 0, 2, 1}}},
        {"alternating: a rectangle per pixel",
         {"#.#.#"},
         kExactTolerance,
         {{0, 0, 1, 1}, {2, 0, 3, 1}, {4, 0, 5, 1}}},
        {"rows of the same runs merge",
         {".##.", ".##.", "####", ".##."},
         kExactTolerance,
         {{1, 0, 3, 2}, {0, 2, 4, 3}, {1, 3, 3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Region region = RegionFromMask(maskFrom(c.mask), kBlackKey, c.tolerance);
        EXPECT_EQ(rectsOf(region), c.expected);
    }
    // An empty picture gives an empty region.
    EXPECT_TRUE(RegionFromMask(Image(), kBlackKey, kExactTolerance).isEmpty());
}

// A key other than black: the upper end of the range stops at 255.
TEST(RegionFromMask, ToleranceStopsAt255) {
    Image mask(4, 1);
    mask.setPixel(0, 0, argb(255, 255, 255, 255));
    mask.setPixel(1, 0, argb(255, 200, 230, 255));
    mask.setPixel(2, 0, argb(255, 199, 230, 255));
    mask.setPixel(3, 0, argb(0, 200, 200, 200));  // alpha plays no part
    // The key 200 with tolerance 100 gives 200..255 on each channel. Pixels 0, 1 and 3 fall inside
    // it; the fourth is keyed out even though its alpha is 0. Only pixel 2 is kept, because its
    // red of 199 is below 200.
    const Region region = RegionFromMask(mask, Rgb{200, 200, 200}, Rgb{100, 100, 100});
    EXPECT_EQ(rectsOf(region), (Rects{{2, 0, 3, 1}}));
}

// A checkerboard keeps every one of its runs: no two rows alike, no run touching another.
TEST(RegionFromMask, CheckerboardKeepsEveryRun) {
    Image checkerboard(101, 100, kOpaqueBlack);
    Rects runs;
    for (std::int32_t y = 0; y < 100; ++y) {
        for (std::int32_t x = y % 2; x < 101; x += 2) {
            checkerboard.setPixel(x, y, kOpaqueWhite);
            runs.push_back({x, y, x + 1, y + 1});
        }
    }
    // Each row starts at y % 2 across 101 columns, so rows hold 51 and 50 pixels in turn: 5050
    // one-pixel runs in all.
    ASSERT_GT(runs.size(), 2 * 2000u);
    const Region region = RegionFromMask(checkerboard, kBlackKey, kExactTolerance);
    EXPECT_TRUE(isBanded(region));
    EXPECT_EQ(region, Region::fromRects(runs));
    // No two runs touch and no row repeats the one above it, so nothing can merge and the count
    // stays one rectangle per run.
    EXPECT_EQ(region.rectCount(), runs.size());
}

TEST(RegionFromMask, MatchesThePixelsOfRandomMasks) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        // Blobs of colour on black, so that runs and repeated rows both occur.
        Image mask(std::uniform_int_distribution<int>(1, 90)(random),
                   std::uniform_int_distribution<int>(1, 60)(random));
        for (int blob = 0; blob < 6; ++blob) {
            const Pixel colour = argb(255, static_cast<std::uint8_t>(channel(random)),
                                      static_cast<std::uint8_t>(channel(random)),
                                      static_cast<std::uint8_t>(channel(random)));
            const int x0 = std::uniform_int_distribution<int>(0, mask.width() - 1)(random);
            const int y0 = std::uniform_int_distribution<int>(0, mask.height() - 1)(random);
            const int r = std::uniform_int_distribution<int>(1, 25)(random);
            for (int y = y0 - r; y <= y0 + r; ++y) {
                for (int x = x0 - r; x <= x0 + r; ++x) {
                    if ((x - x0) * (x - x0) + (y - y0) * (y - y0) <= r * r) {
                        mask.setPixel(x, y, colour);
                    }
                }
            }
        }
        // Both tolerances are checked because grey-ish blob colours fall on different sides of the
        // two ranges.
        for (const Rgb tolerance : {kExactTolerance, kDarkTolerance}) {
            const Region region = RegionFromMask(mask, kBlackKey, tolerance);
            ASSERT_TRUE(isBanded(region));
            ASSERT_EQ(region, plainRegionFromMask(mask, kBlackKey, tolerance));
        }
    }
}

// Masks painted to stress the banded form: stripes one pixel wide across and down, a
// checkerboard, diagonals, blocks of repeated rows, and noise; with channels around the
// tolerances' edges, so that both tolerances see different shapes.
Image patternedMask(int pattern, std::int32_t width, std::int32_t height, std::mt19937& random) {
    // The two colours are chosen for a black key. With tolerance 128, dark (128,128,128) is keyed
    // out while light stays, because its red 200 and green 129 pass 128. With the exact tolerance
    // both stay.
    Image mask(width, height);
    const Pixel light = argb(255, 200, 129, 0);
    const Pixel dark = argb(255, 128, 128, 128);
    std::uniform_int_distribution<int> coin(0, 3);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            bool on = false;
            switch (pattern) {
                case 0:  // columns
                    on = x % 2 == 0;
                    break;
                case 1:  // rows
                    on = y % 2 == 1;
                    break;
                case 2:  // checkerboard
                    on = (x + y) % 2 == 0;
                    break;
                case 3:  // diagonal stripes three wide
                    // Three columns in every five are on, and the pattern shifts by two per row,
                    // so each row differs from the row above it.
                    on = (x + 2 * y) % 5 < 3;
                    break;
                case 4:  // blocks of repeated rows
                    // A checker of blocks 7 wide and 4 high, so rows repeat four at a time and
                    // should merge into bands.
                    on = (x / 7 + y / 4) % 2 == 0;
                    break;
                default:  // noise
                    // Draws from `random` only for this pattern, so the noise masks differ from
                    // call to call while the other patterns stay fixed.
                    on = coin(random) != 0;
                    break;
            }
            // (x ^ y) % 3 makes about a third of the on pixels dark, so the exact and dark
            // tolerances give different shapes.
            mask.setPixel(x, y, on ? ((x ^ y) % 3 == 0 ? dark : light) : kOpaqueBlack);
        }
    }
    return mask;
}

TEST(RegionFromMask, GivesTheBatchedUnionsRegion) {
    std::mt19937 random(4242);
    struct Size {
        std::int32_t width;
        std::int32_t height;
    };
    // Sizes from a single pixel to masks whose runs fill several batches of the old way.
    for (const Size size : {Size{1, 1}, Size{3, 1}, Size{1, 5}, Size{37, 23}, Size{160, 120}}) {
        for (int pattern = 0; pattern < 6; ++pattern) {
            const Image mask = patternedMask(pattern, size.width, size.height, random);
            // The third tolerance gives each channel a different span (red 255, green 128, blue
            // 0), so any mix-up between channels would show.
            for (const Rgb tolerance : {kExactTolerance, kDarkTolerance, Rgb{255, 128, 0}}) {
                SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " pattern "
                                                << pattern << " tolerance " << int{tolerance.red});
                const Region region = RegionFromMask(mask, kBlackKey, tolerance);
                ASSERT_TRUE(isBanded(region));
                ASSERT_EQ(region, RegionFromMaskBatched(mask, kBlackKey, tolerance));
            }
        }
    }
    // A key other than black.
    const Image noise = patternedMask(5, 50, 40, random);
    // The key equals the light colour, so with the exact tolerance the light pixels drop out while
    // black and dark stay.
    EXPECT_EQ(RegionFromMask(noise, Rgb{200, 129, 0}, kExactTolerance),
              RegionFromMaskBatched(noise, Rgb{200, 129, 0}, kExactTolerance));
}

// An area of the mask reads as the area cut out as a picture of its own, wherever it lies.
TEST(RegionFromMask, AreaIsTheSectionsRegion) {
    std::mt19937 random(77);
    const Image mask = patternedMask(5, 30, 20, random);
    std::uniform_int_distribution<std::int32_t> corner(-40, 40);
    std::uniform_int_distribution<std::int32_t> side(0, 50);
    for (int trial = 0; trial < 200; ++trial) {
        const std::int32_t left = corner(random);
        const std::int32_t top = corner(random);
        // Sides start at 0 and corners range past the picture on every side, so areas may be
        // empty, partly outside or wholly outside.
        const Rect area{left, top, left + side(random), top + side(random)};
        SCOPED_TRACE(testing::Message() << area.left << "," << area.top << " " << area.width()
                                        << "x" << area.height());
        for (const Rgb tolerance : {kExactTolerance, kDarkTolerance}) {
            const Region region = RegionFromMask(mask, area, kBlackKey, tolerance);
            ASSERT_TRUE(isBanded(region));
            ASSERT_EQ(region, RegionFromMask(mask.section(area), kBlackKey, tolerance));
        }
    }
    // Areas reaching the ends of the coordinate range.
    const Region whole = RegionFromMask(mask, kBlackKey, kExactTolerance);
    // An area that starts at the origin and runs to the end of the range covers the whole picture.
    EXPECT_EQ(RegionFromMask(mask, {0, 0, INT32_MAX, INT32_MAX}, kBlackKey, kExactTolerance),
              whole);
    // Per this expectation, an area spanning the whole coordinate range reads as empty.
    EXPECT_TRUE(RegionFromMask(mask, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, kBlackKey,
                               kExactTolerance)
                    .isEmpty());
    // The region is given in the area's own coordinates, so the picture's origin lands at (5, 5).
    EXPECT_EQ(RegionFromMask(mask, {-5, -5, INT32_MAX, INT32_MAX}, kBlackKey, kExactTolerance),
              whole.translated(5, 5));
}

// A window shape with rounded corners stays a handful of rectangles: one per distinct row.
TEST(RegionFromMask, RoundedShapeStaysSmall) {
    constexpr int kRadius = 12;
    Image mask(300, 200, kOpaqueWhite);
    for (int y = 0; y < kRadius; ++y) {
        for (int x = 0; x < kRadius; ++x) {
            const int dx = kRadius - x;
            const int dy = kRadius - y;
            if (dx * dx + dy * dy > kRadius * kRadius) {
                for (const Point corner :
                     {Point{x, y}, Point{299 - x, y}, Point{x, 199 - y}, Point{299 - x, 199 - y}}) {
                    mask.setPixel(corner.x, corner.y, kOpaqueBlack);
                }
            }
        }
    }
    const Region region = RegionFromMask(mask, kBlackKey, kExactTolerance);
    // Only the top and bottom 12 rows differ from their neighbours, and each holds a single run.
    // The 176 middle rows form one band, so there are at most 12 + 12 + 1 = 25 rectangles.
    EXPECT_LE(region.rectCount(), 2u * kRadius + 1);
    EXPECT_TRUE(region.contains(150, 100));
    EXPECT_FALSE(region.contains(0, 0));
    // The middle rows span the full width, so the bounding box is the whole picture even though
    // the corners are cut.
    EXPECT_EQ(region.boundingRect(), (Rect{0, 0, 300, 200}));
}

// The outline worked out literally: a picture of the border pixels, then its region.
Region plainOutline(const Region& region, std::int32_t width, std::int32_t height) {
    Image picture(width, height, kOpaqueBlack);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Neighbours are tested against the region, not the picture, so a region that goes on
            // past the picture's edge has no border there.
            if (region.contains(x, y) &&
                (!region.contains(x - 1, y) || !region.contains(x + 1, y) ||
                 !region.contains(x, y - 1) || !region.contains(x, y + 1))) {
                picture.setPixel(x, y, kOpaqueWhite);
            }
        }
    }
    return RegionFromMask(picture, kBlackKey, kExactTolerance);
}

TEST(RegionOutline, FilledRectangleGivesItsOnePixelFrame) {
    const Region filled(Rect{2, 3, 10, 8});
    const Region outline = RegionOutline(filled, 20, 20);
    // The outline is the rectangle minus its inside, 3..9 by 4..7, which leaves a frame one pixel
    // wide.
    EXPECT_EQ(outline, filled.subtracted(Region(Rect{3, 4, 9, 7})));
    // Four bands: the top row, the two side columns sharing rows 4..7, and the bottom row.
    EXPECT_EQ(rectsOf(outline), (Rects{{2, 3, 10, 4}, {2, 4, 3, 7}, {9, 4, 10, 7}, {2, 7, 10, 8}}));

    // Too thin to have an inside: all of it is outline.
    const Region line(Rect{0, 5, 7, 6});
    // Every pixel of a line one pixel high has a neighbour outside above it and below it.
    EXPECT_EQ(RegionOutline(line, 20, 20), line);
}

TEST(RegionOutline, CountsOnlyPixelsInsideThePicture) {
    // The region goes on past the right and bottom edges: no border there.
    const Region large(Rect{0, 0, 20, 20});
    // In a 10 by 10 picture only the top row and the left column have neighbours outside the
    // region; the right and bottom neighbours are still inside it.
    EXPECT_EQ(rectsOf(RegionOutline(large, 10, 10)), (Rects{{0, 0, 10, 1}, {0, 1, 1, 10}}));
    // A picture with no width or a negative height has no pixels, so it has no outline.
    EXPECT_TRUE(RegionOutline(large, 0, 10).isEmpty());
    EXPECT_TRUE(RegionOutline(large, 10, -5).isEmpty());
    // The optional overload gives nullopt for nullopt and otherwise matches the plain overload.
    EXPECT_EQ(RegionOutline(std::optional<Region>(), 10, 10), std::nullopt);
    EXPECT_EQ(RegionOutline(std::optional<Region>(large), 10, 10), RegionOutline(large, 10, 10));
    // A huge picture costs nothing extra: nothing is painted.
    EXPECT_EQ(RegionOutline(Region(Rect{5, 5, 8, 8}), 1 << 30, 1 << 30),
              Region(Rect{5, 5, 8, 8}).subtracted(Region(Rect{6, 6, 7, 7})));
}

TEST(RegionOutline, MatchesTheLiteralOutlineOfRandomShapes) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(-3, 26);
    for (int trial = 0; trial < 150; ++trial) {
        SCOPED_TRACE(trial);
        // From 0 to 6 rectangles, so the empty region is included. They reach past the 22 by 18
        // picture on every side, which exercises the edge rule.
        Rects rects(std::uniform_int_distribution<int>(0, 6)(random));
        for (Rect& r : rects) {
            const int x0 = coordinate(random);
            const int y0 = coordinate(random);
            r = {x0, y0, x0 + std::uniform_int_distribution<int>(1, 12)(random),
                 y0 + std::uniform_int_distribution<int>(1, 12)(random)};
        }
        const Region region = Region::fromRects(rects);
        const Region outline = RegionOutline(region, 22, 18);
        ASSERT_TRUE(isBanded(outline));
        ASSERT_EQ(outline, plainOutline(region, 22, 18));
    }
}

}  // namespace
}  // namespace tessarine::skin
