#include "skin/mask_piece.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "skin/mask_region.h"
#include "skin/region_checks.h"

namespace tessarine::skin {
namespace {

// A masks picture of white, grey (inside the shape but not the hit area) and black pixels.
Image masksPicture() {
    Image masks(23, 17);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> colour(0, 2);
    for (std::int32_t y = 0; y < masks.height(); ++y) {
        for (std::int32_t x = 0; x < masks.width(); ++x) {
            const int c = colour(random);
            masks.setPixel(x, y,
                           c == 0   ? kOpaqueBlack
                           : c == 1 ? argb(255, 100, 100, 100)
                                    : kOpaqueWhite);
        }
    }
    return masks;
}

// Cutting the piece out as a picture of its own, black outside the masks picture, and reading
// that gives the same region as reading the piece in place; pieces far larger than the
// picture included.
TEST(MaskPiece, ReadInPlaceAsIfCutOut) {
    const Image masks = masksPicture();
    std::mt19937 random(11);
    std::uniform_int_distribution<std::int32_t> corner(-30, 30);
    std::uniform_int_distribution<std::int32_t> side(-2, 45);
    for (int trial = 0; trial < 300; ++trial) {
        const Point at{corner(random), corner(random)};
        const std::int32_t width = side(random);
        const std::int32_t height = side(random);
        const Point position{corner(random), corner(random)};
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y << " " << width << "x" << height);
        const Image cutOut = Image::fits(width, height)
                                 ? masks.section({at.x, at.y, at.x + width, at.y + height})
                                 : Image();
        for (const Rgb tolerance : {kExactTolerance, kDarkTolerance}) {
            const Region region = maskPieceRegion(masks, at, width, height, tolerance, position);
            ASSERT_TRUE(test::isBanded(region));
            ASSERT_EQ(
                region,
                RegionFromMask(cutOut, kBlackKey, tolerance).translated(position.x, position.y));
        }
        const Rect onPicture = maskPieceOnPicture(masks, at, width, height);
        const Rect expected = intersect(
            {at.x, at.y, at.x + std::max(width, 0), at.y + std::max(height, 0)}, masks.bounds());
        ASSERT_EQ(onPicture, expected.isEmpty() ? Rect{} : expected);
    }
}

TEST(MaskPiece, HugeAndFarPiecesReadOnlyThePicture) {
    const Image masks = masksPicture();
    const Region whole = RegionFromMask(masks, kBlackKey, kExactTolerance);
    struct Case {
        const char* what;
        Point at;
        std::int32_t width;
        std::int32_t height;
        Rect onPicture;
        Region region;
    };
    const Case cases[] = {
        {"4096 square at the corner", {0, 0}, 4096, 4096, masks.bounds(), whole},
        {"widest possible", {0, 0}, INT_MAX, INT_MAX, masks.bounds(), whole},
        {"reaching the end of the range", {INT_MAX - 1, 5}, INT_MAX, 3, {}, {}},
        {"from the far left",
         {-1000000, -2},
         1000010,
         4,
         {0, 0, 10, 2},
         RegionFromMask(masks, {0, 0, 10, 2}, kBlackKey, kExactTolerance).translated(1000000, 2)},
        {"from the lowest corner", {INT_MIN, INT_MIN}, INT_MAX, INT_MAX, {}, {}},
        {"no width", {0, 0}, 0, 5, {}, {}},
        {"negative height", {0, 0}, 5, -5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(maskPieceOnPicture(masks, c.at, c.width, c.height), c.onPicture);
        EXPECT_EQ(maskPieceRegion(masks, c.at, c.width, c.height, kExactTolerance, {0, 0}),
                  c.region);
    }
    // Placed at the far end of the coordinate range, what would leave it stops at its edge.
    EXPECT_TRUE(
        maskPieceRegion(masks, {0, 0}, 4096, 4096, kExactTolerance, {INT_MAX, INT_MAX}).isEmpty());
}

}  // namespace
}  // namespace tessarine::skin
