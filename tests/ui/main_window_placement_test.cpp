#include "ui/main_window_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// The window moves the least that brings enough of its drag handle onto the work area, each
// axis on its own; a reachable window stays put.
TEST(MainWindowPlacement, KeepsEnoughOfTheDragHandleOnTheWorkArea) {
    const skin::Rect work{0, 40, 1920, 1080};
    const skin::Rect titleBar{10, 0, 790, 20};  // the handle of an 800 by 600 window
    struct Case {
        const char* what;
        skin::Point corner;
        skin::Rect handle;
        skin::Point expected;
    };
    const Case cases[] = {
        {"already on the work area", {560, 260}, titleBar, {560, 260}},
        {"partly off but enough left on", {1900 - 790 + 32, 1000}, titleBar, {1142, 1000}},
        {"off to the left", {-3000, 260}, titleBar, {-790 + 32, 260}},
        {"off to the right", {5000, 260}, titleBar, {1920 - 32 - 10, 260}},
        {"above the work area", {560, -500}, titleBar, {560, 40 + 16 - 20}},
        {"below the work area", {560, 3000}, titleBar, {560, 1080 - 16}},
        {"off at a corner", {-40000, 40000}, titleBar, {-758, 1064}},
        // A handle smaller than 32 by 16 comes onto the work area whole.
        {"small handle off to the left", {-500, 300}, {4, 4, 14, 12}, {-4, 300}},
        {"small handle below", {100, 2000}, {4, 4, 14, 12}, {100, 1080 - 12}},
        {"handle far inside a huge window", {-3136, 300}, {4000, 0, 4100, 30}, {-3136, 300}},
        {"handle of a huge window off to the left",
         {-8000, 300},
         {4000, 0, 4100, 30},
         {-4068, 300}},
        {"no handle", {-40000, -40000}, {}, {-40000, -40000}},
        {"extreme corner", {INT32_MIN, INT32_MAX}, titleBar, {-758, 1064}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepDragHandleReachable(c.corner, c.handle, work), c.expected) << c.what;
    }
    // A work area narrower than the wanted part: all of the work area's width will do.
    EXPECT_EQ(keepDragHandleReachable({-5000, 0}, titleBar, {0, 0, 20, 10}),
              (skin::Point{-770, 0}));
    EXPECT_EQ(keepDragHandleReachable({7, 9}, titleBar, {}), (skin::Point{7, 9}));
}

// A skin larger than the screen is centred only as far as its drag handle stays reachable.
TEST(MainWindowPlacement, CentringKeepsTheDragHandleReachable) {
    skin::LoadedSkin skin;
    skin.main.width = 8192;
    skin.main.height = 8192;
    skin.miniMap.width = 120;
    skin.miniMap.height = 90;
    const skin::Rect work{0, 40, 1920, 1080};
    EXPECT_EQ(centredMainWindow(skin, work), (skin::Point{-3136, -3536}));  // no handle
    skin.mainDragHandle = skin::Region(skin::Rect{0, 0, 8192, 24});
    // 16 pixels of the 24 high handle are enough.
    EXPECT_EQ(centredMainWindow(skin, work), (skin::Point{-3136, 32}));
    skin.mainDragHandle = skin::Region(skin::Rect{8000, 8000, 8100, 8100});
    EXPECT_EQ(centredMainWindow(skin, work), (skin::Point{-6112, -6936}));
}

// The shapes of the two skin families the game ships, at 1x: the window, the bounding box of
// its drag handle, its buttons and its mini map docked beside it. MainSkin drags by a title tab
// and has its controls on the right down to Start tournament near the bottom; Slate drags by a
// bar along the top and has its controls on the left.
struct Family {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    skin::Rect handle;
    std::vector<skin::Rect> buttons;
    std::int32_t mapWidth;
    std::int32_t mapHeight;
    skin::Point dockTo;
};

std::vector<skin::Rect> column(std::int32_t left, std::int32_t top, std::int32_t bottom) {
    std::vector<skin::Rect> buttons;
    for (std::int32_t y = top; y + 30 <= bottom; y += 46) {
        buttons.push_back({left, y, left + 84, y + 30});
        buttons.push_back({left + 94, y, left + 178, y + 30});
    }
    return buttons;
}

Family mainSkinFamily() {
    std::vector<skin::Rect> buttons = column(606, 60, 586);
    buttons.push_back({738, 26, 760, 48});  // Minimize
    buttons.push_back({766, 26, 788, 48});  // Quit
    return {"MainSkin", 800, 600, {0, 0, 800, 50}, buttons, 168, 178, {808, 60}};
}

Family slateFamily() {
    std::vector<skin::Rect> buttons = column(20, 56, 606);
    buttons.push_back({670, 11, 692, 33});
    buttons.push_back({698, 11, 720, 33});
    return {"Slate", 740, 620, {0, 0, 740, 44}, buttons, 156, 200, {746, 56}};
}

std::int32_t scaled(std::int32_t v, double factor) {
    return static_cast<std::int32_t>(std::lround(v * factor));
}

skin::Rect scaled(const skin::Rect& r, double factor) {
    return {scaled(r.left, factor), scaled(r.top, factor), scaled(r.right, factor),
            scaled(r.bottom, factor)};
}

skin::LoadedSkin skinOf(const Family& family, double factor) {
    skin::LoadedSkin skin;
    skin.main.width = scaled(family.width, factor);
    skin.main.height = scaled(family.height, factor);
    skin.mainDragHandle = skin::Region(scaled(family.handle, factor));
    skin::ButtonGroup group;
    for (const skin::Rect& r : family.buttons) {
        const skin::Rect b = scaled(r, factor);
        skin::SkinButton button;
        button.position = {b.left, b.top};
        button.width = static_cast<std::int32_t>(b.width());
        button.height = static_cast<std::int32_t>(b.height());
        group.buttons.push_back(button);
    }
    skin.buttons.groups.push_back(group);
    skin.miniMap.width = scaled(family.mapWidth, factor);
    skin.miniMap.height = scaled(family.mapHeight, factor);
    skin.miniMap.dockTo = {scaled(family.dockTo.x, factor), scaled(family.dockTo.y, factor)};
    return skin;
}

skin::Rect at(skin::Point corner, std::int64_t width, std::int64_t height) {
    return {corner.x, corner.y, static_cast<std::int32_t>(corner.x + width),
            static_cast<std::int32_t>(corner.y + height)};
}

skin::Rect shifted(const skin::Rect& r, skin::Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

bool inside(const skin::Rect& r, const skin::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

bool overlap(const skin::Rect& a, const skin::Rect& b) {
    return !skin::intersect(a, b).isEmpty();
}

// Every size of both families on the screens players have: whatever fits is whole on the work
// area with its handle and buttons, the mini map never lies over the window, and a window too
// large for the work area keeps as much of its handle on it as the work area holds.
TEST(MainWindowPlacement, EverySkinSizeKeepsItsHandleAndButtonsOnEveryScreen) {
    const skin::Rect workAreas[] = {
        {0, 0, 1920, 1040},   // 1920 by 1080 with a 40 pixel panel at the bottom
        {0, 40, 1920, 1080},  // the same panel at the top
        {0, 0, 1366, 768},   {0, 0, 1280, 720}, {0, 0, 800, 600},
    };
    for (const Family& family : {mainSkinFamily(), slateFamily()}) {
        for (const double factor : {1.0, 1.5, 2.0}) {
            const skin::LoadedSkin skin = skinOf(family, factor);
            for (const skin::Rect& area : workAreas) {
                const std::string what = std::string(family.name) + " x" + std::to_string(factor) +
                                         " on " + std::to_string(area.width()) + "x" +
                                         std::to_string(area.height());
                const MainWindowPlacement p = placeMainWindow(skin, area);
                const skin::Rect window = at(p.window, skin.main.width, skin.main.height);
                const skin::Rect handle = shifted(skin.mainDragHandle->boundingRect(), p.window);
                const skin::Rect map = at(p.miniMapCorner, skin.miniMap.width, skin.miniMap.height);
                EXPECT_EQ(
                    keepDragHandleReachable(p.window, skin.mainDragHandle->boundingRect(), area),
                    p.window)
                    << what;
                if (mainWindowFits(skin, area)) {
                    EXPECT_TRUE(inside(window, area)) << what;
                    EXPECT_TRUE(inside(handle, area)) << what;
                    for (const skin::SkinButton& b : skin.buttons.groups[0].buttons) {
                        EXPECT_TRUE(
                            inside(at({p.window.x + b.position.x, p.window.y + b.position.y},
                                      b.width, b.height),
                                   area))
                            << what << ": a button at " << b.position.x << "," << b.position.y;
                    }
                } else {
                    // The handle shows as far as the work area can hold it.
                    const skin::Rect shown = skin::intersect(handle, area);
                    EXPECT_GE(shown.width(), std::min(handle.width(), area.width())) << what;
                    EXPECT_GE(shown.height(), std::min(handle.height(), area.height())) << what;
                    EXPECT_EQ(p.miniMap, MiniMapPlace::Hidden) << what;
                }
                if (dockedBlockFits(skin, area)) {
                    EXPECT_EQ(p.miniMap, MiniMapPlace::Docked) << what;
                    EXPECT_EQ(p.window, centredMainWindow(skin, area)) << what;
                }
                if (p.miniMap != MiniMapPlace::Hidden) {
                    EXPECT_TRUE(inside(map, area)) << what;
                    EXPECT_FALSE(overlap(map, window)) << what;
                }
            }
        }
    }
}

// Where the usual centring fails, the window is placed whole, or with its handle and controls.
TEST(MainWindowPlacement, PlacesWhatDoesNotFitWithItsDockedMap) {
    struct Case {
        const char* what;
        double factor;
        skin::Rect area;
        MainWindowPlacement expected;
    };
    const Case cases[] = {
        {"large on 1920x1080 with a panel: top edge, not centred over it",
         2.0,
         {0, 0, 1920, 1040},
         {{160, 0}, MiniMapPlace::Hidden, {}}},
        {"large below a top panel",
         2.0,
         {0, 40, 1920, 1080},
         {{160, 40}, MiniMapPlace::Hidden, {}}},
        {"large on 1366x768: the controls on the right stay, Quit at the edge",
         2.0,
         {0, 0, 1366, 768},
         {{1366 - 1576, 0}, MiniMapPlace::Hidden, {}}},
        {"medium on 1920x1080 docks",
         1.5,
         {0, 0, 1920, 1040},
         {{(1920 - 1464) / 2, (1040 - 900) / 2},
          MiniMapPlace::Docked,
          {(1920 - 1464) / 2 + 1212, (1040 - 900) / 2 + 90}}},
        {"normal on 800x600: whole, no room for the map",
         1.0,
         {0, 0, 800, 600},
         {{0, 0}, MiniMapPlace::Hidden, {}}},
        {"normal on 900x800: the map goes below",
         1.0,
         {0, 0, 900, 800},
         {{50, 11}, MiniMapPlace::Beside, {900 - 168, 611}}},
    };
    for (const Case& c : cases) {
        const MainWindowPlacement p = placeMainWindow(skinOf(mainSkinFamily(), c.factor), c.area);
        EXPECT_EQ(p.window, c.expected.window) << c.what;
        EXPECT_EQ(p.miniMap, c.expected.miniMap) << c.what;
        if (p.miniMap != MiniMapPlace::Hidden) {
            EXPECT_EQ(p.miniMapCorner, c.expected.miniMapCorner) << c.what;
        }
    }
}

}  // namespace
}  // namespace tessarine::ui
