#include "ui/status_window.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
}  // namespace tessarine::ui
