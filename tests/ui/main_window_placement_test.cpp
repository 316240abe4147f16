#include "ui/main_window_placement.h"

#include <gtest/gtest.h>

namespace tessarine::ui {
namespace {

TEST(MainWindowPlacement, CentresTheWindowWithItsDockedMiniMap) {
    struct Case {
        const char* what;
        skin::Point dockTo;
        skin::Point corner;
    };
    // An 800 by 600 window and a 120 by 90 mini map on a 1920 by 1040 work area at (0, 40).
    const Case cases[] = {
        {"mini map inside the window", {5, 5}, {560, 260}},
        {"mini map right of the window", {790, 0}, {505, 260}},  // block 910 wide
        {"mini map below the window", {0, 560}, {560, 235}},     // block 650 high
    };
    for (const Case& c : cases) {
        skin::LoadedSkin skin;
        skin.main.width = 800;
        skin.main.height = 600;
        skin.miniMap.width = 120;
        skin.miniMap.height = 90;
        skin.miniMap.dockTo = c.dockTo;
        EXPECT_EQ(centredMainWindow(skin, {0, 40, 1920, 1080}), c.corner) << c.what;
    }
}

}  // namespace
}  // namespace tessarine::ui
