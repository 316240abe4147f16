// The skins the build generates on the screens players have: each is placed with its drag
// handle on the work area, and all its buttons too wherever its window fits; and a first start
// weighs the generated sizes of MainSkin from their archives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/geometry.h"
#include "skin/loaded_skin.h"
#include "skin/skin_footprint.h"
#include "skin/skin_load.h"
#include "skin/skin_packages.h"
#include "ui/main_window_placement.h"
#include "ui/start_skin.h"

namespace {

using tessarine::skin::Rect;

// Work areas given as left, top, right and bottom.
const Rect kWorkAreas[] = {
    {0, 0, 1920, 1040},  // 1920 by 1080 with a 40 pixel panel
    {0, 0, 1366, 768},
    {0, 0, 1280, 720},
    {0, 0, 800, 600},
};

// Whether r lies wholly within area, edge for edge.
bool inside(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

// Moves a rectangle in window coordinates to screen coordinates by the window's corner.
Rect shifted(const Rect& r, tessarine::skin::Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

class GeneratedSkinPlacement : public testing::TestWithParam<const char*> {};

TEST_P(GeneratedSkinPlacement, HandleAndButtonsStayOnEveryWorkArea) {
    tessarine::skin::LoadedSkin skin;
    ASSERT_EQ(tessarine::skin::SkinLoad(skin, GetParam(), TESSARINE_ASSET_DIR),
              tessarine::skin::SkinLoadResult::Loaded);
    ASSERT_TRUE(skin.mainDragHandle.has_value());
    // The handle's bounds in window coordinates.
    const Rect handle = skin.mainDragHandle->boundingRect();
    // The footprint read from skin.ini alone agrees with the load.
    const auto footprint = tessarine::skin::readSkinFootprint(TESSARINE_ASSET_DIR, GetParam());
    ASSERT_TRUE(footprint.has_value());
    EXPECT_EQ(*footprint,
              (tessarine::skin::SkinFootprint{skin.main.width, skin.main.height, skin.miniMap.width,
                                              skin.miniMap.height, skin.miniMap.dockTo}));
    for (const Rect& area : kWorkAreas) {
        const std::string what = std::string(GetParam()) + " on " + std::to_string(area.width()) +
                                 "x" + std::to_string(area.height());
        const tessarine::ui::MainWindowPlacement p = tessarine::ui::placeMainWindow(skin, area);
        // The placement already keeps the handle reachable, so applying keepDragHandleReachable to
        // it again must change nothing.
        EXPECT_EQ(tessarine::ui::keepDragHandleReachable(p.window, handle, area), p.window) << what;
        // Where the window does not fit, only that handle check applies.
        if (!tessarine::ui::mainWindowFits(skin, area)) {
            continue;
        }
        EXPECT_TRUE(inside(shifted(handle, p.window), area)) << what;
        for (const auto& group : skin.buttons.groups) {
            for (const auto& b : group.buttons) {
                // Each button's rectangle in window coordinates, with exclusive right and bottom.
                const Rect r{b.position.x, b.position.y, b.position.x + b.width,
                             b.position.y + b.height};
                EXPECT_TRUE(inside(shifted(r, p.window), area)) << what << ": " << b.name;
            }
        }
        const Rect window{p.window.x, p.window.y, p.window.x + skin.main.width,
                          p.window.y + skin.main.height};
        const Rect map{p.miniMapCorner.x, p.miniMapCorner.y, p.miniMapCorner.x + skin.miniMap.width,
                       p.miniMapCorner.y + skin.miniMap.height};
        // A shown mini map must lie on the work area and not overlap the main window.
        if (p.miniMap != tessarine::ui::MiniMapPlace::Hidden) {
            EXPECT_TRUE(inside(map, area)) << what;
            EXPECT_TRUE(tessarine::skin::intersect(map, window).isEmpty()) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedSkins, GeneratedSkinPlacement,
                         testing::Values("MainSkin", "MainSkin Medium", "MainSkin Large", "Slate",
                                         "Slate Medium"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // Test names may hold only letters, digits and underscores, so spaces
                             // become underscores.
                             std::string name = param.param;
                             for (char& c : name) {
                                 c = c == ' ' ? '_' : c;
                             }
                             return name;
                         });

TEST(GeneratedSkinSizes, AFirstStartTakesTheLargestMainSkinThatFitsWithItsMap) {
    // The installed packages are the ones found in the asset directory.
    const auto installed = tessarine::skin::findSkinPackages({TESSARINE_ASSET_DIR});
    const auto pick = [&](const Rect& area) {
        return tessarine::ui::firstStartSkin("MainSkin", installed, area).name;
    };
    // Each work area leads to a fixed choice: 1920 by 1040 takes Medium, 2560 by 1400 takes Large,
    // and 1366 by 728 and 640 by 480 both take the normal size.
    EXPECT_EQ(pick({0, 0, 1920, 1040}), "MainSkin Medium");
    EXPECT_EQ(pick({0, 0, 2560, 1400}), "MainSkin Large");
    EXPECT_EQ(pick({0, 0, 1366, 728}), "MainSkin");
    EXPECT_EQ(pick({0, 0, 640, 480}), "MainSkin");
}

}  // namespace
