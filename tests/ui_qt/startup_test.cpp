/*
 * Runs StartupSkinLoad against real skin folders: the load runs off the window thread and its
 * outcome arrives as a callback through the event loop. When the load fails, an error box asks
 * whether to choose another skin. No ends the program; Yes opens an Options dialog with no owner
 * in skin-choice mode, and the skin accepted there is loaded and written into the caller's name.
 * The caller's skin, name and page must outlive the loader, which the inner scopes arrange, and
 * tests that load a skin unload it afterwards.
 */
#include "app/qt/startup.h"

#include "ui/options_controls.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <optional>

namespace tessarine::game {
namespace {

TEST(StartupSkinLoad, LoadsTheSkinOffTheWindowThread) {
    // A successful load needs the generated MainSkin archive.
    if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    skin::LoadedSkin skin;
    std::optional<StartupSkin> outcome;
    std::string name = "MainSkin";
    int page = 0;
    {
        // A missing folder comes before the asset folder, so the search must fall through to the
        // next one.
        StartupSkinLoad load(skin, name,
                             {std::filesystem::path("no-such-folder"), TESSARINE_ASSET_DIR}, page);
        load.start([&](StartupSkin result) { outcome = result; });
        // start() returns at once; the answer comes through the event loop.
        EXPECT_FALSE(outcome.has_value());
        WAIT_UNTIL(outcome.has_value());
        // On success no error box was created, and the status box is hidden once loading is done.
        EXPECT_EQ(load.errorBox(), nullptr);
        EXPECT_FALSE(load.statusBox().isVisible());
    }
    // outcome is read after the loader is destroyed, so the result must outlive its owner.
    EXPECT_EQ(*outcome, StartupSkin::Loaded);
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_EQ(skin.CurrentSkinName, "MainSkin");
    skin::SkinUnload(skin);
}

// A skin that is not there: the error box asks, with its fixed text, and No ends the program
// once it is given.
TEST(StartupSkinLoad, AMissingSkinAsksAndNoEndsTheProgram) {
    skin::LoadedSkin skin;
    std::optional<StartupSkin> outcome;
    std::string name = "NoSuchSkin";
    int page = 0;
    // Only a missing folder is searched, so the load fails.
    StartupSkinLoad load(skin, name, {std::filesystem::path("no-such-folder")}, page);
    load.start([&](StartupSkin result) { outcome = result; });
    WAIT_UNTIL(load.errorBox() != nullptr && load.errorBox()->isVisible());
    QMessageBox& box = *load.errorBox();
    EXPECT_EQ(box.text(), QStringLiteral("Error during initialization of skin "
                                         "'NoSuchSkin'.\nTry to choose another ?"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Tessarine"));
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // A short wait gives any queued callback a chance to run; none should, while the box is
    // unanswered.
    QTest::qWait(20);
    EXPECT_FALSE(outcome.has_value());  // the program waits for the answer
    box.button(QMessageBox::No)->click();
    WAIT_UNTIL(outcome.has_value());
    EXPECT_EQ(*outcome, StartupSkin::EndProgram);
}

// Yes opens the Options dialog on its Skins page, with no owner; the skin chosen there is
// loaded and becomes the setting. Cancel instead ends the program.
TEST(StartupSkinLoad, YesLetsThePlayerChooseAnotherSkin) {
    if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    // true accepts the dialog and false cancels it; both pick MainSkin first, so only the answer
    // differs.
    for (const bool choose : {true, false}) {
        skin::LoadedSkin skin;
        std::optional<StartupSkin> outcome;
        std::string name = "NoSuchSkin";
        // page starts at 1, so the dialog moving it to the Skins page can be seen.
        int page = 1;
        {
            StartupSkinLoad load(skin, name, {TESSARINE_ASSET_DIR}, page);
            load.start([&](StartupSkin result) { outcome = result; });
            WAIT_UNTIL(load.errorBox() != nullptr && load.errorBox()->isVisible());
            load.errorBox()->button(QMessageBox::Yes)->click();
            WAIT_UNTIL(load.optionsDialog() != nullptr && load.optionsDialog()->isVisible());
            ui::OptionsDialog& dialog = *load.optionsDialog();
            EXPECT_EQ(dialog.parentWidget(), nullptr);
            EXPECT_EQ(dialog.state().mode(), ui::OptionsMode::SkinChoice);
            EXPECT_EQ(page, ui::kSkinsPage);
            // The list is found by its object name, the decimal control id, rather than through
            // the dialog's accessor.
            auto* list = dialog.findChild<QComboBox*>(QStringLiteral("2000"));
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->isVisible());
            const int mainSkin = list->findText(QStringLiteral("MainSkin"));
            ASSERT_GE(mainSkin, 0);
            list->setCurrentIndex(mainSkin);
            if (choose) {
                dialog.accept();
            } else {
                dialog.reject();
            }
            WAIT_UNTIL(outcome.has_value());
        }
        if (choose) {
            EXPECT_EQ(*outcome, StartupSkin::Loaded);
            EXPECT_EQ(name, "MainSkin");
            EXPECT_TRUE(skin.SkinComplete);
        } else {
            EXPECT_EQ(*outcome, StartupSkin::EndProgram);
            // Cancelling leaves the requested name untouched.
            EXPECT_EQ(name, "NoSuchSkin");
        }
        skin::SkinUnload(skin);
    }
}

}  // namespace
}  // namespace tessarine::game
