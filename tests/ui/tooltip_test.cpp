#include "ui/tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarine::ui {
namespace {

skin::ToolTipStyle style() {
    skin::ToolTipStyle s;
    s.delay = 500;
    s.drawDelay = 5;
    return s;
}

// The tooltip's state table, one row per event, in one run.
TEST(Tooltip, FollowsItsStateTable) {
    Tooltip tip;
    struct Row {
        const char* event;
        enum { Show, Hide, Timer } kind;
        const char* text;
        TooltipActions actions;
        bool visible;
        bool pending;
        const char* shown;
    };
    const TooltipActions startTimer{false, false, 500, false};
    const TooltipActions hide{true, true, std::nullopt, false};
    const TooltipActions grow{true, false, std::nullopt, true};
    const TooltipActions timerOnly{true, false, std::nullopt, false};
    const Row rows[] = {
        {"hidden + show", Row::Show, "Undo", startTimer, false, true, ""},
        {"waiting + show restarts", Row::Show, "Redo", startTimer, false, true, ""},
        {"waiting + timer", Row::Timer, nullptr, grow, true, false, "Redo"},
        {"shown + timer again", Row::Timer, nullptr, timerOnly, true, false, "Redo"},
        {"shown + show waits", Row::Show, "Hint", startTimer, true, true, "Redo"},
        {"then timer regrows", Row::Timer, nullptr, grow, true, false, "Hint"},
        {"shown + hide", Row::Hide, nullptr, hide, false, false, "Hint"},
        {"hidden + show", Row::Show, "New", startTimer, false, true, "Hint"},
        {"waiting + hide: nothing shows", Row::Hide, nullptr, hide, false, false, "Hint"},
        {"late timer", Row::Timer, nullptr, timerOnly, false, false, "Hint"},
        {"show then empty", Row::Show, "Quit", startTimer, false, true, "Hint"},
        {"empty text cancels", Row::Show, "", hide, false, false, ""},
        {"no empty box after", Row::Timer, nullptr, timerOnly, false, false, ""},
    };
    for (const Row& row : rows) {
        TooltipActions actions;
        switch (row.kind) {
            case Row::Show:
                actions = tip.show({-30, 12}, row.text, style());
                break;
            case Row::Hide:
                actions = tip.hide();
                break;
            case Row::Timer:
                actions = tip.timerFired();
                break;
        }
        EXPECT_EQ(actions, row.actions) << row.event;
        EXPECT_EQ(tip.visible(), row.visible) << row.event;
        EXPECT_EQ(tip.pending(), row.pending) << row.event;
        EXPECT_EQ(tip.shownText(), row.shown) << row.event;
    }
    EXPECT_EQ(tip.point(), (skin::Point{-30, 12}));  // signed, as asked
}

TEST(Tooltip, CutsTextsToTheirBuffer) {
    Tooltip tip;
    tip.show({0, 0}, std::string(100, 'a'), style());
    tip.timerFired();
    EXPECT_EQ(tip.shownText().size(), 79u);
}

std::vector<std::pair<int, int>> sizes(const TooltipGrowth& growth) {
    std::vector<std::pair<int, int>> out;
    for (const BoxSize& s : growth.frames) {
        out.emplace_back(s.width, s.height);
    }
    return out;
}

TEST(TooltipGrowth, OpensDiagonallyInProportion) {
    // Text 14 by 2: a 20 by 8 box, width step 20 div 8 = 2. Both steps end when they pass the
    // full size, so the last frame drawn is 19 by 8; the box then takes its full size.
    const TooltipGrowth growth = tooltipGrowth({14, 2}, 5);
    EXPECT_EQ(growth.initial, (BoxSize{20, 0}));
    EXPECT_EQ(growth.full, (BoxSize{20, 8}));
    EXPECT_EQ(growth.pauseMs, 5);
    const std::vector<std::pair<int, int>> expected{{1, 1},  {3, 2},  {5, 3},  {7, 4},  {9, 5},
                                                    {11, 6}, {13, 7}, {15, 8}, {17, 8}, {19, 8}};
    EXPECT_EQ(sizes(growth), expected);

    // A tall box: the width step is 1 and the box still ends at full size.
    const TooltipGrowth tall = tooltipGrowth({0, 4}, 0);
    EXPECT_EQ(tall.frames.back(), (BoxSize{6, 10}));

    // A hostile font: the growth stays short.
    const TooltipGrowth huge = tooltipGrowth({100000, 30000}, -4);
    EXPECT_LE(huge.frames.size(), 110u);
    EXPECT_EQ(huge.pauseMs, 0);
}

}  // namespace
}  // namespace tessarine::ui
