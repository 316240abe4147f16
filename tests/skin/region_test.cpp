/*
 * Tests the banded Region type. One rectangle covers its left and top edges but not its right and
 * bottom ones. Union, intersection and subtraction must yield one canonical list of rectangles,
 * whatever order the pieces came in. Translation clips at the int32 range. Random inputs are
 * checked against a brute-force bitset of pixels. The helpers rectsOf and unionOf expose the exact
 * rectangle list and build regions one piece at a time, so that the result of Region::fromRects
 * can be compared against it.
 */
#include "skin/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "skin/region_checks.h"

namespace tessarine::skin {
namespace {

using test::isBanded;
using Rects = std::vector<Rect>;

// Copies the rectangles into a vector so EXPECT_EQ compares their exact order and splits, not just
// the pixels they cover.
Rects rectsOf(const Region& region) {
    return {region.rects().begin(), region.rects().end()};
}

// Starts from an empty region and calls united once per rectangle. This gives a construction path
// separate from Region::fromRects that the tests can compare against it.
Region unionOf(const Rects& rects) {
    Region result;
    for (const Rect& r : rects) {
        result = result.united(Region(r));
    }
    return result;
}

TEST(Region, HoldsTheRectangleWithoutItsRightAndBottomEdges) {
    // Rect fields run left, top, right, bottom, so {2,3,5,7} covers x 2..4 and y 3..6, which is
    // why (5,3) and (2,7) fall outside.
    const Region region(Rect{2, 3, 5, 7});
    EXPECT_TRUE(region.contains(2, 3));
    EXPECT_TRUE(region.contains(4, 6));
    EXPECT_FALSE(region.contains(5, 3));
    EXPECT_FALSE(region.contains(2, 7));
    EXPECT_FALSE(region.contains(1, 3));
    EXPECT_EQ(region.boundingRect(), (Rect{2, 3, 5, 7}));

    // A default rectangle, a zero-width one and one whose bottom lies above its top must all give
    // a region equal to the default-constructed one, with an empty bounding rectangle.
    for (const Rect& empty : {Rect{}, Rect{3, 0, 3, 5}, Rect{0, 4, 9, 2}}) {
        const Region none(empty);
        EXPECT_TRUE(none.isEmpty());
        EXPECT_TRUE(none.boundingRect().isEmpty());
        EXPECT_EQ(none, Region());
    }
}

// Unions end in the one banded form of their pixels: touching pieces join, bands of equal
// columns merge, and a shape built row by row stays one rectangle per distinct run of rows.
TEST(Region, UnionKeepsTheBandedFormWithEqualBandsMerged) {
    struct Case {
        std::string name;
        Rects pieces;
        Rects expected;
    };
    // Ten one-pixel-high strips with equal columns 0..5; the union must merge them into the single
    // rectangle {0,0,5,10}.
    Rects rows;
    for (std::int32_t y = 0; y < 10; ++y) {
        rows.push_back({0, y, 5, y + 1});
    }
    // Expected lists run band by band from the top, and left to right within a band. For example,
    // "cross" splits into three bands because rows 2..4 span columns 0..6 while the rows above and
    // below span only 2..4.
    const Case cases[] = {
        {"side by side", {{0, 0, 2, 2}, {2, 0, 4, 2}}, {{0, 0, 4, 2}}},
        {"stacked", {{0, 0, 2, 2}, {0, 2, 2, 5}}, {{0, 0, 2, 5}}},
        {"stacked, other columns", {{0, 0, 2, 2}, {1, 2, 3, 4}}, {{0, 0, 2, 2}, {1, 2, 3, 4}}},
        {"apart in one band", {{3, 0, 4, 1}, {0, 0, 1, 1}}, {{0, 0, 1, 1}, {3, 0, 4, 1}}},
        {"cross", {{2, 0, 4, 6}, {0, 2, 6, 4}}, {{2, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 4, 6}}},
        {"a gap filled in", {{0, 0, 2, 2}, {2, 0, 4, 1}, {2, 1, 4, 2}}, {{0, 0, 4, 2}}},
        {"contained", {{0, 0, 9, 9}, {2, 2, 3, 3}}, {{0, 0, 9, 9}}},
        {"row by row", rows, {{0, 0, 5, 10}}},
        {"ring",
         {{0, 0, 5, 1}, {0, 4, 5, 5}, {0, 1, 1, 4}, {4, 1, 5, 4}},
         {{0, 0, 5, 1}, {0, 1, 1, 4}, {4, 1, 5, 4}, {0, 4, 5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Region region = unionOf(c.pieces);
        EXPECT_EQ(rectsOf(region), c.expected);
        EXPECT_TRUE(isBanded(region));
        // The same pieces are built in reversed order and through fromRects both ways, so the
        // result must depend only on the covered pixels.
        Rects reversed(c.pieces.rbegin(), c.pieces.rend());
        EXPECT_EQ(unionOf(reversed), region);
        EXPECT_EQ(Region::fromRects(c.pieces), region);
        EXPECT_EQ(Region::fromRects(reversed), region);
    }
}

TEST(Region, IntersectionAndDifference) {
    const Region a(Rect{0, 0, 4, 4});
    const Region b(Rect{2, 2, 6, 6});
    EXPECT_EQ(rectsOf(a.intersected(b)), (Rects{{2, 2, 4, 4}}));
    // Removing b leaves band y 0..2 at full width 0..4 and band y 2..4 cut to columns 0..2.
    EXPECT_EQ(rectsOf(a.subtracted(b)), (Rects{{0, 0, 4, 2}, {0, 2, 2, 4}}));
    EXPECT_EQ(a.subtracted(a), Region());
    EXPECT_EQ(a.intersected(Region(Rect{4, 0, 8, 4})), Region());  // touching is not meeting
    // A hole at 1..3 splits the square into four rectangles: the top band, two side pieces in the
    // middle band, and the bottom band.
    EXPECT_EQ(rectsOf(a.subtracted(Region(Rect{1, 1, 3, 3}))),
              (Rects{{0, 0, 4, 1}, {0, 1, 1, 3}, {3, 1, 4, 3}, {0, 3, 4, 4}}));
}

TEST(Region, OffsetMovesEveryPixelAndStopsAtTheCoordinateRange) {
    // Two pieces share band y 0..1 and one sits in band 1..4, so the move must keep three
    // rectangles in two bands.
    Region region = unionOf({{0, 0, 2, 1}, {5, 0, 6, 1}, {1, 1, 3, 4}});
    const Region moved = region.translated(-10, 7);
    EXPECT_EQ(rectsOf(moved), (Rects{{-10, 7, -8, 8}, {-5, 7, -4, 8}, {-9, 8, -7, 11}}));
    // The in-place offset must give the same region as the translated copy.
    region.offset(-10, 7);
    EXPECT_EQ(region, moved);
    EXPECT_EQ(moved.translated(10, -7), unionOf({{0, 0, 2, 1}, {5, 0, 6, 1}, {1, 1, 3, 4}}));

    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Moving right by kMax-4 would put the right edge at kMax+6, so it is clipped to kMax, leaving
    // width 4.
    const Region squeezed = Region(Rect{0, 0, 10, 10}).translated(kMax - 4, 0);
    EXPECT_EQ(rectsOf(squeezed), (Rects{{kMax - 4, 0, kMax, 10}}));
    // A rectangle moved wholly past the range becomes empty instead of wrapping around.
    EXPECT_TRUE(Region(Rect{0, 0, 10, 10}).translated(kMax, kMax).isEmpty());
    EXPECT_TRUE(Region(Rect{-10, -10, 0, 0}).translated(kMin, 0).isEmpty());
    // A band pushed past the edge vanishes; the one straddling it keeps its inner part.
    const Region cut = unionOf({{0, -4, 2, -2}, {0, -2, 5, 3}}).translated(0, kMin + 2);
    // The upper band moves to kMin-2..kMin, entirely below the range, and disappears. The lower
    // band lands on kMin..kMin+5 with its columns 0..5 intact.
    EXPECT_EQ(rectsOf(cut), (Rects{{0, kMin, 5, kMin + 5}}));
    EXPECT_TRUE(isBanded(cut));
}

// Every operation against a plain set of pixels, on random overlapping rectangles.
TEST(Region, OperationsMatchPlainPixelSets) {
    // The pixels form a 16 by 16 grid; pixel (x,y) is bit y*16+x.
    constexpr int kSide = 16;
    using Pixels = std::bitset<kSide * kSide>;
    const auto pixelsOf = [](const Rects& rects) {
        Pixels set;
        for (const Rect& r : rects) {
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    set.set(static_cast<std::size_t>(y * kSide + x));
                }
            }
        }
        return set;
    };
    // Probes one pixel beyond each side of the grid, so a region reaching outside it fails. It
    // also compares the summed rectangle areas with the bit count, which catches overlapping
    // rectangles that contains() alone would not.
    const auto matches = [](const Region& region, const Pixels& set) {
        for (int y = -1; y <= kSide; ++y) {
            for (int x = -1; x <= kSide; ++x) {
                const bool inSet = x >= 0 && y >= 0 && x < kSide && y < kSide &&
                                   set.test(static_cast<std::size_t>(y * kSide + x));
                if (region.contains(x, y) != inSet) {
                    return ::testing::AssertionFailure() << "at " << x << "," << y;
                }
            }
        }
        std::int64_t area = 0;
        for (const Rect& r : region.rects()) {
            area += r.width() * r.height();
        }
        if (area != static_cast<std::int64_t>(set.count())) {
            return ::testing::AssertionFailure() << "area " << area;
        }
        return ::testing::AssertionSuccess();
    };

    // A fixed seed makes every trial repeatable, so a trial number reported by SCOPED_TRACE
    // reproduces the failure.
    std::mt19937 random(20240611);
    const auto randomRects = [&random] {
        // Each call gives 0 to 8 rectangles with coordinates in 0..16. Ordering with min and max
        // keeps them upright, and equal coordinates give empty rectangles.
        Rects rects(std::uniform_int_distribution<int>(0, 8)(random));
        std::uniform_int_distribution<int> coordinate(0, kSide);
        for (Rect& r : rects) {
            const int x0 = coordinate(random);
            const int x1 = coordinate(random);
            const int y0 = coordinate(random);
            const int y1 = coordinate(random);
            r = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        }
        return rects;
    };
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const Rects ra = randomRects();
        const Rects rb = randomRects();
        // a comes from fromRects and b from repeated unions, so both construction paths are
        // checked against their bitsets.
        const Region a = Region::fromRects(ra);
        const Region b = unionOf(rb);
        const Pixels pa = pixelsOf(ra);
        const Pixels pb = pixelsOf(rb);
        ASSERT_TRUE(matches(a, pa));
        ASSERT_TRUE(matches(b, pb));
        const Region both = a.united(b);
        ASSERT_TRUE(isBanded(both));
        ASSERT_TRUE(matches(both, pa | pb));
        ASSERT_EQ(both, b.united(a));
        ASSERT_TRUE(isBanded(a.intersected(b)));
        ASSERT_TRUE(matches(a.intersected(b), pa & pb));
        ASSERT_TRUE(isBanded(a.subtracted(b)));
        ASSERT_TRUE(matches(a.subtracted(b), pa & ~pb));
        // Equal pixels make equal regions, however they were built.
        Rects all = ra;
        all.insert(all.end(), rb.begin(), rb.end());
        std::shuffle(all.begin(), all.end(), random);
        ASSERT_EQ(Region::fromRects(all), both);
        // The identity ((a ∪ b) − b) ∪ (a ∩ b) == a chains all three operations and demands exact
        // equality with a.
        ASSERT_EQ(a.united(b).subtracted(b).united(a.intersected(b)), a);
    }
}

}  // namespace
}  // namespace tessarine::skin
