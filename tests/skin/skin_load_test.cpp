/*
 * Tests SkinLoad, which reads a named skin archive from a base folder into a LoadedSkin and
 * reports each step through a status callback. The tests check parsed values, decoded pictures and
 * the shapes derived from them, and the SkinComplete flag. They also check defaults for an empty
 * description, and that numbers missing from a value keep those of the skin loaded before. Hostile
 * or randomly damaged descriptions and archives must not disturb the loader. SkinUnload releases
 * pictures and derived shapes. The fixture points TMPDIR at its own TempFolder and checks after
 * every load that nothing was left there.
 */
#include "skin/skin_load.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "skin/minimal_skin.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::skin {
namespace {

using test::Bytes;
using test::bytesOf;
using test::kMinimalIni;
using test::minimalSkin;
using test::TempFolder;

// Runs each load with the system's temporary folder pointed at a folder of the test's own, so
// that the scratch folders the loader makes can be watched.
class SkinLoadTest : public ::testing::Test {
protected:
    // Saves any existing TMPDIR before pointing it at m_tmp, so that TearDown can put it back.
    void SetUp() override {
        if (const char* old = std::getenv("TMPDIR")) {
            m_oldTmp = old;
        }
        ::setenv("TMPDIR", m_tmp.path().c_str(), 1);
    }
    // Restores the saved TMPDIR, or removes the variable when there was none, so later tests see
    // the original environment.
    void TearDown() override {
        if (m_oldTmp) {
            ::setenv("TMPDIR", m_oldTmp->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

    // Copying from the map adds the entries in name order; the archive goes where skinArchivePath
    // places the named skin under m_base.
    void writeSkin(const std::string& name, const std::map<std::string, Bytes>& files) {
        test::ArchiveEntries entries(files.begin(), files.end());
        ASSERT_TRUE(test::writeArchive(skinArchivePath(m_base.path(), name), entries));
    }

    // Clears the status log, collects every status text of this load, then checks that the
    // redirected temporary folder is still empty.
    SkinLoadResult load(LoadedSkin& skin, const std::string& name) {
        m_status.clear();
        const SkinLoadResult result =
            SkinLoad(skin, name, m_base.path(),
                     [this](std::string_view text) { m_status.emplace_back(text); });
        EXPECT_TRUE(std::filesystem::is_empty(m_tmp.path())) << "scratch folder left behind";
        return result;
    }

    // m_base holds the skin archives and m_tmp is the folder TMPDIR points at. Both are fields, so
    // they exist before SetUp runs and are removed only after TearDown.
    TempFolder m_base;
    TempFolder m_tmp;
    std::vector<std::string> m_status;

private:
    std::optional<std::string> m_oldTmp;
};

TEST_F(SkinLoadTest, CompleteSkinLoadsEverythingItDescribes) {
    writeSkin("Minimal", minimalSkin());
    LoadedSkin skin;
    ASSERT_EQ(load(skin, "Minimal"), SkinLoadResult::Loaded);
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_EQ(skin.CurrentSkinName, "Minimal");
    // The status texts follow the loading steps in this order, and the last one is an empty
    // string.
    EXPECT_EQ(m_status,
              (std::vector<std::string>{"Loading skin parametrs ... ", "Loading timer ... ",
                                        "Loading score display ... ", "Loading buttons ... ",
                                        "Loading cursors ... ", "Loading messages ... ",
                                        "Loading tooltips ... ", "Loading field ... ",
                                        "Loading main bitmap ... ", "Loading minimap ... ", ""}));

    EXPECT_EQ(skin.main.width, 40);
    EXPECT_EQ(skin.main.fieldRect.right, 35);
    EXPECT_EQ(skin.main.tickTime, 80);
    EXPECT_EQ(skin.main.animationSpeed, (std::array<std::int32_t, 4>{0, 10, 20, 30}));
    EXPECT_EQ(skin.main.drawOperation, DrawOperation::SrcPaint);
    EXPECT_TRUE(skin.main.border);
    EXPECT_EQ(skin.main.borderColour, (Rgb{0, 128, 44}));
    EXPECT_EQ(skin.field.checkSize, 16);
    EXPECT_EQ(skin.field.x.cell, (Point{1, 0}));
    EXPECT_EQ(skin.field.x.length, 3);
    EXPECT_EQ(skin.field.oDanger, (Point{3, 1}));
    // The latest move's look is optional: without it the latest is drawn like the one before.
    EXPECT_EQ(skin.field.xLatest, (Point{2, 1}));
    EXPECT_EQ(skin.field.oLatest, (Point{4, 1}));
    EXPECT_EQ(skin.field.frameBmp, "None");
    EXPECT_EQ(skin.miniMap.o, (Point{4, 0}));
    EXPECT_EQ(skin.miniMap.dockTo, (Point{8, 9}));
    EXPECT_EQ(skin.miniMap.dockRect.bottom, 4);
    EXPECT_EQ(skin.xTimer.bmpPosition, (Point{0, 16}));
    EXPECT_EQ(skin.xTimer.height, 9);
    EXPECT_EQ(skin.score.width, 3);

    ASSERT_TRUE(skin.mainPicture && skin.fieldPicture && skin.miniMapPicture &&
                skin.messagePicture && skin.buttons.picture);
    EXPECT_EQ(skin.fieldPicture->width(), 64);
    // The main shape comes from frame.bmp with columns 0..1 left out. The drag handle is its part
    // from row 10 down.
    EXPECT_EQ(skin.mainShape, Region({2, 0, 40, 30}));
    EXPECT_EQ(skin.mainDragHandle, Region({2, 10, 40, 30}));
    ASSERT_TRUE(skin.mainOutline);
    EXPECT_TRUE(skin.mainOutline->contains(2, 15));
    EXPECT_FALSE(skin.mainOutline->contains(3, 15));
    EXPECT_FALSE(skin.fieldShape);
    EXPECT_EQ(skin.miniMapShape, Region({0, 0, 20, 20}));
    EXPECT_EQ(skin.miniMapArea, Region({2, 2, 18, 18}));
    ASSERT_TRUE(skin.miniMapOutline);
    EXPECT_TRUE(skin.miniMapOutline->contains(0, 0));

    const SkinMessageKeys& won = skin.messages[static_cast<std::size_t>(SkinMessage::MsgXWon)];
    EXPECT_EQ(won.shape, Region({10, 12, 18, 16}));
    EXPECT_EQ(won.maxFrame, 3);
    EXPECT_EQ(won.ticks[0], 2);
    EXPECT_EQ(won.ticks[1], 1);
    EXPECT_EQ(won.ticks[2], 3);
    EXPECT_EQ(skin.messages[static_cast<std::size_t>(SkinMessage::MsgGood)].maxFrame, 20);
    EXPECT_EQ(skin.messages[static_cast<std::size_t>(SkinMessage::MsgFocus)].maxFrame, 1);
    EXPECT_EQ(skin.messages[static_cast<std::size_t>(SkinMessage::MsgFocus)].ticks[0], 1);

    ASSERT_EQ(skin.buttons.groups.size(), 1u);
    const ButtonGroup& undo = skin.buttons.groups[0];
    EXPECT_EQ(undo.name, "Undo");
    EXPECT_EQ(undo.type, GroupType::Simple);
    ASSERT_EQ(undo.buttons.size(), 1u);
    EXPECT_EQ(undo.buttons[0].command, std::optional<std::uint16_t>(40070));
    EXPECT_EQ(undo.buttons[0].name, "Button1Group1");
    EXPECT_EQ(undo.buttons[0].toolTip, "Take back");
    EXPECT_EQ(undo.buttons[0].shape, Region({10, 10, 15, 20}));
    EXPECT_EQ(undo.buttons[0].hitArea, Region({10, 10, 15, 20}));
    EXPECT_EQ(skin.buttons.miniMap.shape, Region({3, 3, 7, 7}));
    EXPECT_EQ(skin.buttons.miniMap.toolTip, "Map");

    EXPECT_EQ(skin.toolTip.fontName, "Sans");
    EXPECT_EQ(skin.toolTip.backgroundColor, (Rgb{44, 1, 2}));
    EXPECT_EQ(skin.toolTip.textColor, (Rgb{0, 0, 0}));
    EXPECT_EQ(skin.toolTip.fontHeight, 5);
    EXPECT_EQ(skin.toolTip.delay, 250);
    EXPECT_EQ(skin.toolTip.drawDelay, 5);

    EXPECT_TRUE(std::holds_alternative<CursorImage>(skin.cursor(SkinCursor::XMove)));
    EXPECT_EQ(skin.cursor(SkinCursor::OMove), SkinCursorSlot(SystemCursor::IBeam));
    // "arrow" is no system name; the archive has no such entry.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(skin.cursor(SkinCursor::FieldNormal)));
    EXPECT_EQ(skin.cursor(SkinCursor::MainNormal), SkinCursorSlot(SystemCursor::Arrow));
    EXPECT_EQ(skin.cursor(SkinCursor::Wait), SkinCursorSlot(SystemCursor::Wait));

    // won refers into skin.messages, so after the unload it shows that message's shape was cleared
    // in place.
    SkinUnload(skin);
    EXPECT_FALSE(skin.mainPicture || skin.fieldPicture || skin.miniMapPicture ||
                 skin.messagePicture || skin.mainOutline || skin.mainDragHandle ||
                 skin.miniMapOutline || skin.miniMapArea || won.shape);
    EXPECT_TRUE(skin.buttons.groups.empty());
    // The windows hold their shapes; the cursors stay loaded.
    EXPECT_TRUE(skin.mainShape && skin.miniMapShape);
    EXPECT_TRUE(std::holds_alternative<CursorImage>(skin.cursor(SkinCursor::XMove)));
}

// Everything is read from the archive, opened once, into memory: a skin loads whole, cursors
// included, where no temporary folder can be made.
TEST_F(SkinLoadTest, NothingOfTheSkinPassesThroughTheDisk) {
    writeSkin("Minimal", minimalSkin());
    const std::filesystem::path notAFolder = m_tmp.path() / "file";
    // A plain file stands where TMPDIR points, so no folder can be made under it. SkinLoad is
    // called directly because the load helper would see this file and report it as a scratch
    // folder left behind.
    std::ofstream(notAFolder) << "a file where the temporary folder should be";
    ::setenv("TMPDIR", notAFolder.c_str(), 1);
    LoadedSkin skin;
    ASSERT_EQ(SkinLoad(skin, "Minimal", m_base.path()), SkinLoadResult::Loaded);
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_TRUE(std::holds_alternative<CursorImage>(skin.cursor(SkinCursor::XMove)));
}

TEST_F(SkinLoadTest, OnlyMissingShapePicturesMakeTheSkinIncomplete) {
    struct Case {
        std::string missing;
        bool complete;
    };
    // Only the frame, OFrame, BFrame and message pictures decide completeness; a skin missing any
    // other entry still loads as complete.
    const std::vector<Case> cases = {
        {"frame.bmp", false},   {"OFrame.bmp", false}, {"BFrame.bmp", false},
        {"message.bmp", false}, {"main.bmp", true},    {"data.bmp", true},
        {"OMain.bmp", true},    {"Buttons.bmp", true}, {"x.cur", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        std::map<std::string, Bytes> files = minimalSkin();
        files.erase(c.missing);
        writeSkin("Partial", files);
        LoadedSkin skin;
        ASSERT_EQ(load(skin, "Partial"), SkinLoadResult::Loaded);
        EXPECT_EQ(skin.SkinComplete, c.complete);
    }

    std::map<std::string, Bytes> files = minimalSkin();
    files.erase("frame.bmp");
    writeSkin("NoFrame", files);
    LoadedSkin skin;
    load(skin, "NoFrame");
    // Without frame.bmp, the main window gets no shape, drag handle or outline at all.
    EXPECT_FALSE(skin.mainShape || skin.mainDragHandle || skin.mainOutline);
}

// Skins drawn for three strengths have no [MsgMaster]: they stay whole, with no Master message
// to show. A skin that has it loads it like any other message, and the next skin without it
// does not keep its shape.
TEST_F(SkinLoadTest, TheMasterMessageIsOptionalButLoadedWhenThere) {
    // Three, Four and Three again load into one LoadedSkin, so the last round checks that Four's
    // Master message does not carry over.
    const auto master = static_cast<std::size_t>(SkinMessage::MsgMaster);
    std::map<std::string, Bytes> files = minimalSkin();
    writeSkin("Three", files);
    // Position 20,12 with width 6 and height 4 gives the expected shape {20,12,26,16}.
    files["skin.ini"] = bytesOf(std::string(kMinimalIni) +
                                "[MsgMaster]\nPosition=20,12\nWidth=6\nHeight=4\nMaxFrame=2\n");
    writeSkin("Four", files);

    LoadedSkin skin;
    for (const std::string name : {"Three", "Four", "Three"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(load(skin, name), SkinLoadResult::Loaded);
        EXPECT_TRUE(skin.SkinComplete);
        if (name == "Four") {
            EXPECT_EQ(skin.messages[master].shape, Region({20, 12, 26, 16}));
            EXPECT_EQ(skin.messages[master].maxFrame, 2);
        } else {
            EXPECT_FALSE(skin.messages[master].shape);
            EXPECT_EQ(skin.messages[master].width, 0);
        }
    }
}

TEST_F(SkinLoadTest, SkinWithoutDescriptionOrArchiveIsNotFoundAndChangesNothing) {
    std::map<std::string, Bytes> files = minimalSkin();
    files.erase("skin.ini");
    writeSkin("NoIni", files);
    // An archive lacking skin.ini, a missing archive and a name with a relative path part must all
    // report NotFound and leave the skin untouched.
    for (const std::string name : {"NoIni", "Absent", "../Skins/Absent"}) {
        SCOPED_TRACE(name);
        LoadedSkin skin;
        skin.CurrentSkinName = "Before";
        EXPECT_EQ(load(skin, name), SkinLoadResult::NotFound);
        EXPECT_EQ(skin.CurrentSkinName, "Before");
        EXPECT_FALSE(skin.mainPicture);
        // Loading stops after the first step, so the log holds that step and the closing empty
        // string.
        EXPECT_EQ(m_status, (std::vector<std::string>{"Loading skin parametrs ... ", ""}));
    }
}

TEST_F(SkinLoadTest, EmptyDescriptionGivesEveryDefault) {
    // A description with no content loads but is not complete, because no shape pictures exist.
    writeSkin("Empty", {{"skin.ini", {}}});
    LoadedSkin skin;
    ASSERT_EQ(load(skin, "Empty"), SkinLoadResult::Loaded);
    EXPECT_FALSE(skin.SkinComplete);
    EXPECT_EQ(skin.field.checkSize, 16);
    EXPECT_EQ(skin.main.tickTime, 100);
    EXPECT_EQ(skin.main.animationSpeed, (std::array<std::int32_t, 4>{0, 25, 75, 125}));
    EXPECT_EQ(skin.main.drawOperation, DrawOperation::SrcCopy);
    EXPECT_EQ(skin.main.mainBmp, "main.bmp");
    EXPECT_EQ(skin.field.bmp, "data.bmp");
    EXPECT_EQ(skin.miniMap.bmp, "OMain.bmp");
    EXPECT_EQ(skin.miniMap.dockTo, (Point{5, 5}));
    EXPECT_FALSE(skin.main.border);
    EXPECT_EQ(skin.toolTip.fontName, "MS Sans Serif");
    EXPECT_EQ(skin.toolTip.delay, 500);
    EXPECT_TRUE(skin.buttons.groups.empty());
    // Every cursor slot falls back to a system cursor: slot 9 to Wait and all others to Arrow.
    for (std::size_t i = 0; i < kSkinCursorCount; ++i) {
        EXPECT_EQ(skin.cursors[i],
                  SkinCursorSlot(i == 9 ? SystemCursor::Wait : SystemCursor::Arrow));
    }
}

TEST_F(SkinLoadTest, NumbersMissingFromAValueKeepThoseOfTheSkinBefore) {
    // First sets all four FieldRect numbers and all three Border numbers. Second gives only some
    // of them, so the rest keep First's values. TextColor=x reads no number and keeps 9,9,9.
    writeSkin("First", {{"skin.ini", bytesOf("[XOSkin]\nFieldRect=1,2,3,4\nBorder=1,2,3\n"
                                             "[ToolTip]\nTextColor=9,9,9\n")}});
    writeSkin("Second", {{"skin.ini", bytesOf("[XOSkin]\nFieldRect=9,8\nBorder=7\n"
                                              "[ToolTip]\nTextColor=x\n")}});
    LoadedSkin skin;
    ASSERT_EQ(load(skin, "First"), SkinLoadResult::Loaded);
    ASSERT_EQ(load(skin, "Second"), SkinLoadResult::Loaded);
    EXPECT_EQ(skin.main.fieldRect.left, 9);
    EXPECT_EQ(skin.main.fieldRect.top, 8);
    EXPECT_EQ(skin.main.fieldRect.right, 3);
    EXPECT_EQ(skin.main.fieldRect.bottom, 4);
    EXPECT_EQ(skin.main.borderColour, (Rgb{7, 2, 3}));
    EXPECT_EQ(skin.toolTip.textColor, (Rgb{9, 9, 9}));
    EXPECT_EQ(skin.CurrentSkinName, "Second");
}

TEST_F(SkinLoadTest, HostileDescriptionsLoadWithoutHarm) {
    // Each description pushes one limit: extreme or negative sizes and counts, cursor paths that
    // leave the skin's folder, 100000 brackets or equal signs, and about a megabyte of text. Every
    // one must still return Loaded.
    const std::vector<std::string> descriptions = {
        "[XOSkin]\nWidth=2147483647\nHeight=-5\n[MiniMap]\nWidth=99999999\nHeight=99999999\n",
        "[ButtonsGroups]\nNumber=25\n[ButtonsGroup1]\nNumber=25\nType=Exclusive\n"
        "[Button1Group1]\nWidth=2147483647\nHeight=2147483647\nMaskPosition=2147483647,-5\n"
        "Position=2147483647,2147483647\n",
        "[ButtonsGroups]\nNumber=-3\n[MsgFocus]\nMaxFrame=-4\nTicks=500,-2,,x\n"
        "Width=-1\nHeight=70000\nMaskPosition=-2147483648,0\n",
        "[Cursors]\nXMove=../../etc/passwd\nOMove=/etc/passwd\nWait=skin.ini\n",
        std::string(100000, '['),
        std::string(100000, '='),
        // Twenty groups of twenty buttons behind a megabyte of key lines: still quick.
        "[ButtonsGroups]\nNumber=20\n" +
            [] {
                std::string text;
                for (int g = 1; g <= 20; ++g) {
                    text += "[ButtonsGroup" + std::to_string(g) + "]\nNumber=20\n";
                }
                // Pads with distinct keys in a [Pad] section until the text is just under 1 MiB,
                // so each lookup has many lines to scan.
                while (text.size() < (1u << 20) - 100) {
                    text += "[Pad]\nKey" + std::to_string(text.size()) + "=v\n";
                }
                return text;
            }(),
    };
    std::map<std::string, Bytes> files = minimalSkin();
    for (const std::string& description : descriptions) {
        SCOPED_TRACE(description.substr(0, 60));
        files["skin.ini"] = bytesOf(description);
        writeSkin("Hostile", files);
        LoadedSkin skin;
        ASSERT_EQ(load(skin, "Hostile"), SkinLoadResult::Loaded);
    }

    files["skin.ini"] = bytesOf(descriptions[1]);
    writeSkin("Many", files);
    LoadedSkin skin;
    load(skin, "Many");
    // Number=25 for both the groups and the buttons gives 20 of each, so both counts end at 20.
    ASSERT_EQ(skin.buttons.groups.size(), 20u);
    EXPECT_EQ(skin.buttons.groups[0].buttons.size(), 20u);
    EXPECT_EQ(skin.buttons.groups[0].name, "ButtonsGroup1");
    // Only the first button of an exclusive group shows.
    EXPECT_TRUE(skin.buttons.groups[0].buttons[0].shown);
    EXPECT_FALSE(skin.buttons.groups[0].buttons[1].shown);

    files["skin.ini"] = bytesOf(descriptions[2]);
    writeSkin("Frames", files);
    load(skin, "Frames");
    const SkinMessageKeys& focus = skin.messages[0];
    // This reuses the skin loaded from Many. A negative MaxFrame reads as 1, and a first tick of
    // 500 comes back as 127.
    EXPECT_EQ(focus.maxFrame, 1);
    EXPECT_EQ(focus.ticks[0], 127);
}

TEST_F(SkinLoadTest, RandomlyDamagedSkinsNeverHarmTheLoader) {
    // A fixed seed makes the damage repeatable.
    std::mt19937 random(20261212);
    const std::string alphabet = "[]=,\r\n-+0123456789 XOSkinBtFrameNumberGroup";
    std::map<std::string, Bytes> files = minimalSkin();
    const std::string ini = kMinimalIni;
    for (int round = 0; round < 60; ++round) {
        std::string damaged = ini;
        for (int edit = 0; edit < 8; ++edit) {
            // Eight characters are replaced with characters from INI syntax and fragments of real
            // key names, so the damage tends to form plausible section and key lines.
            const std::size_t at = random() % damaged.size();
            damaged[at] = alphabet[random() % alphabet.size()];
        }
        files["skin.ini"] = bytesOf(damaged);
        writeSkin("Damaged", files);
        LoadedSkin skin;
        EXPECT_EQ(load(skin, "Damaged"), SkinLoadResult::Loaded);
    }

    // Damage to the archive itself: whatever still reads is loaded, the rest is refused.
    writeSkin("Bytes", minimalSkin());
    const std::filesystem::path archive = skinArchivePath(m_base.path(), "Bytes");
    // The valid archive is read once. Each round writes a copy with four random bytes changed, and
    // only the load helper's scratch-folder check is applied to the result.
    std::ifstream in(archive, std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(in), {}};
    for (int round = 0; round < 60; ++round) {
        std::string damaged = original;
        for (int edit = 0; edit < 4; ++edit) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << damaged;
        LoadedSkin skin;
        load(skin, "Bytes");
    }
}

}  // namespace
}  // namespace tessarine::skin
