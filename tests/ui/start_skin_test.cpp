#include "ui/start_skin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "skin/skin_archive_builder.h"
#include "skin/skin_footprint.h"

namespace tessarine::ui {
namespace {

// The three sizes of the default skin as the generator draws them, and another family that
// must never be taken for one of them.
std::vector<SizedSkin> installed() {
    return {
        {"MainSkin", {800, 600, 168, 178, {808, 60}}},
        {"MainSkin Medium", {1200, 900, 252, 267, {1212, 90}}},
        {"MainSkin Large", {1600, 1200, 336, 356, {1616, 120}}},
        {"MainSkinny", {400, 300, 0, 0, {}}},
        {"Slate Medium", {1110, 930, 234, 300, {1119, 84}}},
    };
}

TEST(StartSkin, TheLargestSizeThatFitsTheScreenWithItsMapIfItCan) {
    struct Case {
        const char* what;
        skin::Rect workArea;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"1920x1080 with a panel: Medium and its map fit", {0, 0, 1920, 1040}, "MainSkin Medium"},
        {"2560x1440: Large and its map", {0, 0, 2560, 1400}, "MainSkin Large"},
        {"1366x768: only the smallest fits", {0, 0, 1366, 728}, "MainSkin"},
        {"1280x1024: Medium fits, but not with its map", {0, 0, 1280, 1024}, "MainSkin"},
        {"1250x920: Medium fits alone, the smallest with its map", {0, 0, 1250, 920}, "MainSkin"},
        {"800x600: the window alone", {0, 0, 800, 600}, "MainSkin"},
        {"640x480: nothing fits", {0, 0, 640, 480}, std::nullopt},
        {"a work area away from the origin", {1920, 40, 3840, 1080}, "MainSkin Medium"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(largestFittingSize("MainSkin", installed(), c.workArea), c.expected) << c.what;
    }
    // Where no size fits with its map, the largest that fits alone.
    std::vector<SizedSkin> larger = installed();
    larger.erase(larger.begin());
    EXPECT_EQ(largestFittingSize("MainSkin", larger, {0, 0, 1250, 920}), "MainSkin Medium");
    EXPECT_EQ(largestFittingSize("MainSkin", installed(), {0, 0, 900, 700}), "MainSkin");
    // Only the named family's sizes count, whatever their case.
    EXPECT_EQ(largestFittingSize("mainskin", installed(), {0, 0, 2560, 1400}), "MainSkin Large");
    EXPECT_EQ(largestFittingSize("Slate", installed(), {0, 0, 1920, 1040}), "Slate Medium");
    EXPECT_EQ(largestFittingSize("Night", installed(), {0, 0, 1920, 1040}), std::nullopt);
}

// Without installed packages (or with packages that cannot be read) the default name stays.
TEST(StartSkin, TheDefaultStaysWhenNothingCanBeWeighed) {
    for (const auto& installed :
         std::vector<std::vector<skin::SkinPackage>>{{}, {{"MainSkin Large", "/nonexistent"}}}) {
        const StartSkin start = firstStartSkin("MainSkin", installed, {0, 0, 4000, 3000});
        EXPECT_EQ(start.name, "MainSkin");
        EXPECT_FALSE(start.archive.has_value());
    }
}

// The archive that weighing the chosen size opened comes along, still open: the load reads on
// from it, even once the file is gone from the folder.
TEST(StartSkin, TheChosenSizeComesWithItsOpenArchive) {
    skin::test::TempFolder folder;
    const auto iniOf = [](int width, int height) {
        return skin::test::bytesOf("[XOSkin]\nWidth=" + std::to_string(width) +
                                   "\nHeight=" + std::to_string(height) + "\n");
    };
    ASSERT_TRUE(skin::test::writeArchive(folder.path() / "Skins" / "MainSkin.skn",
                                         {{"skin.ini", iniOf(800, 600)}}));
    ASSERT_TRUE(skin::test::writeArchive(folder.path() / "Skins" / "MainSkin Medium.skn",
                                         {{"skin.ini", iniOf(1200, 900)}}));
    const StartSkin start =
        firstStartSkin("MainSkin", skin::findSkinPackages({folder.path()}), {0, 0, 1920, 1040});
    EXPECT_EQ(start.name, "MainSkin Medium");
    ASSERT_TRUE(start.archive.has_value());
    std::filesystem::remove_all(folder.path() / "Skins");
    const auto footprint = skin::readSkinFootprint(*start.archive);
    ASSERT_TRUE(footprint.has_value());
    EXPECT_EQ(footprint->width, 1200);
}

}  // namespace
}  // namespace tessarine::ui
