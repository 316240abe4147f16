#include "app/early_skin_load.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "settings/registry_file_store.h"
#include "settings/stored_settings.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::app {
namespace {

// Two sizes of the default skin and another skin, each no more than its description and the
// main window's picture.
class EarlySkinLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto iniOf = [](int width, int height) {
            return skin::test::bytesOf("[XOSkin]\nWidth=" + std::to_string(width) + "\nHeight=" +
                                       std::to_string(height) + "\nMainBmp=main.bmp\n");
        };
        for (const auto& [name, width, height] :
             {std::tuple{"MainSkin", 800, 600}, std::tuple{"MainSkin Medium", 1200, 900},
              std::tuple{"Slate", 700, 500}}) {
            ASSERT_TRUE(skin::test::writeArchive(
                m_folder.path() / "Skins" / (std::string(name) + ".skn"),
                {{"skin.ini", iniOf(width, height)},
                 {"main.bmp", skin::test::bmpOf(skin::test::solid(16, 16, {}))}}));
        }
    }

    std::filesystem::path settingsFile() const { return m_folder.path() / "settings.reg"; }

    skin::test::TempFolder m_folder;
};

TEST_F(EarlySkinLoadTest, AFirstStartLoadsTheSizeThatSuitsTheWorkArea) {
    const skin::Rect workArea{0, 0, 1920, 1040};
    EarlySkinLoad early({m_folder.path()}, settingsFile(), "MainSkin",
                        [&] { return std::optional(workArea); });
    EXPECT_EQ(early.waitForResult(), skin::SkinLoadResult::Loaded);
    const std::optional<EarlySkinChoice> choice = early.choiceIfMade();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->name, "MainSkin Medium");
    EXPECT_FALSE(choice->stored);
    EXPECT_EQ(choice->workArea, workArea);
    EXPECT_EQ(early.skin().CurrentSkinName, "MainSkin Medium");
    // Only read: the first reading's keys are not written.
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

TEST_F(EarlySkinLoadTest, AStoredSkinIsLoadedWithoutAskingForTheScreen) {
    settings::RegistryFileStore store(settingsFile());
    settings::StoredSettings stored;
    stored.skin = "Slate";
    ASSERT_TRUE(settings::saveSettings(store, stored));

    std::atomic<int> asked = 0;
    EarlySkinLoad early({m_folder.path()}, settingsFile(), "MainSkin", [&] {
        ++asked;
        return std::optional(skin::Rect{0, 0, 1920, 1040});
    });
    EXPECT_EQ(early.waitForResult(), skin::SkinLoadResult::Loaded);
    const std::optional<EarlySkinChoice> choice = early.choiceIfMade();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->name, "Slate");
    EXPECT_TRUE(choice->stored);
    EXPECT_EQ(asked, 0);
}

// Without a screen to weigh the sizes against, or without a settings file to read, nothing is
// chosen and nothing loaded: the window side does all of it itself.
TEST_F(EarlySkinLoadTest, NothingIsChosenWithoutAScreenOrSettings) {
    EarlySkinLoad noScreen({m_folder.path()}, settingsFile(), "MainSkin",
                           [] { return std::optional<skin::Rect>(); });
    EarlySkinLoad noSettings({m_folder.path()}, std::nullopt, "MainSkin", [] {
        return std::optional(skin::Rect{0, 0, 1920, 1040});
    });
    for (EarlySkinLoad* early : {&noScreen, &noSettings}) {
        EXPECT_EQ(early->waitForResult(), skin::SkinLoadResult::NotFound);
        EXPECT_FALSE(early->choiceIfMade().has_value());
        EXPECT_TRUE(early->skin().CurrentSkinName.empty());
    }
}

// Stage texts given before the window side adopts the load reach it once it does, the last
// one, the empty text that ends every load, included; an abandoned load lets its skin go.
TEST_F(EarlySkinLoadTest, AdoptingForwardsTheLastStageAndAbandoningUnloads) {
    EarlySkinLoad early({m_folder.path()}, settingsFile(), "MainSkin", [] {
        return std::optional(skin::Rect{0, 0, 1920, 1040});
    });
    ASSERT_EQ(early.waitForResult(), skin::SkinLoadResult::Loaded);
    std::optional<std::string> forwarded;
    early.forwardStatus([&](std::string_view text) { forwarded = std::string(text); });
    EXPECT_EQ(forwarded, "");

    ASSERT_TRUE(early.skin().mainPicture.has_value());
    early.abandon();
    EXPECT_FALSE(early.skin().mainPicture.has_value());
}

}  // namespace
}  // namespace tessarine::app
