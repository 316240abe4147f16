// The shapes a skin gives its windows are weighed by their rectangles, which the window system
// takes in one request per window: a skin past the budget is refused as any unusable skin, and
// the drag outline that joins two windows is weighed by a bound that no placement passes.

#include "skin/window_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "skin/hostile_skins.h"
#include "skin/skin_load.h"

namespace tessarine::skin {
namespace {

const ShapeRecord* record(const SkinLoadNotes& notes, WindowShape shape) {
    const auto found = std::find_if(notes.shapes.begin(), notes.shapes.end(),
                                    [&](const ShapeRecord& r) { return r.shape == shape; });
    return found == notes.shapes.end() ? nullptr : &*found;
}

// A checkerboard of `side` has side * side / 2 rectangles: 240 gives 28800, 256 gives 32768.
TEST(WindowShapes, ASkinPastTheBudgetIsRefusedWhicheverWindowItShapes) {
    struct Case {
        const char* picture;
        std::int32_t side;
        WindowShape shape;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"frame.bmp", 240, WindowShape::Main, true},
        {"frame.bmp", 256, WindowShape::Main, false},
        {"OFrame.bmp", 240, WindowShape::MiniMap, true},
        {"OFrame.bmp", 256, WindowShape::MiniMap, false},
        {"field.bmp", 240, WindowShape::Field, true},
        {"field.bmp", 256, WindowShape::Field, false},
    };
    test::TempFolder base;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.side);
        ASSERT_TRUE(test::writeArchive(skinArchivePath(base.path(), "Checkerboard"),
                                       test::checkerboardMaskSkin(c.picture, c.side)));
        LoadedSkin skin;
        SkinLoadNotes notes;
        ASSERT_EQ(SkinLoad(skin, "Checkerboard", base.path(), {}, &notes), SkinLoadResult::Loaded);
        EXPECT_EQ(skin.SkinComplete, c.complete);
        EXPECT_EQ(notes.spentBudget, c.complete ? SpentBudget::None : SpentBudget::WindowShapes);
        const ShapeRecord* weighed = record(notes, c.shape);
        ASSERT_NE(weighed, nullptr);
        EXPECT_EQ(weighed->rects, static_cast<std::size_t>(c.side * c.side / 2));
        // The other shapes are plain squares, and a refused shape's outline is not made.
        std::vector<WindowShape> over;
        for (const ShapeRecord& r : notes.shapes) {
            if (r.rects > kMaxWindowShapeRects) {
                over.push_back(r.shape);
            }
        }
        EXPECT_EQ(over, c.complete ? std::vector<WindowShape>{} : std::vector{c.shape});
    }
}

// Regions of random rows: runs of random lengths, a row repeated now and then, so that bands
// of different heights and widths meet.
Region randomRegion(std::mt19937& random, std::int32_t width, std::int32_t height) {
    std::uniform_int_distribution<std::int32_t> run(1, 6);
    std::uniform_int_distribution<int> coin(0, 3);
    std::vector<Rect> rects;
    std::vector<Rect> row;
    for (std::int32_t y = 0; y < height; ++y) {
        if (y == 0 || coin(random) != 0) {
            row.clear();
            bool on = coin(random) < 2;
            for (std::int32_t x = 0; x < width;) {
                const std::int32_t length = run(random);
                if (on) {
                    row.push_back({x, 0, std::min(width, x + length), 1});
                }
                on = !on;
                x += length;
            }
        }
        for (const Rect& r : row) {
            rects.push_back({r.left, y, r.right, y + 1});
        }
    }
    return Region::fromRects(rects);
}

TEST(UnionRectBound, NoPlacementOfTheSecondRegionPassesIt) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int32_t> side(1, 40);
    std::uniform_int_distribution<std::int32_t> offset(-45, 45);
    for (int trial = 0; trial < 300; ++trial) {
        const Region a = randomRegion(random, side(random), side(random));
        const Region b = randomRegion(random, side(random), side(random));
        const std::size_t bound = unionRectBound(a, b);
        for (int placement = 0; placement < 20; ++placement) {
            const std::int32_t dx = offset(random);
            const std::int32_t dy = offset(random);
            ASSERT_LE(a.united(b.translated(dx, dy)).rectCount(), bound)
                << "trial " << trial << " at " << dx << "," << dy;
        }
    }
}

// The count of either region alone is not a bound of their union: a region of many thin bands
// cuts the other's wide band into as many pieces, and each piece carries the wide band's
// rectangles.
TEST(UnionRectBound, CoversBandsCutByTheOtherRegion) {
    std::vector<Rect> staircase;
    for (std::int32_t y = 0; y < 100; ++y) {
        staircase.push_back({y, y, y + 1, y + 1});
    }
    std::vector<Rect> comb;
    for (std::int32_t x = 0; x < 100; ++x) {
        comb.push_back({4 * x + 200, 0, 4 * x + 202, 100});
    }
    const Region a = Region::fromRects(staircase);
    const Region b = Region::fromRects(comb);
    const Region joined = a.united(b);
    EXPECT_EQ(joined.rectCount(), 100u * 101u);
    EXPECT_GT(joined.rectCount(), a.rectCount() + b.rectCount());
    EXPECT_GE(unionRectBound(a, b), joined.rectCount());
    // Nothing to cut: the bound is the other region's count.
    EXPECT_EQ(unionRectBound(a, Region{}), a.rectCount());
    EXPECT_EQ(unionRectBound(Region{}, b), b.rectCount());
}

}  // namespace
}  // namespace tessarine::skin
