/*
 * Checks blit against plainBlit, a reference that works out every target pixel on its own in
 * 64-bit arithmetic. blit copies a rectangle of a source Image into a target at a given point,
 * optionally only where a clip Region, shifted by an offset, holds the target pixel. numbered
 * gives each pixel its own value, so a misplaced copy changes the result. Random trials cover
 * placement and clipping. Further tests cover a picture copied onto itself, coordinates at the
 * ends of the 32-bit range, and Image::section with the side limit.
 */
#include "skin/blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace tessarine::skin {
namespace {

// A picture whose every pixel differs, so that a misplaced copy shows.
Image numbered(std::int32_t width, std::int32_t height, Pixel base) {
    Image image(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Pixel (x, y) gets base + y * 256 + x, which stays distinct while the width is at
            // most 256; with base 0xFF000000, pixel (3, 2) is 0xFF000203.
            image.setPixel(x, y, base + static_cast<Pixel>(y * 256 + x));
        }
    }
    return image;
}

// The copy worked out pixel by pixel: each target pixel takes the source pixel that lands on
// it, if the source holds it, `from` holds it and the clip (if any) holds the target pixel.
Image plainBlit(Image target, Point at, const Image& source, const Rect& from, const Region* clip,
                Point clipOffset) {
    for (std::int32_t ty = 0; ty < target.height(); ++ty) {
        for (std::int32_t tx = 0; tx < target.width(); ++tx) {
            // `at` is where the top-left corner of `from` lands: with at.x = 2 and from.left = 1,
            // target column 2 reads source column 1. The 64-bit sums keep coordinates near the
            // 32-bit limits from overflowing.
            const std::int64_t sx = std::int64_t{tx} - at.x + from.left;
            const std::int64_t sy = std::int64_t{ty} - at.y + from.top;
            const bool inFrom =
                sx >= from.left && sx < from.right && sy >= from.top && sy < from.bottom;
            const bool inSource = sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height();
            // The clip is tested in its own coordinates: target pixel (tx, ty) counts as inside
            // when the clip holds (tx - clipOffset.x, ty - clipOffset.y).
            const bool inClip =
                clip == nullptr ||
                clip->contains(static_cast<std::int32_t>(tx - std::int64_t{clipOffset.x}),
                               static_cast<std::int32_t>(ty - std::int64_t{clipOffset.y}));
            if (inFrom && inSource && inClip) {
                target.setPixel(
                    tx, ty,
                    source.pixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)));
            }
        }
    }
    return target;
}

TEST(Blit, MatchesAPixelByPixelCopyWithAndWithoutClip) {
    const Image source = numbered(9, 7, 0xFF000000);
    const Image background = numbered(12, 10, 0xAA000000);
    std::mt19937 random(7);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int trial = 0; trial < 500; ++trial) {
        SCOPED_TRACE(trial);
        const Point at{between(-12, 14), between(-10, 12)};
        // Rect takes left, top, right and bottom. The ranges reach past both pictures and let
        // right fall below left, so empty, inverted and partly outside rectangles all come up.
        const Rect from{between(-3, 11), between(-3, 9), between(-3, 12), between(-3, 10)};
        std::optional<Region> clip;
        if (trial % 2 == 1) {
            std::vector<Rect> rects;
            for (int i = between(0, 4); i > 0; --i) {
                const int x = between(-2, 12);
                const int y = between(-2, 10);
                rects.push_back({x, y, x + between(1, 6), y + between(1, 6)});
            }
            clip = Region::fromRects(rects);
        }
        // Drawn on every trial but used only when there is a clip; otherwise the reference gets
        // the zero point.
        const Point clipOffset{between(-3, 3), between(-3, 3)};
        Image target = background;
        if (clip) {
            blit(target, at, source, from, *clip, clipOffset);
        } else {
            blit(target, at, source, from);
        }
        ASSERT_EQ(target, plainBlit(background, at, source, from, clip ? &*clip : nullptr,
                                    clip ? clipOffset : Point{}));
    }
}

// Scrolling a picture within itself reads the pixels as they were before the copy.
TEST(Blit, CopiesWithinOnePictureAsFromASnapshot) {
    const Image original = numbered(8, 6, 0xFF000000);
    for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 2}, Point{-2, -1}}) {
        SCOPED_TRACE(testing::Message() << step.x << "," << step.y);
        Image picture = original;
        // Target and source are the same Image here, so the expected result is computed from the
        // untouched copy `original`.
        blit(picture, step, picture, picture.bounds());
        EXPECT_EQ(picture, plainBlit(original, step, original, original.bounds(), nullptr, {}));

        picture = original;
        const Region clip(Rect{0, 0, 4, 6});
        // With offset {1, 0}, the clip's columns 0 to 3 correspond to target columns 1 to 4, so
        // only those can change.
        blit(picture, step, picture, picture.bounds(), clip, {1, 0});
        EXPECT_EQ(picture, plainBlit(original, step, original, original.bounds(), &clip, {1, 0}));
    }
}

TEST(Blit, FarCoordinatesAreSafe) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const Image source = numbered(4, 3, 0xFF000000);
    const Image blank(5, 5);
    const Rect everything{kMin, kMin, kMax, kMax};

    Image target = blank;
    blit(target, {kMax, kMax}, source, everything);
    blit(target, {kMin, 0}, source, {0, 0, kMax, kMax});
    blit(target, {0, 0}, source, everything);  // the source's (0, 0) lands 2^31 away
    // Shifted by this offset, the clip holds target row ty only when ty - kMin lies below kMax,
    // which means rows below -1, so none of the five rows is drawn.
    blit(target, {0, 0}, source, source.bounds(), Region(everything), {kMax, kMin});
    EXPECT_EQ(target, blank);

    // Here from.left and from.top cancel `at`: sx = tx - kMin + kMin = tx, so this equals placing
    // the whole source at the origin.
    blit(target, {kMin, kMin}, source, everything);
    EXPECT_EQ(target, plainBlit(blank, {0, 0}, source, source.bounds(), nullptr, {}));
}

TEST(Image, SectionCopiesAPieceAndFillsWhatLiesOutsideWithBlack) {
    const Image picture = numbered(4, 3, 0xFF000000);
    // The rectangle is 4 by 2 but the picture is only 4 wide, so piece columns 2 and 3 lie outside
    // it and come out black.
    const Image piece = picture.section({2, 1, 6, 3});
    ASSERT_EQ(piece.width(), 4);
    ASSERT_EQ(piece.height(), 2);
    EXPECT_EQ(piece.pixel(0, 0), picture.pixel(2, 1));
    EXPECT_EQ(piece.pixel(1, 1), picture.pixel(3, 2));
    EXPECT_EQ(piece.pixel(2, 0), kOpaqueBlack);
    EXPECT_TRUE(picture.section({0, 0, 0, 5}).isEmpty());
    EXPECT_TRUE(picture.section({0, 0, 1 << 20, 1 << 20}).isEmpty());  // beyond the size limit
    EXPECT_TRUE(Image(-3, 4).isEmpty());
    EXPECT_TRUE(Image(Image::kMaxSide + 1, 1).isEmpty());
}

}  // namespace
}  // namespace tessarine::skin
