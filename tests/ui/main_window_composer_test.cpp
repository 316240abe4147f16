/*
 * Tests how the main window's picture is composed on the tiny skin from the main picture, the two
 * clocks, the score, the border around the field, the shown messages at their current frames and
 * the buttons, the buttons last, each cut to the window. Besides pixel probes of one whole
 * composition, the tests check three things: composing or painting any area gives exactly that
 * area of the whole picture, and repainting only the areas a change names keeps a kept picture
 * equal to a fresh composition. They also check which area each part claims. mainSkin and
 * FullScene build the shared setup, and the message tests follow how frames step by their ticks.
 */
#include "ui/main_window_composer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tiny_skin.h"
#include "ui/field_view.h"
#include "ui/message_animation.h"

namespace tessarine::ui {
namespace {

using skin::SkinMessage;
using testing::mainColour;
using testing::spriteColour;

// Glyph g of the rows below is the field picture's cell (g, 1): a 4 by 4 square of its own
// colour.
constexpr skin::Pixel glyphColour(int glyph) {
    return spriteColour({glyph, 1});
}

// Frames 0, 1 and 2 differ only in green (0, 50 and 100), so a probe tells which frame a message
// shows.
constexpr skin::Pixel frameColour(int frame) {
    return skin::argb(255, 200, static_cast<std::uint8_t>(50 * frame), 0);
}

// Clocks and score are rows of 4 by 4 glyphs, and every message is 6 by 6 with one frame, except
// MsgXMove, which has three frames and a shape.
skin::LoadedSkin mainSkin() {
    skin::LoadedSkin skin = testing::tinySkin();
    // Five glyphs from x = 1 end at 21. From x = 21, the O clock's five glyphs would end at 41.
    skin.xTimer = {{1, 20}, {0, 4}, 4, 4};
    skin.oTimer = {{21, 20}, {0, 4}, 4, 4};  // its last glyph reaches past the window's edge
    skin.score = {{1, 25}, {0, 4}, 4, 4};

    // Three frames of 6 by 6 side by side; the message's shape leaves out its top-left pixel.
    skin::Image messages(18, 6);
    // Frame f fills columns 6f to 6f + 5 of the 18 by 6 strip with its own colour.
    for (int frame = 0; frame < 3; ++frame) {
        for (std::int32_t y = 0; y < 6; ++y) {
            for (std::int32_t x = 0; x < 6; ++x) {
                messages.setPixel(frame * 6 + x, y, frameColour(frame));
            }
        }
    }
    skin.messagePicture = messages;
    for (auto& message : skin.messages) {
        message.width = 6;
        message.height = 6;
        // One frame with one tick: these messages never change frame while shown.
        message.maxFrame = 1;
        message.ticks.fill(1);
    }
    skin::SkinMessageKeys& move = skin.messages[static_cast<std::size_t>(SkinMessage::MsgXMove)];
    move.position = {30, 2};
    move.maxFrame = 3;
    // Frame 0 lasts two ticks, and frames 1 and 2 one each.
    move.ticks = {2, 1, 0};
    // The square 30..35 by 2..7 without pixel (30, 2), so a probe there shows whether drawing
    // keeps to the shape.
    move.shape = skin::Region(skin::Rect{30, 2, 36, 8}).subtracted(skin::Region({30, 2, 31, 3}));
    return skin;
}

TEST(ComposeMainWindow, PaintsPictureClocksScoreBorderMessagesAndButtonsInOrder) {
    skin::LoadedSkin skin = mainSkin();
    skin.main.border = true;
    skin.main.borderColour = {1, 2, 3};
    skin::SkinMessageKeys& focus = skin.messages[0];
    // At 9, 23 the focus message lies over the X clock's bottom row and the score, and under the
    // button added below.
    focus.position = {9, 23};
    focus.shape = skin::Region(skin::Rect{9, 23, 15, 29});
    ShowMessage(skin, SkinMessage::MsgFocus, true);
    ShowMessage(skin, SkinMessage::MsgXMove, true);
    // A button over the focus message: painted last, so it covers the message.
    skin::SkinButton button;
    button.position = {10, 24};
    button.width = 2;
    button.height = 2;
    button.shape = skin::Region(skin::Rect{10, 24, 12, 26});
    skin.buttons.groups.push_back({skin::GroupType::Simple, "Undo", true, true, {button}});
    skin.buttons.picture = skin::Image(2, 2, skin::kOpaqueWhite);

    MainWindowScene scene;
    scene.clockMs = {61'000, 6'000'000};   // "01:01" and "100:0"
    scene.score = TournamentScore{3, 12};  // "3:12" and a blank
    // The window from the field's own layout, so the border rings the field.
    scene.fieldWindow = FieldLayout(skin).window;
    const skin::Image image = composeMainWindow(skin, scene);
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 30);

    struct Case {
        const char* what;
        skin::Point at;
        skin::Pixel colour;
    };
    const skin::Pixel border = skin::opaque({1, 2, 3});
    // Glyphs are 4 pixels wide, so in "01:01" from x = 1 glyph 1 spans 5 to 8 and the colon 9 to
    // 12. In "100:0" from x = 21 the colon starts at 33, and the last 0, at 37, is cut at 40. The
    // border ring's area is 3,1 to 25,19, so (4, 2) already lies inside it.
    const Case cases[] = {
        {"main picture", {0, 0}, mainColour(0, 0)},
        {"field area is the main picture", {10, 10}, mainColour(10, 10)},
        {"X clock glyph 0", {1, 20}, glyphColour(0)},
        {"X clock glyph 1", {8, 23}, glyphColour(1)},
        {"X clock colon", {9, 20}, glyphColour(10)},
        {"X clock last glyph", {20, 23}, glyphColour(1)},
        {"O clock first glyph", {21, 20}, glyphColour(1)},
        {"O clock colon", {33, 21}, glyphColour(10)},
        {"O clock last glyph, clipped", {39, 20}, glyphColour(0)},
        {"score won", {1, 25}, glyphColour(3)},
        {"score colon", {5, 25}, glyphColour(11)},
        {"score blank", {17, 28}, glyphColour(12)},
        {"border top-left corner", {3, 1}, border},
        {"border bottom-right corner", {24, 18}, border},
        {"border left side", {3, 10}, border},
        {"border right side", {24, 10}, border},
        {"border bottom side", {12, 18}, border},
        {"inside the border", {4, 2}, mainColour(4, 2)},
        {"outside the border", {25, 10}, mainColour(25, 10)},
        {"message frame 0", {35, 7}, frameColour(0)},
        {"message clipped to its shape", {30, 2}, mainColour(30, 2)},
        {"button over message", {10, 24}, skin::kOpaqueWhite},
        {"message around the button", {13, 27}, frameColour(0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.at.x, c.at.y), c.colour) << c.what;
    }
}

// The scene of the test above: every layer present, overlapping each other.
struct FullScene {
    skin::LoadedSkin skin = mainSkin();
    MainWindowScene scene;

    FullScene() {
        skin.main.border = true;
        skin.main.borderColour = {1, 2, 3};
        skin::SkinMessageKeys& focus = skin.messages[0];
        focus.position = {9, 23};
        focus.shape = skin::Region(skin::Rect{9, 23, 15, 29});
        ShowMessage(skin, SkinMessage::MsgFocus, true);
        ShowMessage(skin, SkinMessage::MsgXMove, true);
        skin::SkinButton button;
        button.position = {10, 24};
        button.width = 2;
        button.height = 2;
        button.shape = skin::Region(skin::Rect{10, 24, 12, 26});
        skin.buttons.groups.push_back({skin::GroupType::Simple, "Undo", true, true, {button}});
        skin.buttons.picture = skin::Image(2, 2, skin::kOpaqueWhite);
        scene.clockMs = {61'000, 6'000'000};
        scene.score = TournamentScore{3, 12};
        scene.fieldWindow = FieldLayout(skin).window;
    }
};

TEST(ComposeMainWindowArea, EqualsTheSameAreaOfTheWholePicture) {
    const FullScene s;
    const skin::Image whole = composeMainWindow(s.skin, s.scene);
    // Stands for stale content: every pixel outside the painted area must still hold it
    // afterwards.
    const skin::Pixel garbage = skin::argb(255, 1, 254, 3);
    struct Case {
        const char* what;
        skin::Rect area;
    };
    const Case cases[] = {
        {"the whole window", {0, 0, 40, 30}},
        {"one pixel outside a message's shape", {30, 2, 31, 3}},
        {"through a message and the O clock", {28, 0, 40, 22}},
        {"through the button and the message under it", {9, 23, 12, 27}},
        {"through a corner of the border", {2, 0, 6, 5}},
        {"through the clocks and the score", {5, 19, 25, 27}},
        {"reaching past the top-left corner", {-5, -5, 10, 10}},
        {"reaching past the bottom-right corner", {35, 25, 60, 60}},
    };
    for (const Case& c : cases) {
        // Areas reaching past the window are cut to it first, and only that part is compared.
        const skin::Rect inside = intersect(c.area, whole.bounds());
        EXPECT_EQ(composeMainWindowArea(s.skin, s.scene, c.area), whole.section(inside)) << c.what;

        // Composed into a picture of the whole window, the area changes and nothing else does.
        skin::Image picture(40, 30, garbage);
        paintMainWindowArea(picture, s.skin, s.scene, c.area);
        for (std::int32_t y = 0; y < 30; ++y) {
            for (std::int32_t x = 0; x < 40; ++x) {
                const skin::Pixel expected = inside.contains(x, y) ? whole.pixel(x, y) : garbage;
                ASSERT_EQ(picture.pixel(x, y), expected) << c.what << " at " << x << "," << y;
            }
        }
    }
    // An area wholly outside the window, and one of zero width, both compose to an empty picture.
    EXPECT_TRUE(composeMainWindowArea(s.skin, s.scene, {50, 50, 60, 60}).isEmpty());
    EXPECT_TRUE(composeMainWindowArea(s.skin, s.scene, {5, 5, 5, 9}).isEmpty());
}

// What the main window does: keep one picture, and after each change compose again only the
// area the change names. The picture stays equal to a whole composition.
TEST(ComposeMainWindowArea, RepaintingTheChangedAreasKeepsThePictureWhole) {
    FullScene s;
    skin::Image kept = composeMainWindow(s.skin, s.scene);

    // Each tick steps the message frames. Repainting only the areas of the messages that stepped
    // must match a full composition after every tick.
    for (int tick = 0; tick < 4; ++tick) {
        for (const SkinMessage message : tickMessages(s.skin)) {
            paintMainWindowArea(kept, s.skin, s.scene, messageArea(s.skin, message));
        }
        ASSERT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "tick " << tick;
    }

    // 3,599,000 ms changes both readings, so both clock areas are repainted.
    s.scene.clockMs = {0, 3'599'000};
    paintMainWindowArea(kept, s.skin, s.scene, clockArea(s.skin, 0));
    paintMainWindowArea(kept, s.skin, s.scene, clockArea(s.skin, 1));
    EXPECT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "clocks";

    s.scene.score = TournamentScore{4, 12};
    paintMainWindowArea(kept, s.skin, s.scene, scoreArea(s.skin));
    EXPECT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "score";

    // The old border area is taken before the field window moves, because the old ring has to be
    // painted over as well as the new one drawn.
    const skin::Rect oldBorder = borderArea(s.skin, s.scene.fieldWindow);
    s.scene.fieldWindow = {6, 4, 20, 12};
    paintMainWindowArea(kept, s.skin, s.scene, oldBorder);
    paintMainWindowArea(kept, s.skin, s.scene, borderArea(s.skin, s.scene.fieldWindow));
    EXPECT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "border";

    // Hiding returns the message's region, and its bounding box is the area to repaint.
    paintMainWindowArea(kept, s.skin, s.scene,
                        ShowMessage(s.skin, SkinMessage::MsgXMove, false).boundingRect());
    EXPECT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "message hidden";

    // Disabling the group, with a disabledPosition set, changes how the button is drawn, and only
    // the buttons area is repainted for it.
    s.skin.buttons.groups[0].groupEnabled = false;
    s.skin.buttons.groups[0].buttons[0].disabledPosition = {1, 1};
    paintMainWindowArea(kept, s.skin, s.scene, buttonsArea(s.skin.buttons));
    EXPECT_EQ(kept, composeMainWindow(s.skin, s.scene)) << "button disabled";

    // A picture of another size is left alone.
    skin::Image other(10, 10, skin::kOpaqueWhite);
    paintMainWindowArea(other, s.skin, s.scene, {0, 0, 10, 10});
    EXPECT_EQ(other, skin::Image(10, 10, skin::kOpaqueWhite));
}

TEST(MainWindowAreas, CoverWhatEachPartDraws) {
    const FullScene s;
    struct Case {
        const char* what;
        skin::Rect area;
        skin::Rect expected;
    };
    // Each area is what the part draws, cut to the 40 by 30 window. Only indices 0 and 1 are
    // clocks. MsgOMove has no shape in mainSkin, so it claims nothing.
    const Case cases[] = {
        {"X clock", clockArea(s.skin, 0), {1, 20, 21, 24}},
        {"O clock, clipped to the window", clockArea(s.skin, 1), {21, 20, 40, 24}},
        {"no third clock", clockArea(s.skin, 2), {}},
        {"score", scoreArea(s.skin), {1, 25, 21, 29}},
        {"border", borderArea(s.skin, s.scene.fieldWindow), {3, 1, 25, 19}},
        {"buttons", buttonsArea(s.skin.buttons), {10, 24, 12, 26}},
        {"message", messageArea(s.skin, SkinMessage::MsgXMove), {30, 2, 36, 8}},
        {"message without a shape", messageArea(s.skin, SkinMessage::MsgOMove), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.area, c.expected) << c.what;
    }
    skin::LoadedSkin plain = mainSkin();
    EXPECT_TRUE(borderArea(plain, s.scene.fieldWindow).isEmpty());  // no Border
    // A zero glyph width leaves the clock nothing to draw.
    plain.xTimer.width = 0;
    EXPECT_TRUE(clockArea(plain, 0).isEmpty());
}

TEST(MainWindowAreas, AChangedSceneNamesWhatItRedraws) {
    const FullScene s;
    const MainWindowScene drawn = s.scene;  // clocks 01:01 and 100:0, score 3:12
    struct Case {
        const char* what;
        MainWindowScene now;
        std::vector<skin::Rect> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing", drawn, {}});
    MainWindowScene now = drawn;
    // Clocks show whole seconds: 61,999 ms still reads 01:01 and needs no repaint, while 62,000 ms
    // turns the X clock to 01:02.
    now.clockMs[0] = 61'999;  // the same second
    cases.push_back({"a reading within its second", now, {}});
    now.clockMs[0] = 62'000;
    cases.push_back({"the X clock's next second", now, {clockArea(s.skin, 0)}});
    now = drawn;
    now.clockMs[1] = 0;
    cases.push_back({"the O clock restarted", now, {clockArea(s.skin, 1)}});
    now = drawn;
    now.score = TournamentScore{3, 13};
    cases.push_back({"the score", now, {scoreArea(s.skin)}});
    // A score going away, as at the end of a tournament, repaints the score area too.
    now.score.reset();
    cases.push_back({"the tournament over", now, {scoreArea(s.skin)}});
    now = drawn;
    now.fieldWindow = {6, 4, 20, 12};
    // A moved field names the old border first, to clear it, then the new one, and the comparison
    // holds them in that order.
    cases.push_back({"the field moved",
                     now,
                     {borderArea(s.skin, drawn.fieldWindow), borderArea(s.skin, now.fieldWindow)}});
    for (const Case& c : cases) {
        EXPECT_EQ(sceneChangeAreas(s.skin, drawn, c.now), c.expected) << c.what;
    }
}

TEST(ComposeMainWindow, LeavesOutWhatIsNotShown) {
    skin::LoadedSkin skin = mainSkin();
    skin.main.width = 44;  // wider than the main picture
    MainWindowScene scene;
    const skin::Image image = composeMainWindow(skin, scene);
    // Columns past the main picture's width come out black.
    EXPECT_EQ(image.pixel(42, 0), skin::kOpaqueBlack);
    EXPECT_EQ(image.pixel(3, 1), mainColour(3, 1));    // no border
    EXPECT_EQ(image.pixel(1, 25), mainColour(1, 25));  // no score
    EXPECT_EQ(image.pixel(35, 7), mainColour(35, 7));  // no message
    EXPECT_EQ(image.pixel(1, 20), glyphColour(0));     // clocks always

    skin.main.width = 1 << 20;  // absurd: no picture, no crash
    EXPECT_TRUE(composeMainWindow(skin, scene).isEmpty());
}

TEST(GlyphRows, HostileRowsAreClipped) {
    skin::LoadedSkin skin = mainSkin();
    skin::Image image(40, 30);
    // Glyphs of width 1 << 29 at x = 38 and a source far outside the field picture: drawing is cut
    // to the two columns and one row left in the image, and those pixels read as black.
    skin.xTimer = {{38, 29}, {-100, 1 << 30}, 1 << 29, 5};
    EXPECT_EQ(drawClock(image, skin, 0, 0), (skin::Rect{38, 29, 40, 30}));
    EXPECT_EQ(image.pixel(39, 29), skin::kOpaqueBlack);  // outside the field picture: black
    skin.xTimer.width = 0;
    // With zero width, or with clock index 2, nothing is drawn and the area is empty.
    EXPECT_TRUE(drawClock(image, skin, 0, 0).isEmpty());
    EXPECT_TRUE(drawClock(image, skin, 2, 0).isEmpty());
}

TEST(MessageAnimation, StepsFramesByTheirTicks) {
    skin::LoadedSkin skin = mainSkin();
    const auto move = SkinMessage::MsgXMove;
    skin::SkinMessageKeys& keys = skin.messages[static_cast<std::size_t>(move)];
    // Showing a message returns its shape, the region a caller repaints.
    EXPECT_EQ(ShowMessage(skin, move, true), *keys.shape);
    ShowMessage(skin, SkinMessage::MsgFocus, true);  // one frame: never ticks

    // Ticks 2, 1 and 0: frame 0 stays two ticks, frames 1 and 2 one tick each.
    const int frames[] = {0, 1, 2, 0, 0, 1};
    for (int tick = 0; tick < 6; ++tick) {
        const auto stepped = tickMessages(skin);
        EXPECT_EQ(keys.currentFrame, frames[tick]) << "tick " << tick;
        // Tick 0 keeps frame 0 for its second tick, so only later ticks that change the frame
        // report MsgXMove, and MsgFocus is never reported.
        const bool changed = tick == 0 ? false : frames[tick] != frames[tick - 1];
        EXPECT_EQ(stepped, changed ? std::vector<SkinMessage>{move} : std::vector<SkinMessage>{})
            << "tick " << tick;
    }

    // After the loop MsgXMove is on frame 1. Drawing paints frame 1's colour inside the shape and
    // leaves (30, 2), outside it, white.
    skin::Image image(40, 30, skin::kOpaqueWhite);
    EXPECT_EQ(drawMessage(image, skin, move), *keys.shape);
    EXPECT_EQ(image.pixel(31, 2), frameColour(1));
    EXPECT_EQ(image.pixel(30, 2), skin::kOpaqueWhite);

    // Showing it again restarts at frame 0; hidden, it neither ticks nor draws.
    ShowMessage(skin, move, true);
    EXPECT_EQ(keys.currentFrame, 0);
    ShowMessage(skin, move, false);
    EXPECT_TRUE(tickMessages(skin).empty());
    EXPECT_TRUE(drawMessage(image, skin, move).isEmpty());
}

TEST(MessageAnimation, FocusLightsAndClearsMsgFocus) {
    skin::LoadedSkin skin = mainSkin();
    // focusChanged shows messages[0] on gaining focus and hides it on losing it.
    focusChanged(skin, true);
    EXPECT_TRUE(skin.messages[0].shown);
    focusChanged(skin, false);
    EXPECT_FALSE(skin.messages[0].shown);
}

}  // namespace
}  // namespace tessarine::ui
