/*
 * Tests the field's geometry: how FieldLayout fits whole cells into a skin rectangle with cell 0
 * in the middle, how cells map to pixels and back with rows growing upward, which cells count as
 * visible, how ScrollIntoView plans one-cell steps until a cell sits inside the margin, and how a
 * speed's delay is read from the skin. Each test compares exact numbers from a case table. Several
 * cases use the ends of the int32 range to show the arithmetic neither overflows nor loops.
 */
#include "ui/field_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace tessarine::ui {
namespace {

TEST(FieldLayout, CentresWholeCellsWithCellZeroInTheMiddle) {
    struct Case {
        skin::SkinRect rect;
        std::int32_t checkSize;
        FieldView view;
        skin::Rect window;
    };
    // The rectangle's right and bottom are inclusive (10 to 409 is 400 pixels) and the window's
    // are exclusive. 400 / 16 gives 25 columns with nothing over, and 300 / 16 gives 18 rows with
    // 12 pixels over, so the window runs from 16 to 304. Left -12 leaves twelve columns on each
    // side of column 0, and top 9 puts row 0 ninth below row 9.
    const Case cases[] = {
        // 400 by 300 pixels: 25 by 18 cells, 12 pixels of height left over, split 6 and 6.
        {{10, 10, 409, 309}, 16, {-12, 9, 25, 18}, {10, 16, 410, 304}},
        // Even counts: column 0 is the right one of the two middle columns.
        {{0, 0, 39, 19}, 10, {-2, 1, 4, 2}, {0, 0, 40, 20}},
        // One pixel of width left over stays on the right.
        {{4, 2, 24, 17}, 4, {-2, 2, 5, 4}, {4, 2, 24, 18}},
        // Hostile values: no cell and no pixel, never a division by zero.
        {{10, 10, 409, 309}, 0, {0, 0, 0, 0}, {10, 10, 10, 10}},
        {{10, 10, 409, 309}, -4, {0, 0, 0, 0}, {10, 10, 10, 10}},
        {{50, 50, 10, 10}, 16, {0, 0, 0, 0}, {50, 50, 50, 50}},
        {{0, 0, 10, 10}, 100, {0, 0, 0, 0}, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        const FieldPlacement placement = FieldLayout(c.rect, c.checkSize);
        EXPECT_EQ(placement.view, c.view) << c.rect.left << "," << c.checkSize;
        EXPECT_EQ(placement.window, c.window) << c.rect.left << "," << c.checkSize;
    }
}

TEST(FieldLayout, SurvivesTheWidestRectangle) {
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    // From INT32_MIN to INT32_MAX is 2^32 pixels, more than int32 holds, and the column count
    // stops at the int32 maximum instead of wrapping.
    const FieldPlacement placement = FieldLayout({lo, lo, hi, hi}, 1);
    EXPECT_EQ(placement.view.viewColumns, hi);
    EXPECT_EQ(placement.window.left, lo);
}

TEST(CenterViewOn, PutsTheCellInTheMiddle) {
    FieldView view{100, -100, 25, 18};
    // Centring keeps the size and moves only the corner: left = x - 12 and top = y + 9 for a 25 by
    // 18 view, so (7, -3) gives (-5, 6).
    CenterViewOn(view, {0, 0});
    EXPECT_EQ(view, (FieldView{-12, 9, 25, 18}));
    CenterViewOn(view, {7, -3});
    EXPECT_EQ(view, (FieldView{-5, 6, 25, 18}));
}

TEST(CellPixels, MapBothWaysWithRowsGrowingUpward) {
    const FieldView view{-12, 9, 25, 18};
    struct Case {
        board::Move cell;
        skin::Point pixel;
    };
    // With 16-pixel cells, x = (cell.x - viewLeft) * 16 and y = (viewTop - cell.y) * 16, so (0, 0)
    // lands at 12 * 16 = 192 and 9 * 16 = 144.
    const Case cases[] = {
        {{-12, 9}, {0, 0}},
        {{0, 0}, {192, 144}},
        {{12, -8}, {384, 272}},
        {{-13, 10}, {-16, -16}},  // left of and above the view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellPixel(view, 16, c.cell), c.pixel) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(pixelCell(view, 16, c.pixel), c.cell);
        // Every pixel of a cell's 16 by 16 square maps back to that same cell.
        EXPECT_EQ(pixelCell(view, 16, {c.pixel.x + 15, c.pixel.y + 15}), c.cell);
    }
    // Negative pixels round down, so (-1, -1) belongs to the cell left of and above the view, not
    // to (-12, 9).
    EXPECT_EQ(pixelCell(view, 16, {-1, -1}), (board::Move{-13, 10}));
    EXPECT_EQ(pixelCell(view, 0, {5, 5}), std::nullopt);
    // PointerToCell gives the cell's centre: (192 + 8, 144 + 8) for cell (0, 0).
    EXPECT_EQ(PointerToCell(view, 16, {0, 0}), (skin::Point{200, 152}));
    // A cell far beyond the coordinate range of pixels stays drawable (off the picture).
    const skin::Point far = cellPixel(view, 16, {std::numeric_limits<std::int32_t>::max(), 0});
    // (INT32_MAX + 12) * 16 is beyond int32, and the coordinate stops at the maximum.
    EXPECT_EQ(far.x, std::numeric_limits<std::int32_t>::max());
}

TEST(Visibility, CoversExactlyTheViewCells) {
    // The view holds columns -2 to 2 and rows 2 down to -1.
    const FieldView view{-2, 2, 5, 4};
    EXPECT_TRUE(isVisible(view, {-2, 2}));
    EXPECT_TRUE(isVisible(view, {2, -1}));
    EXPECT_FALSE(isVisible(view, {3, 0}));
    EXPECT_FALSE(isVisible(view, {0, -2}));
    EXPECT_FALSE(isVisible(view, {-3, 0}));
    EXPECT_FALSE(isVisible(view, {0, 3}));
}

// Reduces a plan to each step's corner, the only part that changes.
std::vector<std::pair<std::int32_t, std::int32_t>> corners(const ScrollPlan& plan) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const FieldView& step : plan.steps) {
        out.emplace_back(step.viewLeft, step.viewTop);
    }
    return out;
}

TEST(ScrollIntoView, StepsOneCellAtATimeUntilTheMarginHolds) {
    // Columns 0..9, rows 0 down to -7.
    const FieldView view{0, 0, 10, 8};
    using Steps = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        const char* what;
        board::Move cell;
        AnimationSpeed speed;
        Steps steps;
        bool waits;
    };
    // A cell must end at least one cell inside every edge: column 0 needs left -1, column 9 needs
    // left 1, and (12, 1) needs left 4 and top 2, so two steps move both axes and two more move
    // only x. At None there is one step and no wait, even when the corner stays where it is.
    const Case cases[] = {
        {"two columns left, Fast: three steps",
         {-2, -3},
         AnimationSpeed::Fast,
         {{-1, 0}, {-2, 0}, {-3, 0}},
         true},
        {"inside the margin, Fast: nothing drawn", {3, -3}, AnimationSpeed::Fast, {}, true},
        {"inside the margin, None: one redraw", {3, -3}, AnimationSpeed::None, {{0, 0}}, false},
        {"on the left edge: one column", {0, -3}, AnimationSpeed::Slow, {{-1, 0}}, true},
        {"first inner column: stays", {1, -1}, AnimationSpeed::Slow, {}, true},
        {"on the right edge: one column", {9, -3}, AnimationSpeed::Normal, {{1, 0}}, true},
        {"on the top row: one row up", {5, 0}, AnimationSpeed::Fast, {{0, 1}}, true},
        {"on the bottom row: one row down", {5, -7}, AnimationSpeed::Fast, {{0, -1}}, true},
        {"diagonal: both axes per step, then the longer alone",
         {12, 1},
         AnimationSpeed::Fast,
         {{1, 1}, {2, 2}, {3, 2}, {4, 2}},
         true},
        {"far away, None: one jump", {-40, 30}, AnimationSpeed::None, {{-41, 31}}, false},
    };
    for (const Case& c : cases) {
        const ScrollPlan plan = ScrollIntoView(view, c.cell, c.speed);
        EXPECT_EQ(corners(plan), c.steps) << c.what;
        EXPECT_EQ(plan.waitAfterEachStep, c.waits) << c.what;
        // Scrolling moves only the corner, and the size stays 10 by 8.
        for (const FieldView& step : plan.steps) {
            EXPECT_EQ(step.viewColumns, 10);
            EXPECT_EQ(step.viewRows, 8);
        }
    }
}

TEST(ScrollIntoView, AVeryLongScrollJumpsFirstAndAnimatesTheRest) {
    const FieldView view{0, 0, 10, 8};
    // Column 1,000,000 needs left 999,992 to sit one inside the right edge. The plan is cut to
    // kMaxScrollSteps, ending on steps one column apart. Row -3 already fits, so the top stays 0.
    const ScrollPlan plan = ScrollIntoView(view, {1'000'000, -3}, AnimationSpeed::Fast);
    ASSERT_EQ(static_cast<std::int64_t>(plan.steps.size()), kMaxScrollSteps);
    EXPECT_EQ(plan.steps.back().viewLeft, 1'000'000 - 8);
    EXPECT_EQ(plan.steps[plan.steps.size() - 2].viewLeft, 1'000'000 - 9);
    EXPECT_EQ(plan.steps.front().viewTop, 0);

    // The far corners of the coordinate range neither overflow nor loop for ever.
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const ScrollPlan corner = ScrollIntoView(view, {lo, lo}, AnimationSpeed::Slow);
    ASSERT_FALSE(corner.steps.empty());
    // At INT32_MIN the corner cannot move one further left to make the margin, and the plan ends
    // with left at INT32_MIN.
    EXPECT_EQ(corner.steps.back().viewLeft, lo);
}

TEST(AnimationDelay, ReadsTheSkinsEntryForTheSpeed) {
    skin::LoadedSkin skin;
    // Entries follow the speeds in order: None, Fast, Normal, Slow.
    skin.main.animationSpeed = {0, 25, 75, -5};
    EXPECT_EQ(animationDelay(skin, AnimationSpeed::None), 0);
    EXPECT_EQ(animationDelay(skin, AnimationSpeed::Fast), 25);
    EXPECT_EQ(animationDelay(skin, AnimationSpeed::Normal), 75);
    EXPECT_EQ(animationDelay(skin, AnimationSpeed::Slow), 0);  // never a negative wait
}

}  // namespace
}  // namespace tessarine::ui
