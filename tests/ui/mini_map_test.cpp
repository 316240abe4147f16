#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "ui/mini_map.h"
#include "ui/mini_map_composer.h"
#include "ui/mini_map_input.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {
namespace {

using settings::FeedbackEvent;
using Kind = skin::TooltipRequest::Kind;

TEST(MiniMapCentre, DividesBySizeAndFoldsSixteenBitParameters) {
    skin::MiniMapKeys keys;
    keys.width = 120;
    keys.height = 90;
    keys.size = 3;
    struct Case {
        std::int64_t first, second;
        MiniMapView view;
    };
    const Case cases[] = {
        {0, 0, {-20, 15}},
        {65535, 65531, {-21, 10}},         // -1 and -5 packed in 16 bits
        {32000, 32001, {31980, -33520}},   // 32000 is kept, 32001 folds
        {-7, -7, {-27, 8}},                // already signed: kept
        {70000, -70000, {69980, -69985}},  // beyond 16 bits: kept as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(onCentreMessage(keys, c.first, c.second), c.view) << c.first << "," << c.second;
    }
    keys.size = 0;  // a skin without Size: no division by zero
    EXPECT_EQ(miniMapCentredOn(keys, {4, -4}), (MiniMapView{4, -4}));
    EXPECT_EQ(miniMapPixelCell(keys, {}, {1, 1}), std::nullopt);
}

TEST(MiniMapDocking, TheDockPointMustFallInsideLeftAndTopIncluded) {
    skin::MiniMapKeys keys;
    keys.dockRect = {10, 20, 30, 40};
    keys.dockPoint = {5, 5};
    keys.dockTo = {7, -3};
    const skin::Point main{100, 200};
    struct Case {
        skin::Point miniMap;  // its top-left; the dock point is 5 pixels right and down
        bool docks;
    };
    const Case cases[] = {
        {{105, 215}, true},   // dock point on the left and top edges
        {{124, 234}, true},   // just inside the right and bottom edges
        {{125, 215}, false},  // on the right edge: excluded
        {{105, 235}, false},  // on the bottom edge: excluded
        {{104, 215}, false}, {{105, 214}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dockTest(keys, c.miniMap, main), c.docks) << c.miniMap.x << "," << c.miniMap.y;
    }
    EXPECT_EQ(DockTo(keys, main), (skin::Point{107, 197}));
}

constexpr skin::Pixel kPicture = 0xFF102030u;
constexpr skin::Pixel kXDot = 0xFFFF0000u;
constexpr skin::Pixel kODot = 0xFF0000FFu;

// A 12 by 9 mini map of 3-pixel cells; the map area is its left 10 columns, the button sits in
// the bottom-right corner (9, 6)-(12, 9). The dots lie in the picture's bottom-left corner.
skin::LoadedSkin miniMapSkin() {
    skin::LoadedSkin skin;
    skin.miniMap.width = 12;
    skin.miniMap.height = 9;
    skin.miniMap.size = 3;
    skin.miniMap.x = {0, 6};
    skin.miniMap.o = {3, 6};
    skin::Image picture(12, 9, kPicture);
    for (std::int32_t y = 6; y < 9; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) {
            picture.setPixel(x, y, kXDot);
            picture.setPixel(x + 3, y, kODot);
        }
    }
    skin.miniMapPicture = picture;
    skin.miniMapArea = skin::Region(skin::Rect{0, 0, 10, 9});
    skin::MiniMapButton& button = skin.buttons.miniMap;
    button.position = {9, 6};
    button.width = 3;
    button.height = 3;
    button.normalImage = {0, 0};
    button.pressedImage = {3, 0};
    button.overImage = {6, 0};
    button.toolTip = "Hide the map";
    button.shape = skin::Region(skin::Rect{9, 6, 12, 9});
    skin::Image buttons(9, 3);
    for (std::int32_t y = 0; y < 3; ++y) {
        for (std::int32_t x = 0; x < 9; ++x) {
            buttons.setPixel(x, y, x < 3 ? 0xFFFFFFFFu : x < 6 ? 0xFF00FF00u : 0xFF808080u);
        }
    }
    skin.buttons.picture = buttons;
    return skin;
}

TEST(MiniMapComposer, DrawsDotsInTheMapAreaAndTheButtonOnTop) {
    skin::LoadedSkin skin = miniMapSkin();
    board::Board board;
    board.setCell(0, 0, board::CellValue::X);   // pixel (6, 3)
    board.setCell(1, 1, board::CellValue::O);   // pixel (9, 0): one column in the map area
    board.setCell(-3, 0, board::CellValue::X);  // left of the map
    board.setCell(-2, -1, board::CellValue::Wall);
    const MiniMapView view{-2, 1};
    skin::Image image = composeMiniMap(skin, view, board);
    ASSERT_EQ(image.width(), 12);
    struct Case {
        skin::Point at;
        skin::Pixel colour;
    };
    const Case cases[] = {
        {{6, 3}, kXDot},       {{8, 5}, kXDot},    {{9, 0}, kODot},
        {{10, 0}, kPicture},   {{0, 3}, kPicture}, {{0, 6}, kXDot},  // the picture's own dot
        {{9, 6}, 0xFFFFFFFFu},                                       // button, normal image
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.at.x, c.at.y), c.colour) << c.at.x << "," << c.at.y;
    }

    board.setCell(0, 0, board::CellValue::Empty);
    EXPECT_EQ(MiniMapRefreshCell(image, skin, view, board, {0, 0}), (skin::Rect{6, 3, 9, 6}));
    EXPECT_EQ(image.pixel(7, 4), kPicture);
    EXPECT_TRUE(MiniMapRefreshCell(image, skin, view, board, {40, 0}).isEmpty());
}

// The field's cells framed on the map, and the map following the field when it leaves.
TEST(MiniMapFollowing, FramesTheFieldAndKeepsItInSight) {
    skin::MiniMapKeys keys;
    keys.width = 120;
    keys.height = 90;
    keys.size = 3;
    const skin::Rect area{0, 0, 120, 75};  // the legend below is not map
    const MiniMapView view{-20, 12};
    // Ten columns from -5, eight rows from 4 down: pixels 45..75 across, 24..48 down.
    const FieldCells field{-5, 4, 10, 8};
    EXPECT_EQ(miniMapFrame(keys, view, field), (skin::Rect{45, 24, 75, 48}));
    EXPECT_EQ(miniMapFollowing(keys, view, area, field), view);
    // Touching the area's edges is still in sight.
    EXPECT_EQ(miniMapFollowing(keys, view, area, {-20, 12, 40, 25}), view);
    struct Case {
        FieldCells field;
        MiniMapView expected;
    };
    const Case leaving[] = {
        {{-21, 4, 10, 8}, {-36, 12}},   // one column off the left: centred on (-16, 0)
        {{-5, -10, 10, 8}, {-20, -2}},  // below the map area: centred on (0, -14)
        {{100, 4, 10, 8}, {85, 12}},    // far away
        {{-5, 4, 60, 40}, {5, -4}},     // larger than the map: centred, every time alike
    };
    for (const Case& c : leaving) {
        const MiniMapView moved = miniMapFollowing(keys, view, area, c.field);
        EXPECT_EQ(moved, c.expected) << c.field.left << "," << c.field.top;
        EXPECT_EQ(miniMapFollowing(keys, moved, area, c.field), moved);
    }
    keys.size = 0;
    EXPECT_EQ(miniMapFollowing(keys, view, area, {100, 4, 10, 8}), view);
}

TEST(MiniMapComposer, TheFieldsFrameIsDrawnInsideTheMapArea) {
    skin::LoadedSkin skin = miniMapSkin();
    const board::Board board;
    // Cells -1..1 across and 1..0 down on a map from (-2, 1): pixels 3..12 by 0..6, cut at the
    // map area's right edge (10).
    const skin::Image image = composeMiniMap(skin, {-2, 1}, board, FieldCells{-1, 1, 3, 2});
    const skin::Pixel frame = image.pixel(3, 0);
    EXPECT_NE(frame, kPicture);
    EXPECT_EQ(image.pixel(9, 0), frame);
    EXPECT_EQ(image.pixel(3, 5), frame);
    EXPECT_EQ(image.pixel(5, 5), frame);
    EXPECT_EQ(image.pixel(5, 3), kPicture);   // inside the frame
    EXPECT_EQ(image.pixel(10, 0), kPicture);  // beyond the map area
    EXPECT_EQ(image.pixel(2, 0), kPicture);   // left of the frame
    // The picture is dark: the frame is light.
    EXPECT_GT(skin::redOf(frame), 0x80);
}

TEST(MiniMapComposer, ButtonImageFollowsPressAndHover) {
    skin::MiniMapButton button;
    button.normalImage = {1, 0};
    button.pressedImage = {2, 0};
    button.overImage = {3, 0};
    struct Case {
        bool pressed, hot;
        std::int32_t image;
    };
    const Case cases[] = {{false, false, 1}, {true, false, 1}, {false, true, 3}, {true, true, 2}};
    for (const Case& c : cases) {
        button.pressed = c.pressed;
        button.hot = c.hot;
        EXPECT_EQ(miniMapButtonImage(button).x, c.image) << c.pressed << c.hot;
    }
}

TEST(MiniMapComposer, AHostileSkinIsClipped) {
    skin::LoadedSkin skin = miniMapSkin();
    board::Board board;
    board.setCell(0, 0, board::CellValue::X);
    skin.miniMap.x = {1 << 30, -(1 << 30)};
    skin.miniMap.size = 1 << 30;
    EXPECT_EQ(composeMiniMap(skin, {0, 0}, board).width(), 12);
    skin.miniMap.size = 0;
    skin.miniMapArea.reset();
    skin.buttons.miniMap.position = {-5, 1 << 30};
    EXPECT_EQ(composeMiniMap(skin, {0, 0}, board).width(), 12);
    skin.miniMap.width = 1 << 30;
    EXPECT_TRUE(composeMiniMap(skin, {0, 0}, board).isEmpty());
}

MiniMapContext at(skin::Point pointer, skin::Point screen = {}) {
    MiniMapContext context;
    context.pointer = pointer;
    context.screen = screen;
    context.windowTopLeft = {400, 280};
    context.mainClientTopLeft = {0, 0};
    context.hasCapture = true;
    context.movesMade = true;
    return context;
}

TEST(MiniMapInput, TheButtonHidesTheMapOnlyWhenReleasedOnIt) {
    for (const bool releasedOnIt : {true, false}) {
        skin::LoadedSkin skin = miniMapSkin();
        MiniMapInput input;
        const MiniMapReaction down = input.leftDown(skin, at({10, 7}));
        EXPECT_TRUE(down.repaintButton);
        EXPECT_TRUE(skin.buttons.miniMap.pressed);
        const MiniMapReaction up =
            input.leftUp(skin, at(releasedOnIt ? skin::Point{11, 8} : skin::Point{2, 2}));
        EXPECT_FALSE(skin.buttons.miniMap.pressed);
        EXPECT_TRUE(up.repaintButton);
        EXPECT_EQ(up.postCommand.has_value(), releasedOnIt);
        EXPECT_EQ(up.buttonSound, releasedOnIt);
        EXPECT_FALSE(up.centerFieldOn.has_value());
        if (releasedOnIt) {
            EXPECT_EQ(*up.postCommand, static_cast<std::uint16_t>(game::Command::ToggleMiniMap));
        }
    }
}

TEST(MiniMapInput, DraggingTheFrameMovesTheWindowAndDocksInsideDockRect) {
    struct Case {
        skin::SkinRect dockRect;
        bool docks;
    };
    const Case cases[] = {{{410, 280, 430, 300}, true}, {{0, 0, 420, 290}, false}};
    for (const Case& c : cases) {
        skin::LoadedSkin skin = miniMapSkin();
        skin.miniMap.dockRect = c.dockRect;
        MiniMapInput input;
        input.docked = true;
        const MiniMapReaction down = input.leftDown(skin, at({11, 0}, {500, 300}));
        EXPECT_EQ(down.feedback, FeedbackEvent::FB_DRAG);
        ASSERT_TRUE(down.outline);
        EXPECT_EQ(down.outline->topLeft, (skin::Point{400, 280}));

        MiniMapContext moving = at({21, 5}, {510, 305});
        moving.leftHeld = true;
        const MiniMapReaction move = input.pointerMoved(skin, moving);
        ASSERT_TRUE(move.outline);
        EXPECT_EQ(move.outline->change, DragOutline::Change::Move);
        EXPECT_EQ(move.outline->topLeft, (skin::Point{410, 285}));
        EXPECT_FALSE(move.centerFieldOn);

        const MiniMapReaction up = input.leftUp(skin, at({31, 10}, {520, 310}));
        EXPECT_EQ(up.moveWindowTo, (skin::Point{420, 290}));
        EXPECT_EQ(up.feedback, FeedbackEvent::FB_NORMAL);
        EXPECT_EQ(up.postCommand.has_value(), c.docks);
        EXPECT_EQ(input.docked, c.docks);  // docking itself is command 40150's work
        EXPECT_FALSE(input.windowDragging());
    }
}

TEST(MiniMapInput, LeftClickAndDragCentreTheField) {
    skin::LoadedSkin skin = miniMapSkin();
    MiniMapInput input;
    input.view = {-2, 1};
    input.leftDown(skin, at({4, 4}));
    MiniMapContext drag = at({7, 1});
    drag.leftHeld = true;
    EXPECT_EQ(input.pointerMoved(skin, drag).centerFieldOn, (board::Move{0, 1}));
    EXPECT_EQ(input.leftUp(skin, at({4, 4})).centerFieldOn, (board::Move{-1, 0}));
}

TEST(MiniMapInput, RightDragScrollsTheMapOnlyAfterTheFirstMove) {
    skin::LoadedSkin skin = miniMapSkin();
    MiniMapInput input;
    input.view = {-2, 1};

    MiniMapContext empty = at({4, 4});
    empty.movesMade = false;
    input.rightDown(skin, empty);
    EXPECT_FALSE(input.pointerMoved(skin, at({7, 4})).repaintMap);
    EXPECT_EQ(input.view, (MiniMapView{-2, 1}));

    EXPECT_EQ(input.rightDown(skin, at({4, 4})).feedback, FeedbackEvent::FB_MAP_DRAG);
    // Two cells right and one down: the map follows the pointer.
    EXPECT_TRUE(input.pointerMoved(skin, at({8, 7})).repaintMap);
    EXPECT_EQ(input.view, (MiniMapView{-3, 2}));
    // Leaving the map area ends the scrolling.
    const MiniMapReaction out = input.pointerMoved(skin, at({11, 0}));
    EXPECT_EQ(out.feedback, FeedbackEvent::FB_MAP_NORMAL);
    EXPECT_FALSE(input.mapScrolling());
    EXPECT_FALSE(input.pointerMoved(skin, at({1, 1})).repaintMap);
    EXPECT_EQ(input.rightUp().feedback, FeedbackEvent::FB_MAP_NORMAL);
}

TEST(MiniMapInput, HoverOverTheButtonAsksForItsTooltip) {
    skin::LoadedSkin skin = miniMapSkin();
    MiniMapInput input;
    const MiniMapReaction over = input.pointerMoved(skin, at({10, 7}, {600, 400}));
    EXPECT_TRUE(over.repaintButton);
    ASSERT_EQ(over.tooltip.size(), 1u);
    EXPECT_EQ(over.tooltip[0].kind, Kind::Show);
    EXPECT_EQ(over.tooltip[0].text, "Hide the map");
    EXPECT_EQ(over.tooltip[0].at, (skin::Point{610, 415}));

    MiniMapContext shown = at({11, 7});
    shown.tooltipVisible = true;
    const MiniMapReaction still = input.pointerMoved(skin, shown);
    EXPECT_FALSE(still.repaintButton);
    EXPECT_TRUE(still.tooltip.empty());

    const MiniMapReaction off = input.pointerMoved(skin, at({2, 2}));
    EXPECT_TRUE(off.repaintButton);
    ASSERT_EQ(off.tooltip.size(), 1u);
    EXPECT_EQ(off.tooltip[0].kind, Kind::Hide);
    EXPECT_FALSE(skin.buttons.miniMap.hot);

    MiniMapContext uncaptured = at({2, 2});
    uncaptured.hasCapture = false;
    uncaptured.overAnotherWindow = true;
    const MiniMapReaction enter = input.pointerMoved(skin, uncaptured);
    EXPECT_TRUE(enter.takeCapture);
    EXPECT_TRUE(enter.releaseCapture);
}

}  // namespace
}  // namespace tessarine::ui
