#include "ui/qt/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "skin/skin_load.h"

namespace tessarine::ui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        ASSERT_TRUE(skin.SkinComplete);
    }
    void TearDown() override { skin::SkinUnload(skin); }

    skin::LoadedSkin skin;
};

TEST_F(MainWindowTest, TakesTheSkinsSizeAndShape) {
    MainWindow window(skin);
    EXPECT_EQ(window.size(), QSize(skin.main.width, skin.main.height));
    const QRegion mask = window.mask();
    ASSERT_FALSE(mask.isEmpty());
    // The shape is the skin's: inside where the skin's region is, outside elsewhere.
    for (const QPoint p : {QPoint(0, 0), QPoint(skin.main.width / 2, skin.main.height / 2),
                           QPoint(skin.main.width - 1, 0), QPoint(5, skin.main.height - 1)}) {
        EXPECT_EQ(mask.contains(p), skin.mainShape->contains(p.x(), p.y())) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(mask.contains(QPoint(skin.main.width / 2, skin.main.height / 2)));
}

}  // namespace
}  // namespace tessarine::ui
