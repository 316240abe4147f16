#include "ui/status_window.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tessarine::ui {
namespace {

// Every character 7 pixels wide; the title font 20 pixels high, the text font 17.
StatusMeasure measure() {
    return {[](std::string_view t) {
                return BoxSize{static_cast<std::int32_t>(t.size()) * 7, 20};
            },
            [](std::string_view t) {
                return BoxSize{static_cast<std::int32_t>(t.size()) * 7, 17};
            }};
}

constexpr skin::Rect kWorkArea{0, 0, 1000, 700};

TEST(StatusWindow, GrowsOnceThenRepaintsInPlaceThenHides) {
    StatusWindow status;
    // The title "Tessarine v2.4" is 98 pixels wide, the text 27 x 7 = 189.
    const StatusUpdate first =
        status.showStatus("Loading skin parametrs ... ", measure(), kWorkArea);
    EXPECT_EQ(first.kind, StatusUpdate::Kind::ShowAndGrow);
    EXPECT_EQ(first.layout.client, (BoxSize{195, 49}));
    EXPECT_EQ(first.window, (skin::Rect{402, 325, 597, 374}));
    EXPECT_EQ(first.layout.titleAt, (skin::Point{3, 3}));
    EXPECT_EQ(first.layout.textAt, (skin::Point{3, 29}));
    ASSERT_FALSE(first.growth.empty());
    EXPECT_EQ(first.growth.back(), first.window);

    const StatusUpdate second = status.showStatus("Loading timer ... ", measure(), kWorkArea);
    EXPECT_EQ(second.kind, StatusUpdate::Kind::Repaint);
    EXPECT_TRUE(second.growth.empty());
    // The title (98 pixels) is narrower than this text (126) too.
    EXPECT_EQ(second.layout.client.width, 132);

    EXPECT_EQ(status.showStatus("", measure(), kWorkArea).kind, StatusUpdate::Kind::Hide);
    EXPECT_FALSE(status.visible());
    EXPECT_EQ(status.text(), "");
}

TEST(StatusWindow, GrowthStartsWithStepsOfNineteenAndSix) {
    const auto steps = statusGrowth({0, 0, 100, 30});
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], (skin::Rect{38, 9, 62, 20}));  // 24 by 11, centred
    EXPECT_EQ(steps[1], (skin::Rect{29, 7, 71, 23}));  // 42 by 16 (steps 18 and 5)
    EXPECT_EQ(steps.back(), (skin::Rect{0, 0, 100, 30}));
    EXPECT_TRUE(statusGrowth({0, 0, 3, 3}).empty());
}

using Kind = StatusFrame::Kind;

TEST(StatusPacer, AQuickLoadShowsNothing) {
    StatusPacer pacer(measure());
    pacer.loadStarted(kWorkArea);
    for (const char* stage : {"Loading skin parametrs ... ", "Loading timer ... ", ""}) {
        EXPECT_EQ(pacer.stageReported(stage).kind, Kind::None) << stage;
    }
    EXPECT_EQ(pacer.appearDelayEnded().kind, Kind::None);
    EXPECT_EQ(pacer.growthPauseEnded().kind, Kind::None);
    EXPECT_FALSE(pacer.growing());
}

// A slow load: the box appears with the newest stage, grows through every step of the growth
// one pause at a time, and a stage reported meanwhile shows once the growth has ended.
TEST(StatusPacer, ASlowLoadGrowsStepByStepAndKeepsTheStagesInOrder) {
    StatusPacer pacer(measure());
    pacer.loadStarted(kWorkArea);
    pacer.stageReported("Loading skin parametrs ... ");
    pacer.stageReported("Loading timer ... ");

    // "Loading timer ... " is 126 pixels wide: a box of 132 by 49.
    const skin::Rect full{434, 325, 566, 374};
    const std::vector<skin::Rect> growth = statusGrowth(full);
    ASSERT_GE(growth.size(), 3u);
    std::vector<StatusFrame> frames{pacer.appearDelayEnded()};
    EXPECT_EQ(pacer.appearDelayEnded().kind, Kind::None);  // only once
    while (pacer.growing()) {
        if (frames.size() == 2) {
            // Both done while the box grows; only the newest is shown after it.
            EXPECT_EQ(pacer.stageReported("Loading buttons ... ").kind, Kind::None);
            EXPECT_EQ(pacer.stageReported("Loading cursors ... ").kind, Kind::None);
        }
        frames.push_back(pacer.growthPauseEnded());
    }
    ASSERT_EQ(frames.size(), growth.size() + 1);
    for (std::size_t i = 0; i < growth.size(); ++i) {
        EXPECT_EQ(frames[i].kind, Kind::Paint) << i;
        EXPECT_EQ(frames[i].window, growth[i]) << i;
        EXPECT_EQ(frames[i].layout.client, (BoxSize{132, 49})) << i;
        EXPECT_EQ(frames[i].text, "Loading timer ... ") << i;
        EXPECT_TRUE(frames[i].growing) << i;
    }
    // "Loading cursors ... " (20 characters, 140 pixels) in its own box, grown no more.
    const StatusFrame last = frames.back();
    EXPECT_EQ(last.kind, Kind::Paint);
    EXPECT_EQ(last.text, "Loading cursors ... ");
    EXPECT_EQ(last.window, (skin::Rect{427, 325, 573, 374}));
    EXPECT_FALSE(last.growing);

    const StatusFrame next = pacer.stageReported("Loading field ... ");
    EXPECT_EQ(next.kind, Kind::Paint);
    EXPECT_EQ(next.text, "Loading field ... ");
    EXPECT_FALSE(next.growing);
    EXPECT_EQ(pacer.stageReported("").kind, Kind::Hide);
    EXPECT_EQ(pacer.growthPauseEnded().kind, Kind::None);
}

TEST(StatusPacer, TheEndOfTheLoadHidesTheBoxInTheMiddleOfItsGrowth) {
    StatusPacer pacer(measure());
    pacer.loadStarted(kWorkArea);
    pacer.stageReported("Loading minimap ... ");
    ASSERT_EQ(pacer.appearDelayEnded().kind, Kind::Paint);
    ASSERT_EQ(pacer.growthPauseEnded().kind, Kind::Paint);
    pacer.stageReported("Loading main bitmap ... ");  // waits for the growth
    EXPECT_EQ(pacer.stageReported("").kind, Kind::Hide);
    EXPECT_FALSE(pacer.growing());
    // Neither the rest of the growth nor the waiting stage shows after the end.
    EXPECT_EQ(pacer.growthPauseEnded().kind, Kind::None);

    // The next load waits its own delay, then grows again, centred on its own work area.
    pacer.loadStarted({0, 0, 500, 700});
    EXPECT_EQ(pacer.stageReported("Loading timer ... ").kind, Kind::None);
    const StatusFrame first = pacer.appearDelayEnded();
    EXPECT_EQ(first.kind, Kind::Paint);
    EXPECT_TRUE(first.growing);
    EXPECT_EQ(first.window, statusGrowth({184, 325, 316, 374}).front());
}

}  // namespace
}  // namespace tessarine::ui
