// Skins built to make the loader spend without end load with their numbers bounded, or fail as
// any unusable skin does (the load completes with SkinComplete false), and never cost more than
// their budgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "skin/hostile_skins.h"
#include "skin/skin_load.h"
#include "ui/main_window_placement.h"

namespace tessarine::skin {
namespace {

using test::ArchiveEntries;

// True if any clamped entry has this key; a key clamped twice counts the same as once.
bool clamped(const SkinLoadNotes& notes, std::string_view key) {
    return std::any_of(notes.clamped.begin(), notes.clamped.end(),
                       [&](const ClampedValue& c) { return c.key == key; });
}

// Returns the first record with this key, or nullptr. The pointer is into notes.pictures and is
// only good while notes stays unchanged.
const PictureRecord* record(const SkinLoadNotes& notes, std::string_view key) {
    for (const PictureRecord& r : notes.pictures) {
        if (r.key == key) {
            return &r;
        }
    }
    return nullptr;
}

// complete is the expected SkinComplete. Through the load test it also decides whether a spent
// budget must be reported. check runs after a successful load.
struct HostileCase {
    const char* name;
    std::function<ArchiveEntries()> build;
    bool complete;
    std::function<void(const LoadedSkin&, const SkinLoadNotes&)> check;
};

const std::vector<HostileCase>& hostileCases() {
    // Built once on the first call. The builders are stored as functions, so each archive is made
    // only when its case runs.
    static const std::vector<HostileCase> cases = {
        {"endless animations", test::endlessAnimationsSkin, true,
         [](const LoadedSkin& skin, const SkinLoadNotes& notes) {
             // Each field is held at its bound or kept when already inside, so a length of 0
             // passes untouched. The key list below shows which were changed.
             EXPECT_EQ(skin.field.x.length, 32);
             EXPECT_EQ(skin.field.o.length, 0);
             EXPECT_EQ(skin.field.xVictory.length, 32);
             EXPECT_EQ(skin.field.oVictory.length, 6);
             EXPECT_EQ(skin.main.tickTime, 1000);
             EXPECT_EQ(skin.main.animationSpeed, (std::array<std::int32_t, 4>{1000, 0, 75, 1000}));
             EXPECT_EQ(skin.toolTip.delay, 1000);
             EXPECT_EQ(skin.toolTip.drawDelay, 20);
             EXPECT_EQ(skin.toolTip.fontHeight, 128);
             EXPECT_EQ(skin.toolTip.fontWidth, -128);
             for (std::string_view key :
                  {"lenX", "lenO", "lenXVictory", "TickTime", "AnimationSpeed (None)",
                   "AnimationSpeed (Fast)", "AnimationSpeed (Slow)", "Delay", "DrawDelay",
                   "FontHeight", "FontWidth"}) {
                 EXPECT_TRUE(clamped(notes, key)) << key;
             }
             EXPECT_FALSE(clamped(notes, "lenOVictory"));
             EXPECT_FALSE(clamped(notes, "AnimationSpeed (Normal)"));
             const auto lenX = std::find_if(notes.clamped.begin(), notes.clamped.end(),
                                            [](const ClampedValue& c) { return c.key == "lenX"; });
             ASSERT_NE(lenX, notes.clamped.end());
             EXPECT_EQ(lenX->section, "Field");
             // A note keeps the section, the value as written and the value used: here 5000 held
             // at 32.
             EXPECT_EQ(lenX->written, 5000);
             EXPECT_EQ(lenX->used, 32);
         }},
        {"huge windows", test::hugeWindowsSkin, true,
         [](const LoadedSkin& skin, const SkinLoadNotes& notes) {
             EXPECT_EQ(skin.main.width, 8192);
             EXPECT_EQ(skin.main.height, 8192);
             EXPECT_EQ(skin.miniMap.width, 8192);
             EXPECT_EQ(skin.miniMap.height, 8192);
             EXPECT_EQ(skin.miniMap.dockTo, (Point{8192, -8192}));
             EXPECT_EQ(notes.clamped.size(), 6u);
             // Centred, the window would start thousands of pixels off the screen; enough of
             // its drag handle (the 32 by 32 white mask) stays on the work area to drag it.
             const Rect work{0, 40, 1920, 1080};
             // The corner comes from centring the window on the work area. The handle, measured
             // from the window's origin, is then moved into screen coordinates and cut by the work
             // area.
             const Point corner = ui::centredMainWindow(skin, work);
             ASSERT_TRUE(skin.mainDragHandle);
             Rect handle = skin.mainDragHandle->boundingRect();
             EXPECT_EQ(handle, (Rect{0, 0, 32, 32}));
             handle = {corner.x + handle.left, corner.y + handle.top, corner.x + handle.right,
                       corner.y + handle.bottom};
             const Rect visible = intersect(handle, work);
             EXPECT_GE(visible.width(), ui::kReachableHandleWidth);
             EXPECT_GE(visible.height(), ui::kReachableHandleHeight);
         }},
        {"nine pictures of 3900 by 4000", test::decodingBombSkin, false,
         [](const LoadedSkin&, const SkinLoadNotes& notes) {
             EXPECT_EQ(notes.spentBudget, SpentBudget::Pictures);
             EXPECT_LE(notes.decodedPixels, kSkinPicturePixels);
             // Two pictures fit; the third is weighed by its header and refused, and no
             // picture after it is read at all.
             EXPECT_EQ(notes.decodedPixels, 2 * 3900 * 4000);
             const PictureRecord* refused = record(notes, "[XOSkin] MessageBmp");
             ASSERT_NE(refused, nullptr);
             EXPECT_EQ(refused->outcome, PictureOutcome::OverBudget);
             EXPECT_EQ(refused->width, 3900);
             const PictureRecord* later = record(notes, "[MiniMap] FrameBmp");
             ASSERT_NE(later, nullptr);
             EXPECT_EQ(later->outcome, PictureOutcome::OverBudget);
             // A width of 0 shows this picture's header was never read.
             EXPECT_EQ(later->width, 0);
         }},
        {"400 buttons of 4096 by 4096 on a small masks picture",
         [] { return test::hugeButtonsSkin(4096, 32); }, true,
         [](const LoadedSkin& skin, const SkinLoadNotes& notes) {
             // 20 groups of 20 make the 400 buttons.
             ASSERT_EQ(skin.buttons.groups.size(), 20u);
             for (std::size_t g = 0; g < 20; ++g) {
                 ASSERT_EQ(skin.buttons.groups[g].buttons.size(), 20u);
                 for (std::size_t b = 0; b < 20; ++b) {
                     // Cut at (b + 1, g + 1) out of the 32 by 32 masks: the rest of the
                     // picture, whatever the button's size.
                     const SkinButton& button = skin.buttons.groups[g].buttons[b];
                     // For b = 0 and g = 0 the piece is Rect{0, 0, 31, 31}, a 31 by 31 region at
                     // the button's own origin, because the cut starts one pixel in on each axis.
                     const Region piece(Rect{0, 0, static_cast<std::int32_t>(31 - b),
                                             static_cast<std::int32_t>(31 - g)});
                     ASSERT_EQ(button.shape, piece) << g << "," << b;
                     ASSERT_EQ(button.hitArea, piece) << g << "," << b;
                 }
             }
             EXPECT_EQ(skin.buttons.miniMap.shape, Region(Rect{0, 0, 32, 32}));
             // The bound allows two pieces of at most the 32 by 32 masks picture for each of the
             // 400 buttons, plus one more, 820,224 pixels in all.
             EXPECT_LE(notes.maskPiecePixels, 2 * 400 * 32 * 32 + 32 * 32);
         }},
        {"400 buttons of 4096 by 4096 on a 2048 by 2048 masks picture",
         [] { return test::hugeButtonsSkin(4096, 2048); }, false,
         [](const LoadedSkin&, const SkinLoadNotes& notes) {
             // With the same buttons on a 2048 by 2048 masks picture, the pieces spend that
             // budget, and the skin is left incomplete.
             EXPECT_EQ(notes.spentBudget, SpentBudget::MaskPieces);
             EXPECT_LE(notes.maskPiecePixels, kSkinMaskPiecePixels);
         }},
        {"2048 by 2048 checkerboard mask",
         [] { return test::checkerboardMaskSkin("frame.bmp", 2048); }, false,
         [](const LoadedSkin& skin, const SkinLoadNotes& notes) {
             // Two million rectangles: more than one request to the window system may carry.
             EXPECT_EQ(notes.spentBudget, SpentBudget::WindowShapes);
             ASSERT_TRUE(skin.mainShape && skin.mainDragHandle);
             // Each of the 2048 rows holds 1024 separate one-pixel runs, one rectangle each:
             // 2,097,152 in all.
             EXPECT_EQ(skin.mainShape->rectCount(), 2048u * 1024u);
             EXPECT_EQ(skin.mainShape->boundingRect(), (Rect{0, 0, 2048, 2048}));
             // Each point is an empty square whose right neighbour is filled. Column 2047 has no
             // neighbour inside, hence its exemption.
             for (const Point p : {Point{0, 0}, Point{1, 1}, Point{2047, 2047}, Point{6, 1000}}) {
                 EXPECT_FALSE(skin.mainShape->contains(p.x, p.y));
                 EXPECT_TRUE(skin.mainShape->contains(p.x + 1, p.y) || p.x == 2047);
             }
             // The drag handle matches the whole window shape.
             EXPECT_EQ(*skin.mainDragHandle, *skin.mainShape);
             // A refused shape's outline is not made.
             EXPECT_FALSE(skin.mainOutline);
         }},
        {"200 by 200 checkerboard mask",
         [] { return test::checkerboardMaskSkin("frame.bmp", 200); }, true,
         [](const LoadedSkin& skin, const SkinLoadNotes& notes) {
             EXPECT_EQ(notes.spentBudget, SpentBudget::None);
             ASSERT_TRUE(skin.mainShape);
             // 200 rows of 100 runs fit within the window system's limit, so the shape is kept and
             // the skin is complete.
             EXPECT_EQ(skin.mainShape->rectCount(), 200u * 100u);
             // Every pixel of a checkerboard touches the outside: all of it is outline.
             EXPECT_EQ(skin.mainOutline, skin.mainShape);
         }},
    };
    return cases;
}

TEST(HostileSkins, LoadBoundedOrFailAsAnyUnusableSkin) {
    // Each case writes its archive to the same path under the name Hostile and loads it from
    // there.
    test::TempFolder base;
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeArchive(skinArchivePath(base.path(), "Hostile"), c.build()));
        LoadedSkin skin;
        SkinLoadNotes notes;
        // Even an unusable skin must report Loaded; its failure shows only in SkinComplete and the
        // notes.
        ASSERT_EQ(SkinLoad(skin, "Hostile", base.path(), {}, &notes), SkinLoadResult::Loaded);
        EXPECT_EQ(skin.SkinComplete, c.complete);
        EXPECT_EQ(notes.spentBudget != SpentBudget::None, !c.complete);
        c.check(skin, notes);
    }
}

// The values every skin the program ships uses stay as they are: only values beyond their
// bounds are changed, and the plain skin notes nothing.
TEST(HostileSkins, PlainSkinNotesNothing) {
    test::TempFolder base;
    // Every value here lies inside its bound, so none may be clamped.
    ASSERT_TRUE(test::writeArchive(
        skinArchivePath(base.path(), "Plain"),
        test::plainSkin("[XOSkin]\nWidth=32\nHeight=32\nTickTime=100\nAnimationSpeed=0,25,75,125\n"
                        "[Field]\nlenX=5\nlenO=5\nlenXVictory=6\nlenOVictory=6\n"
                        "[MiniMap]\nWidth=32\nHeight=32\n"
                        "[ToolTip]\nDelay=600\nDrawDelay=4\nFontHeight=13\nFontWidth=7\n")));
    LoadedSkin skin;
    SkinLoadNotes notes;
    ASSERT_EQ(SkinLoad(skin, "Plain", base.path(), {}, &notes), SkinLoadResult::Loaded);
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_TRUE(notes.clamped.empty());
    EXPECT_EQ(notes.spentBudget, SpentBudget::None);
    // All nine pictures of the plain skin decode.
    EXPECT_EQ(notes.pictures.size(), 9u);
    for (const PictureRecord& r : notes.pictures) {
        EXPECT_EQ(r.outcome, PictureOutcome::Decoded) << r.key;
    }
    // Spot checks show that in-range values come through unchanged.
    EXPECT_EQ(skin.field.x.length, 5);
    EXPECT_EQ(skin.toolTip.drawDelay, 4);
}

}  // namespace
}  // namespace tessarine::skin
