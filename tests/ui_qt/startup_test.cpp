#include "game/qt/startup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <optional>

namespace tessarine::game {
namespace {

TEST(StartupSkinLoad, LoadsTheSkinOffTheWindowThread) {
    if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    skin::LoadedSkin skin;
    std::optional<StartupSkin> outcome;
    {
        StartupSkinLoad load(skin, "MainSkin",
                             {std::filesystem::path("no-such-folder"), TESSARINE_ASSET_DIR});
        load.start([&](StartupSkin result) { outcome = result; });
        // start() returns at once; the answer comes through the event loop.
        EXPECT_FALSE(outcome.has_value());
        QTRY_VERIFY(outcome.has_value());
        EXPECT_EQ(load.errorBox(), nullptr);
        EXPECT_FALSE(load.statusBox().isVisible());
    }
    EXPECT_EQ(*outcome, StartupSkin::Loaded);
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_EQ(skin.CurrentSkinName, "MainSkin");
    skin::SkinUnload(skin);
}

// A skin that is not there: the error box asks, with its fixed text, and either answer ends
// the program once it is given.
TEST(StartupSkinLoad, AMissingSkinAsksThenEndsTheProgram) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        skin::LoadedSkin skin;
        std::optional<StartupSkin> outcome;
        StartupSkinLoad load(skin, "NoSuchSkin", {std::filesystem::path("no-such-folder")});
        load.start([&](StartupSkin result) { outcome = result; });
        QTRY_VERIFY(load.errorBox() != nullptr && load.errorBox()->isVisible());
        QMessageBox& box = *load.errorBox();
        EXPECT_EQ(box.text(), QStringLiteral("Error during initialization of skin "
                                             "'NoSuchSkin'.\nTry to choose another ?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Tessarine"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QTest::qWait(20);
        EXPECT_FALSE(outcome.has_value());  // the program waits for the answer
        box.button(answer)->click();
        QTRY_VERIFY(outcome.has_value());
        EXPECT_EQ(*outcome, StartupSkin::EndProgram);
    }
}

}  // namespace
}  // namespace tessarine::game
