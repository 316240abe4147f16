#include "skin_checker/skin_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "skin/hostile_skins.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::skin_check {
namespace {

using skin::test::bytesOf;

bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Every picture a skin needs, all 32 by 32: white masks and plain pictures.
skin::test::ArchiveEntries pictures() {
    const auto white = skin::test::bmpOf(skin::test::solid(32, 32, skin::kOpaqueWhite));
    skin::test::ArchiveEntries entries;
    for (const char* name : {"main.bmp", "frame.bmp", "data.bmp", "OMain.bmp", "OFrame.bmp",
                             "message.bmp", "BFrame.bmp", "Buttons.bmp"}) {
        entries.emplace_back(name, white);
    }
    return entries;
}

TEST(SkinCheckTest, ReportsWhatTheGameWouldMiss) {
    skin::test::TempFolder base;
    skin::test::ArchiveEntries entries = pictures();
    entries.emplace_back("skin.ini", bytesOf("[XOSkin]\nWidth=32\nHeight=32\n"
                                             "DrawOperation=SRCPAINT\n"
                                             "[Field]\nX=14,0\nlenX=3\nlenO=1\n"
                                             "[ButtonsGroups]\nNumber=1\n"
                                             "[ButtonsGroup1]\nName=Undo\nNumber=1\n"
                                             "[Button1Group1]\nWidth=4\nHeight=4\n"
                                             "Operation=UNDOIT\n"
                                             "[Cursors]\nXMove=missing.cur\n"));
    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Good.skn", entries));

    const CheckReport report = checkSkin(base.path(), "Good");
    EXPECT_TRUE(report.loadable);
    EXPECT_TRUE(anyContains(report.facts, "main window 32x32"));
    EXPECT_TRUE(anyContains(report.facts, "group 1 \"Undo\" Simple: 1 button(s)"));
    struct Expected {
        const char* part;
        bool warned;
    };
    const std::vector<Expected> expected = {
        {"[Field] X/lenX reaches past the first 15x15 cells", true},
        {"Operation \"UNDOIT\" is unknown", true},
        {"no button group named \"Redo\"", true},
        {"no button group named \"ComputerLevel\"", true},
        {"no button group named \"Undo\"", false},
        {"[Cursors] XMove \"missing.cur\"", true},
        {"[Cursors] OMove", false},
        {"is missing from the archive", false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.part);
        EXPECT_EQ(anyContains(report.warnings, e.part), e.warned);
    }
}

// Skins drawn for three strengths have neither the Master button nor its message, which is no
// fault; one without the other is.
TEST(SkinCheckTest, TheMasterStrengthNeedsItsButtonAndItsMessage) {
    struct Case {
        const char* what;
        const char* operation;
        bool message;
        const char* warning;  // none: no warning speaks of Master
    };
    const std::vector<Case> cases = {
        {"three strengths", "GOOD", false, nullptr},
        {"four strengths", "MASTER", true, nullptr},
        {"button without message", "MASTER", false,
         "a button's Operation is MASTER but there is no [MsgMaster]"},
        {"message without button", "GOOD", true,
         "[MsgMaster] is there but no button's Operation is MASTER"},
    };
    skin::test::TempFolder base;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skin::test::ArchiveEntries entries = pictures();
        std::string ini = std::string(
                              "[XOSkin]\nWidth=32\nHeight=32\n"
                              "[ButtonsGroups]\nNumber=1\n"
                              "[ButtonsGroup1]\nName=ComputerLevel\nNumber=1\n"
                              "[Button1Group1]\nWidth=4\nHeight=4\nOperation=") +
                          c.operation + "\n";
        if (c.message) {
            ini += "[MsgMaster]\nPosition=8,8\nWidth=6\nHeight=4\n";
        }
        entries.emplace_back("skin.ini", bytesOf(ini));
        ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Level.skn", entries));

        const CheckReport report = checkSkin(base.path(), "Level");
        EXPECT_TRUE(report.loadable);
        EXPECT_EQ(anyContains(report.facts, "no [MsgMaster]: the Level plate offers three"),
                  !c.message);
        EXPECT_EQ(anyContains(report.facts, "[MsgMaster] 6x4 at 8,8"), c.message);
        EXPECT_FALSE(anyContains(report.warnings, "Operation \"MASTER\" is unknown"));
        EXPECT_FALSE(anyContains(report.warnings, "[MsgMaster] has no size"));
        const bool masterWarned =
            anyContains(report.warnings, "MASTER") || anyContains(report.warnings, "MsgMaster");
        EXPECT_EQ(masterWarned, c.warning != nullptr);
        if (c.warning) {
            EXPECT_TRUE(anyContains(report.warnings, c.warning));
        }
    }
}

TEST(SkinCheckTest, MissingMasksOrDescriptionMakeTheSkinUnloadable) {
    skin::test::TempFolder base;
    skin::test::ArchiveEntries entries = pictures();
    std::erase_if(entries, [](const auto& entry) { return entry.first == "OFrame.bmp"; });
    entries.emplace_back("skin.ini", bytesOf(""));
    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "NoMask.skn", entries));

    const CheckReport noMask = checkSkin(base.path(), "NoMask");
    EXPECT_FALSE(noMask.loadable);
    EXPECT_TRUE(anyContains(noMask.warnings,
                            "[MiniMap] FrameBmp: picture \"OFrame.bmp\" is "
                            "missing from the archive (the program refuses"));

    const CheckReport absent = checkSkin(base.path(), "Absent");
    EXPECT_FALSE(absent.loadable);
    EXPECT_TRUE(anyContains(absent.warnings, "cannot open the archive or its skin.ini"));
}

// Every number the program bounds is named with what it becomes, and a skin past a pixel
// budget is reported as refused for that reason.
TEST(SkinCheckTest, NamesClampedValuesAndSpentBudgets) {
    skin::test::TempFolder base;
    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Endless.skn",
                                         skin::test::endlessAnimationsSkin()));
    const CheckReport endless = checkSkin(base.path(), "Endless");
    EXPECT_TRUE(endless.loadable);
    for (const char* part : {"[Field] lenX 5000 lies outside 0 to 32: the program uses 32",
                             "[Field] lenO -7 lies outside 0 to 32: the program uses 0",
                             "[Field] lenXVictory 2147483647 lies outside",
                             "[XOSkin] TickTime 3600000 lies outside 10 to 1000",
                             "[XOSkin] AnimationSpeed (None) 60000",
                             "[XOSkin] AnimationSpeed (Slow)", "[ToolTip] Delay 99999999",
                             "[ToolTip] DrawDelay 100000", "[ToolTip] FontHeight 100000"}) {
        EXPECT_TRUE(anyContains(endless.warnings, part)) << part;
    }
    EXPECT_FALSE(anyContains(endless.warnings, "lenOVictory 6"));

    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Huge.skn",
                                         skin::test::hugeWindowsSkin()));
    const CheckReport huge = checkSkin(base.path(), "Huge");
    EXPECT_TRUE(huge.loadable);
    EXPECT_TRUE(anyContains(huge.facts, "main window 8192x8192"));
    EXPECT_TRUE(anyContains(huge.warnings, "[MiniMap] Width 2000000000 lies outside 1 to 8192"));
    EXPECT_TRUE(anyContains(huge.warnings, "[MiniMap] DockTo y -2000000000"));

    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Bomb.skn",
                                         skin::test::decodingBombSkin()));
    const CheckReport bomb = checkSkin(base.path(), "Bomb");
    EXPECT_FALSE(bomb.loadable);
    EXPECT_TRUE(anyContains(bomb.facts, "[ButtonsGroups] ButtonsBmp: \"Buttons.bmp\" 3900x4000"));
    EXPECT_TRUE(anyContains(bomb.warnings,
                            "[XOSkin] MessageBmp: \"message.bmp\" 3900x4000 was "
                            "not decoded: the skin's pictures pass the pixel budget"));
    EXPECT_TRUE(anyContains(bomb.warnings,
                            "the skin's pictures need more than 33554432 pixels "
                            "(128 MB) to decode: the program refuses this skin"));
    EXPECT_FALSE(anyContains(bomb.warnings, "a shape mask or the message picture is missing"));

    ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Buttons.skn",
                                         skin::test::hugeButtonsSkin(4096, 2048)));
    const CheckReport buttons = checkSkin(base.path(), "Buttons");
    EXPECT_FALSE(buttons.loadable);
    EXPECT_TRUE(anyContains(buttons.warnings, "the shapes of the buttons and messages read more"));
}

// Each window's shape is counted in rectangles; a shape past what one request to the window
// system may carry is named with the picture that makes it, and the skin is refused.
TEST(SkinCheckTest, WarnsAboutShapesTooFineForAWindow) {
    struct Case {
        const char* picture;
        std::int32_t side;
        bool loadable;
        std::vector<std::string> facts;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"frame.bmp",
         240,
         true,
         {"the main window's shape: 28800 rectangle(s)",
          "the main window's drag outline: 28800 rectangle(s)",
          "the mini map's shape: 1 rectangle(s)", "the field's shape: 1 rectangle(s)",
          "the drag outline of the main window with the docked mini map: up to 29766 "
          "rectangle(s)"},
         {}},
        {"frame.bmp",
         256,
         false,
         {},
         {"the main window's shape has 32768 rectangles, more than the 32000 a window's shape "
          "may have ([XOSkin] FrameBmp is too finely patterned)",
          "a window's shape has more than 32000 rectangles, more than one request to the window "
          "system may carry: the program refuses this skin"}},
        // Each outline fits alone; joined wherever the mini map lies, they may not.
        {"frame.bmp",
         250,
         false,
         {"the main window's shape: 31250 rectangle(s)"},
         {"the drag outline of the main window with the docked mini map has up to 32256 "
          "rectangles, more than the 32000 a window's shape may have ([XOSkin] FrameBmp with "
          "[MiniMap] FrameBmp is too finely patterned)"}},
        {"OFrame.bmp",
         256,
         false,
         {"the main window's shape: 1 rectangle(s)"},
         {"the mini map's shape has 32768 rectangles, more than the 32000 a window's shape may "
          "have ([MiniMap] FrameBmp is too finely patterned)"}},
        {"field.bmp",
         256,
         false,
         {},
         {"the field's shape has 32768 rectangles, more than the 32000 a window's shape may have "
          "([Field] FrameBmp is too finely patterned)"}},
    };
    skin::test::TempFolder base;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.side);
        ASSERT_TRUE(skin::test::writeArchive(base.path() / "Skins" / "Checkerboard.skn",
                                             skin::test::checkerboardMaskSkin(c.picture, c.side)));
        const CheckReport report = checkSkin(base.path(), "Checkerboard");
        EXPECT_EQ(report.loadable, c.loadable);
        for (const std::string& fact : c.facts) {
            EXPECT_TRUE(anyContains(report.facts, fact)) << fact;
        }
        for (const std::string& warning : c.warnings) {
            EXPECT_TRUE(anyContains(report.warnings, warning)) << warning;
        }
        EXPECT_EQ(anyContains(report.warnings, "rectangles"), !c.loadable);
        EXPECT_FALSE(anyContains(report.warnings, "a shape mask or the message picture"));
    }
}

}  // namespace
}  // namespace tessarine::skin_check
